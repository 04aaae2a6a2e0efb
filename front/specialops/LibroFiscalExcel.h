#pragma once
// The purchases and sales books written to a spreadsheet: which documents
// each book takes, their signs and transaction codes, and the sheet itself
// (company and title in rows 1 and 2, the shaded headings in rows 8 and 9,
// one row per document from row 10). The windows that ask the dates
// (ExcelCompras_Win, ExcelVentas_Win, ExcelLibroCompras_Win) run ExportaLibro.
#include "common/data/tables/CPDOCUML.h"
#include "common/date/Date.h"
#include "front/specialops/FormateaCeldaTitulo.h"

#include <QString>
#include <QStringList>
#include <optional>

class MSEXCELCLASS;

namespace admin {

enum class LadoLibro { Compras, Ventas };

// How the documents of the range are reached.
enum class RecorridoLibro {
    // Every document from the start date in issue-date order (CPD:KEYCPD08):
    // the book takes its side's documents of its types, status 3 left out.
    PorFecha,
    // The supplier documents from the start date (CPD:KEYCPD20), chosen by
    // type, status and mark (TomaLibroCompras).
    ProveedoresPorFecha,
};

struct DefinicionLibro {
    LadoLibro lado;
    RecorridoLibro recorrido;
    QString titulo;   // row 2 and the file name
};

DefinicionLibro LibroDeCompras();           // "Pasar compras a excel"
DefinicionLibro LibroDeVentas();            // "Pasar ventas a excel"
DefinicionLibro LibroDeComprasPorEmision(); // "Pasar libro de compras a excel"

// The document types a book takes when it reaches documents by date.
bool TipoDelLibro(LadoLibro lado, const QString& tipoDoc);
// Types whose amounts the book shows negated (the rate with them).
bool CambiaSigno(LadoLibro lado, const QString& tipoDoc);
// The transaction code of column 10.
QString CodigoTransaccion(LadoLibro lado, const QString& tipoDoc);
// Whether a document reached by date goes into its book.
bool TomaPorFecha(LadoLibro lado, const CPDOCUML& documento);
// The purchases book by issue date: its table of type, status and mark.
bool TomaLibroCompras(const CPDOCUML& documento);

// The 17 headings of row 8.
QStringList EncabezadosLibro(LadoLibro lado, const QString& idImpuesto);

// Rows 1, 2 and the heading block; leaves the position at row 9.
void EscribeEncabezadoLibro(MSEXCELCLASS& excel, PosicionHoja& hoja, LadoLibro lado, const QString& titulo,
                            const std::optional<QString>& empresa, const QString& idImpuesto);
// One document in the row after the current one; `operacion` is its number
// in the book, `tipoProveedor` the supplier's kind when it could be read.
void EscribeDocumento(MSEXCELCLASS& excel, PosicionHoja& hoja, LadoLibro lado, CPDOCUML documento,
                      Long operacion, std::optional<Byte> tipoProveedor);

// Writes the book of the range into a new workbook of `excel` (already
// started) and finishes it: saved in the documents folder and opened. A
// failed read of the documents is shown and nothing is saved. False when
// no book was saved.
bool ExportaLibro(MSEXCELCLASS& excel, const DefinicionLibro& libro, Long desde, Long hasta);

}  // namespace admin
