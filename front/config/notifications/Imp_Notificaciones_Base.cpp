#include "front/config/notifications/Imp_Notificaciones_Base.h"

#include "common/data/tables/SECUSUBNOTIFY.h"
#include "common/picture/Picture.h"
#include "front/config/notifications/PaginaNotificaciones.h"

namespace admin {

namespace {

namespace C = ColumnaNotificacion;

void Encabezado(ReportManager& reporte) {
    const ReportFont titulos = ReportFont::Heading();
    reporte.PageHeader()
        .Text({C::Nro, 0, C::Fin - C::Nro, 240}, QStringLiteral("Notificaciones de la tabla base"),
              ReportFont::Title(), Qt::AlignHCenter)
        .Box({C::Nro, 420, C::Fin - C::Nro, 180})
        .Line({C::Evento, 420}, {C::Evento, 600})
        .Text({C::Nro + 40, 420, C::Evento - C::Nro - 80, 180}, QStringLiteral("Nro.Suscripción"), titulos)
        .Text({C::Evento + 40, 420, C::Tipo - C::Evento - 80, 180}, QStringLiteral("Evento"), titulos);
}

void Detalle(ReportManager& reporte) {
    const int alto = reporte.Detail().Height();
    reporte.Detail()
        .Field({C::Nro + 40, 0, C::Evento - C::Nro - 120, alto},
               [] { return FormatNumber(QStringLiteral("@n3"), Decimal(SECB.NROSUSCRIPCION)).trimmed(); }, {},
               Qt::AlignRight)
        .Field({C::Evento + 40, 0, C::Tipo - C::Evento - 80, alto},
               [] { return FormatText(QStringLiteral("@s60"), SECB.EVENTOSUSCRIPCION.Str()).trimmed(); })
        .Field({C::Tipo + 40, 0, C::Fin - C::Tipo - 80, alto},
               [] { return FormatText(QStringLiteral("@s10"), SECB.TIPOMODULO.Str()).trimmed(); });
    for (int x : {C::Nro, C::Evento, C::Tipo, C::Fin}) reporte.Detail().Line({x, 0}, {x, alto});
    reporte.Detail().Line({C::Nro, alto}, {C::Fin, alto});
}

}  // namespace

void Imp_Notificaciones_Base() {
    ReportManager reporte(SECB, SECUSUBNOTIFY::KEYSECB01);
    reporte.SetProcedureName(QStringLiteral("Imp_Notificaciones_Base"));
    reporte.SetProgressTitle(QStringLiteral("Notificaciones base"));
    reporte.SetTitle(TituloReporteNotificaciones);
    Encabezado(reporte);
    Detalle(reporte);
    PiePaginaNotificaciones(reporte);
    reporte.Run();
}

}  // namespace admin
