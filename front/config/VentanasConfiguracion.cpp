/*
 * Expands the list macro into one function per entry, each passing its own name and title to
 * VentanaPendiente.
 */
#include "front/config/VentanasConfiguracion.h"

#include "front/config/VentanaPendiente.h"

namespace admin {

#define ADMIN_DEFINE_VENTANA(NOMBRE, TITULO) \
    void NOMBRE() { VentanaPendiente(QStringLiteral(#NOMBRE), QStringLiteral(TITULO)); }
ADMIN_VENTANAS_CONFIGURACION_PENDIENTES(ADMIN_DEFINE_VENTANA)
#undef ADMIN_DEFINE_VENTANA

}  // namespace admin
