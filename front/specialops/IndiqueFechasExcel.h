#pragma once
// "Indique fechas": the window the books to spreadsheet ask their dates in.
// Its two entries are bound to GLO:FECHADESDE and GLO:FECHAHASTA, so what
// is typed is the shared range at once. "&Aceptar" starts the spreadsheet
// object, insists on both dates and refuses a start after the end (the
// start selected), runs the export with "&Aceptar" disabled, and closes; "&Cancelar" closes
// without one. Opening it sets GLO:ENTER to 1 for the rest of the run.
#include "platform/MSEXCELCLASS.h"

#include <QString>
#include <functional>

namespace admin {

namespace IndiqueFechasExcelFeq {
enum : int { PromptDesde = 1, FechaDesde = 2, PromptHasta = 3, FechaHasta = 4, Aceptar = 7, Cancelar = 10 };
}

// Runs the window under the procedure name `procedimiento`; `exporta`
// writes and finishes the book of GLO:FECHADESDE to GLO:FECHAHASTA.
void IndiqueFechasExcel(const QString& procedimiento, const std::function<void(MSEXCELCLASS&)>& exporta);

}  // namespace admin
