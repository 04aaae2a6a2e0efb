#pragma once
// The product list written to a spreadsheet: company and title in rows 1
// and 2, the shaded headings in rows 8 and 9, one row per product in code
// order from row 10. Excel_Inventario_Win runs ExportaInventario.
#include "common/data/tables/INVENTML.h"
#include "front/specialops/FormateaCeldaTitulo.h"

#include <QString>
#include <QStringList>
#include <optional>

class MSEXCELCLASS;

namespace admin {

// The 15 headings of row 8.
QStringList EncabezadosInventario(const QString& idImpuesto);
// The stock of a product: its five quantities added with three places.
Decimal ExistenciaTotal(const INVENTML& producto);
// "Si" when the product pays no tax (rate 0 or below), "No" otherwise.
QString Exento(const INVENTML& producto);

// Rows 1, 2 and the heading block; leaves the position at row 9.
void EscribeEncabezadoInventario(MSEXCELCLASS& excel, PosicionHoja& hoja, const std::optional<QString>& empresa,
                                 const QString& idImpuesto);
// One product in the row after the current one.
void EscribeProducto(MSEXCELCLASS& excel, PosicionHoja& hoja, const INVENTML& producto);

// Writes the list into a new workbook of `excel` (already started) and
// finishes it: saved in the documents folder and opened. A failed read of
// the products is shown and nothing is saved. False when no book was saved.
bool ExportaInventario(MSEXCELCLASS& excel);

}  // namespace admin
