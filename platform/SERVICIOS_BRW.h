#pragma once
// The inventory module's list of services (the INVENTML rows marked as
// services) in code order. With the select request a choice leaves the
// service in INV and GLOBALRESPONSE completed; the caller may leave a code
// in INV.CODPRO to start at. Its buttons answer to the stand-in windows'
// numbers ("&Seleccionar" StandIn::FEQ_ACEPTAR, "&Cerrar"
// StandIn::FEQ_CERRAR), and its calls are journalled like theirs.

namespace QORINVENTARIO {
void SERVICIOS_BRW();
}  // namespace QORINVENTARIO
