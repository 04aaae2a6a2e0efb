#pragma once
// "Pasar ventas a excel": the window "Indique fechas" and the book of its dates,
// saved in the documents folder and opened.
#include "front/specialops/IndiqueFechasExcel.h"

namespace admin {
namespace ExcelVentas_WinFeq = IndiqueFechasExcelFeq;
void ExcelVentas_Win();
}  // namespace admin
