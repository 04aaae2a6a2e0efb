#pragma once
// The shaded heading block of the spreadsheet exports: the heading cell
// just written and the cell below it become one merged cell, shaded and
// centred both ways, its text wrapping inside.
#include "common/date/Date.h"
#include "common/text/FixedText.h"

class MSEXCELCLASS;

namespace admin {

// Where an export stands on its sheet: current row and column (from 1) and
// the range text the heading formatter builds.
struct PosicionHoja {
    Long fila = 1;
    Long columna = 1;
    String<32> rango;
};

// Formats the heading at the current row and column (already selected with
// SelectCell and written with WriteSelected) together with the cell below:
// merged, fill colour 34 with a solid pattern, centred. Any row and column
// of the sheet; the position itself does not move.
void FormateaCeldaTitulo(MSEXCELCLASS& excel, PosicionHoja& hoja);

// The detailed sales book's form of the same block: it sets no fill
// pattern, and the colour alone still shades the block solid.
void FormateaCeldaTituloVentas(MSEXCELCLASS& excel, PosicionHoja& hoja);

}  // namespace admin
