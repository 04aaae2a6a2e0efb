/*
 * Only configures the shared date window; the final `true` lets "&Aceptar" end it after the range
 * check.
 */
#include "front/specialops/PideFechadesdeHasta.h"

namespace admin {

void PideFechadesdeHasta() {
    VentanaIndiqueFechas({QStringLiteral("PideFechadesdeHasta"), QStringLiteral("Fecha desde:"),
                          QStringLiteral("Fecha hasta:"), QStringLiteral("@D06b"), true});
}

}  // namespace admin
