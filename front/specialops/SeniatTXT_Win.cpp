/*
 * Configures the shared date window; the final `false` keeps "&Aceptar" from ending it.
 */
#include "front/specialops/SeniatTXT_Win.h"

namespace admin {

void SeniatTXT_Win() {
    VentanaIndiqueFechas({QStringLiteral("SeniatTXT_Win"), QStringLiteral("Fecha Desde:"), QStringLiteral("Fecha Hasta:"),
                          QStringLiteral("@d06b"), false});
}

}  // namespace admin
