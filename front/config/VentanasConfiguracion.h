#pragma once
// The configuration windows the main menu opens. Those listed here are not
// in this version yet: each opens the "not available" window under its own
// name. A window that is built leaves this list for a unit of its own.
#include "front/config/CambioMoneda.h"
#include "front/config/ConceptosRet_brw.h"
#include "front/config/FacturaElectronicaConfig.h"
#include "front/config/Regiones_Geograficas_Brw.h"
#include "front/config/TipTran_Brw.h"
#include "front/config/TiposMoneda.h"
#include "front/config/UpdateParaEstacion.h"
#include "front/config/UpdateParameML.h"
#include "front/config/Update_Form_RD.h"
#include "front/config/UpdateParaEstacion_POS.h"
#include "front/config/Usuarios.h"
#define ADMIN_VENTANAS_CONFIGURACION_PENDIENTES(X)

namespace admin {
#define ADMIN_DECLARA_VENTANA(NOMBRE, TITULO) void NOMBRE();
ADMIN_VENTANAS_CONFIGURACION_PENDIENTES(ADMIN_DECLARA_VENTANA)
#undef ADMIN_DECLARA_VENTANA
}  // namespace admin
