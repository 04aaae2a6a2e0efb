/*
 * Turns a heading cell and the cell below it into one merged, shaded and centred block for the
 * spreadsheet exports. Both public functions go through FormateaBloque and differ only in whether
 * a solid pattern is set.
 */
#include "front/specialops/FormateaCeldaTitulo.h"

#include "platform/MSEXCELCLASS.h"
#include "platform/SheetSink.h"

namespace admin {
namespace {

constexpr long kColorTitulo = 34;

enum class Trama { Solida, SinTrama };

void FormateaBloque(MSEXCELCLASS& excel, PosicionHoja& hoja, Trama trama) {
    const QString columna = ColumnLetters(hoja.columna);
    // Two rows of one column: column 3 at row 8 gives "C8:C9".
    hoja.rango = columna + QString::number(hoja.fila) + u':' + columna + QString::number(hoja.fila + 1);
    // The steps below act on the selection, so it has to be made first.
    excel.SelectRange(hoja.rango);
    excel.MergeSelection();
    excel.SetPropertyPath(kColorTitulo, QStringLiteral("Selection.interior.Colorindex"));
    if (trama == Trama::Solida) excel.SetPropertyPath(SheetCode::PatternSolid, QStringLiteral("Selection.interior.Pattern"));
    excel.SetPropertyPath(SheetCode::AlignCenter, QStringLiteral("Selection.HorizontalAlignment"));
    excel.SetPropertyPath(SheetCode::AlignCenter, QStringLiteral("Selection.VerticalAlignment"));
    excel.SetSelectionSwitch(1);
}

}  // namespace

void FormateaCeldaTitulo(MSEXCELCLASS& excel, PosicionHoja& hoja) { FormateaBloque(excel, hoja, Trama::Solida); }

void FormateaCeldaTituloVentas(MSEXCELCLASS& excel, PosicionHoja& hoja) {
    FormateaBloque(excel, hoja, Trama::SinTrama);
}

}  // namespace admin
