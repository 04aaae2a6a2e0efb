#pragma once
// "Pasar libro de ventas a excel": the window "Indique fechas", which also
// refuses a start after the end, then the detailed sales book of its dates:
// collected into this workstation's rows of TEMPLIBROVENTAS, written to a
// spreadsheet, saved in the documents folder and opened.
#include "front/specialops/IndiqueFechasExcel.h"

namespace admin {
namespace Excel_Libro_Ventas_WinFeq = IndiqueFechasExcelFeq;
void Excel_Libro_Ventas_Win();
}  // namespace admin
