/*
 * Stamps out one function for each entry of two macro lists. The function opens VentanaPendiente
 * with its own name, made from the macro argument by `#NOMBRE`, and the entry's title; those of
 * the second list also return 0.
 */
#include "front/specialops/OperacionesEspeciales.h"

#include "front/config/VentanaPendiente.h"

namespace admin {

#define ADMIN_DEFINE_OPERACION(NOMBRE, TITULO) \
    void NOMBRE() { VentanaPendiente(QStringLiteral(#NOMBRE), QStringLiteral(TITULO)); }
ADMIN_OPERACIONES_PENDIENTES(ADMIN_DEFINE_OPERACION)
#undef ADMIN_DEFINE_OPERACION

// Not available yet: nothing is exported, and the frame goes on.
#define ADMIN_DEFINE_RUTINA(NOMBRE, TITULO)                                   \
    Byte NOMBRE() {                                                           \
        VentanaPendiente(QStringLiteral(#NOMBRE), QStringLiteral(TITULO));    \
        return 0;                                                             \
    }
ADMIN_RUTINAS_PENDIENTES(ADMIN_DEFINE_RUTINA)
#undef ADMIN_DEFINE_RUTINA

}  // namespace admin
