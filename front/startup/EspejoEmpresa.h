#pragma once
// The company record's mirror: the globals that the program and the business
// libraries read instead of PARAMEML record 1. Both groups copy from the
// thread's PAR buffer as it stands; texts are cut to their globals' widths.
namespace admin {

// Taxes, currency, price formulas, fiscal identifiers, rounding, closing date.
void CopiaEmpresaGrupoA();
// Taxes, currency, price formulas, fiscal identifiers, rounding and closing
// date, with the price titles, further taxes and notification switch: what
// the workstation form refreshes after its save.
void RefrescaEmpresaEstacion();
// Price titles, categories, currency sign and factor 1, withholdings, further
// taxes, messages, notification service, regimes, conversion, extra fields,
// observation lengths and the names of the geographic levels.
void CopiaEmpresaGrupoB();
// Both groups again after a save of the general parameters, except what
// keeps its value until the next start: the currency sign, the automatic
// service codes, the notification switch, the conversion operation and the
// observation lengths.
void RefrescaEmpresaEspejo();

// The notification service's host and port from PAR into DCT::HOSTNOTIFY and
// DCT::PUERTONOTIFY, where every call of the service takes them: part of
// group B, and what the registration of the application does first with the
// host and port just typed.
void PublicaServicioNotificaciones();

}  // namespace admin
