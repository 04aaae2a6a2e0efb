#pragma once
// "Pasar libro de compras a excel": the window "Indique fechas" and the book of its dates,
// saved in the documents folder and opened.
#include "front/specialops/IndiqueFechasExcel.h"

namespace admin {
namespace ExcelLibroCompras_WinFeq = IndiqueFechasExcelFeq;
void ExcelLibroCompras_Win();
}  // namespace admin
