#include "front/config/notifications/PaginaNotificaciones.h"

namespace admin {

void PiePaginaNotificaciones(ReportManager& reporte) {
    const ReportFont pie = ReportFont::Footer();
    reporte.PageFooter()
        .Line({ColumnaNotificacion::Nro, 20}, {ColumnaNotificacion::Fin, 20})
        .Text({250, 60, 500, 160}, QStringLiteral("Fecha:"), pie)
        .Field({750, 60, 1400, 160}, [&reporte] { return reporte.DateStamp(); }, pie)
        .Text({3300, 60, 450, 160}, QStringLiteral("Hora:"), pie)
        .Field({3750, 60, 1200, 160}, [&reporte] { return reporte.TimeStamp(); }, pie)
        .Field({6750, 60, 1500, 160},
               [&reporte] { return QStringLiteral("Pagina:") + QString::number(reporte.Page()).rightJustified(3); },
               pie, Qt::AlignRight);
}

}  // namespace admin
