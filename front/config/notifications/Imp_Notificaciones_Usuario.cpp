// Started from the recipient's form, which has put what is on its screen
// into the SECN buffer: a code still being typed is the code reported.
#include "front/config/notifications/Imp_Notificaciones_Usuario.h"

#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/picture/Picture.h"
#include "front/config/notifications/PaginaNotificaciones.h"

namespace admin {

namespace {

namespace C = ColumnaNotificacion;

void Encabezado(ReportManager& reporte) {
    const ReportFont titulos = ReportFont::Heading();
    reporte.PageHeader()
        .Text({C::Nro, 0, C::Fin - C::Nro, 240}, QStringLiteral("Notificaciones del usuario"), ReportFont::Title(),
              Qt::AlignHCenter)
        .Field({C::Nro, 260, 2500, 160},
               [] { return FormatText(QStringLiteral("@s10"), SECD.CODUSER.Str()).trimmed(); }, titulos)
        .Box({C::Nro, 420, C::Fin - C::Nro, 180})
        .Line({C::Evento, 420}, {C::Evento, 600})
        .Line({C::Monto, 420}, {C::Monto, 600})
        .Line({C::Tipo, 420}, {C::Tipo, 600})
        .Text({C::Nro + 40, 420, C::Evento - C::Nro - 80, 180}, QStringLiteral("Nro.Suscripción"), titulos)
        .Text({C::Evento + 40, 420, C::Monto - C::Evento - 80, 180}, QStringLiteral("Evento"), titulos)
        .Text({C::Monto + 40, 420, C::Tipo - C::Monto - 80, 180}, QStringLiteral("Monto"), titulos, Qt::AlignRight);
}

void Detalle(ReportManager& reporte) {
    const int alto = reporte.Detail().Height();
    reporte.Detail()
        .Field({C::Nro + 40, 0, C::Evento - C::Nro - 120, alto},
               [] { return FormatNumber(QStringLiteral("@n3"), Decimal(SECD.NROSUSCRIPCION)).trimmed(); }, {},
               Qt::AlignRight)
        .Field({C::Evento + 40, 0, C::Monto - C::Evento - 80, alto},
               [] { return FormatText(QStringLiteral("@s60"), SECD.EVENTOSUSCRIPCION.Str()).trimmed(); })
        .Field({C::Monto + 40, 0, C::Tipo - C::Monto - 80, alto},
               [] { return FormatNumber(QStringLiteral("@n12.2b"), SECD.MONTOAVALIDAR.Value()).trimmed(); }, {},
               Qt::AlignRight)
        .Field({C::Tipo + 40, 0, C::Fin - C::Tipo - 80, alto},
               [] { return FormatText(QStringLiteral("@s10"), SECD.TIPOMODULO.Str()).trimmed(); });
    for (int x : {C::Nro, C::Evento, C::Monto, C::Tipo, C::Fin}) reporte.Detail().Line({x, 0}, {x, alto});
    reporte.Detail().Line({C::Nro, alto}, {C::Fin, alto});
}

}  // namespace

void Imp_Notificaciones_Usuario() {
    const Filter delUsuario{{QStringLiteral("CODUSER"), Op::Equal, SECN.CODUSER.Clipped()}};
    ReportManager reporte(SECD, SECUSUDNOTIFY::KEYSECD01, delUsuario);
    reporte.SetProcedureName(QStringLiteral("Imp_Notificaciones_Usuario"));
    reporte.SetProgressTitle(QStringLiteral("Notificaciones usuario"));
    reporte.SetTitle(TituloReporteNotificaciones);
    Encabezado(reporte);
    Detalle(reporte);
    PiePaginaNotificaciones(reporte);
    reporte.Run();
}

}  // namespace admin
