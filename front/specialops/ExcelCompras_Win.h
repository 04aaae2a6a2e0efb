#pragma once
// "Pasar compras a excel": the window "Indique fechas" and the book of its dates,
// saved in the documents folder and opened.
#include "front/specialops/IndiqueFechasExcel.h"

namespace admin {
namespace ExcelCompras_WinFeq = IndiqueFechasExcelFeq;
void ExcelCompras_Win();
}  // namespace admin
