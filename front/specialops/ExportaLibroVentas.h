#pragma once
// The sheet of the detailed sales book: five title rows, the fifteen
// shaded headings in rows 7 and 8, one row per row of this workstation's
// TEMPLIBROVENTAS from row 9, the "Totales:" row two rows below the last
// and the summary by rate (headings two rows further down, then three
// lines). Credit kinds are already negative in the rows, so the columns
// and totals net them off.
#include "common/data/tables/TEMPLIBROVENTAS.h"
#include "common/date/Date.h"
#include "front/specialops/FormateaCeldaTitulo.h"
#include "front/specialops/LibroVentasDetallado.h"

#include <QString>
#include <QStringList>

class MSEXCELCLASS;

namespace admin {

// The seven column totals of the book.
struct SumasLibroVentas {
    Dec<17, 2> exento;
    Dec<17, 2> baseA, impA;
    Dec<17, 2> baseB, impB;
    Dec<17, 2> baseMasImpuesto;
    Dec<17, 2> totalVentas;
};

// What one export works with.
struct HojaLibroVentas {
    PosicionHoja posicion;
    AlicuotasLibroVentas alicuotas;
    SumasLibroVentas totales;
};

// The company lines of the title.
struct EmpresaLibroVentas {
    QString nombre;
    QString direccion;
    QString numeroFiscal;
};

// A rate as a plain number, without trailing zeros: 16 gives "16", 16.50 "16.5".
QString AlicuotaSimple(const Decimal& alicuota);
// "Periodo: Marzo-2024": the month and year of the start date.
QString PeriodoLibroVentas(Long desde);
// The fifteen headings of rows 7 and 8.
QStringList EncabezadosLibroVentas(const AlicuotasLibroVentas& alicuotas, const QString& idImpuesto);

// New workbook, title rows and headings; leaves the position at row 8.
void EncabezadoLibroVentas(MSEXCELCLASS& excel, HojaLibroVentas& hoja, const EmpresaLibroVentas& empresa,
                           Long desde, const QString& idImpuesto);
// One data row in the row after the current one, and its share of the totals.
void RenglonLibroVentas(MSEXCELCLASS& excel, HojaLibroVentas& hoja, const TEMPLIBROVENTAS& renglon);
// The "Totales:" row and the summary.
void TotalesLibroVentas(MSEXCELCLASS& excel, HojaLibroVentas& hoja);

// Writes the book of this workstation's rows into a new workbook of
// `excel` (already started) and finishes it: saved in the documents folder
// as "Libro de Ventas detallado" and its period, and opened. A row that
// cannot be read is shown and nothing is saved. False when no book was saved.
bool ExportaLibroVentas(MSEXCELCLASS& excel, const AlicuotasLibroVentas& alicuotas, Long desde, Long hasta);

}  // namespace admin
