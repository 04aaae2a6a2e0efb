#pragma once
// The sales module's list of zones (ZONAS) in code order. With the select
// request a choice leaves the zone in ZON and GLOBALRESPONSE completed; the
// caller may leave a code in ZON.CODIGO to start at. Its buttons answer to
// the stand-in windows' numbers ("&Seleccionar" StandIn::FEQ_ACEPTAR,
// "&Cerrar" StandIn::FEQ_CERRAR), and its calls are journalled like theirs.

namespace QORVENTAS {
void ZONAS_BRW();
}  // namespace QORVENTAS
