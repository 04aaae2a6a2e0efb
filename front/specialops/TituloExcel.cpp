/*
 * Writes the heading of a spreadsheet export and words the period for its file name.
 * LeeNombreEmpresa comes first, since EscribeTitulo takes its result and skips row 1 when there is
 * none.
 */
#include "front/specialops/TituloExcel.h"

#include "common/RegistroEmpresa.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "platform/MSEXCELCLASS.h"

namespace admin {
namespace {
// Dashes, because a slash cannot stand in a file name.
QString FechaArchivo(Long fecha) { return ToQDate(fecha).toString(QStringLiteral("dd-MM-yyyy")); }
}  // namespace

std::optional<QString> LeeNombreEmpresa() {
    if (!LeeRegistroEmpresa()) return std::nullopt;
    return PAR.NOMBRE.Clipped();
}

void EscribeTitulo(MSEXCELCLASS& excel, const std::optional<QString>& empresa, const QString& titulo) {
    if (empresa) {
        excel.WriteCell(1, 1, *empresa);
        excel.SetBold(1);
        excel.SetFontSize(12);
    }
    excel.WriteCell(2, 1, titulo);
    excel.SetBold(1);
    excel.SetFontSize(10);
}

QString PeriodoLibro(Long desde, Long hasta) {
    return QStringLiteral("del ") + FechaArchivo(desde) + QStringLiteral(" al ") + FechaArchivo(hasta);
}

}  // namespace admin
