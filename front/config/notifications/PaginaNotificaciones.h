#pragma once
// What the two notification reports share: their title, their columns and
// the footer with the date, time and page stamps.
#include "platform/ReportManager.h"

namespace admin {

inline const QString TituloReporteNotificaciones = QStringLiteral("SecUsuDNotify Report");

// Left edges of the columns, in thousandths of an inch: number, event,
// amount (the user's report only), module (without heading), and the right edge.
namespace ColumnaNotificacion {
inline constexpr int Nro = 250, Evento = 1450, Monto = 6000, Tipo = 7250, Fin = 8250;
}

// The page footer of both: "Fecha:", "Hora:" and "Pagina:".
void PiePaginaNotificaciones(ReportManager& reporte);

}  // namespace admin
