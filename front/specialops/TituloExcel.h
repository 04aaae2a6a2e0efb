#pragma once
// What every spreadsheet export starts with: the company's name in row 1
// (bold, size 12) and the book's title in row 2 (bold, size 10).
#include "common/date/Date.h"

#include <QString>
#include <optional>

class MSEXCELCLASS;

namespace admin {

// PAR:NOMBRE of the company record; nullopt when it cannot be read.
std::optional<QString> LeeNombreEmpresa();
// Rows 1 and 2; row 1 stays empty when the company could not be read.
void EscribeTitulo(MSEXCELCLASS& excel, const std::optional<QString>& empresa, const QString& titulo);
// The period a book's file is named by: "del 01-03-2024 al 31-03-2024".
QString PeriodoLibro(Long desde, Long hasta);

}  // namespace admin
