#pragma once
// The company record's mirror: the globals that the program and the business
// libraries read instead of PARAMEML record 1. Both groups copy from the
// thread's PAR buffer as it stands; texts are cut to their globals' widths.
namespace admin {

// Taxes, currency, price formulas, fiscal identifiers, rounding, closing date.
void CopiaEmpresaGrupoA();
// Group A without the reduced-rate VAT: what the workstation form refreshes too.
void CopiaEmpresaImpuestosYCierre();
// Price titles, categories, currency sign and factor 1, withholdings, further
// taxes, messages, notification service, regimes, conversion, extra fields,
// observation lengths and the names of the geographic levels.
void CopiaEmpresaGrupoB();

}  // namespace admin
