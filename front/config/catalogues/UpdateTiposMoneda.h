#pragma once
// "Moneda": adds, changes, deletes or shows one currency of TIPOSMONEDA, as
// GLOBALREQUEST asks; the outcome is left in GLOBALRESPONSE.

namespace admin {

namespace UpdateTiposMonedaFeq {
enum : int { SignoPrompt = 1, Signo = 2, Requerido = 3, FactorPrompt = 4, Factor = 5, Aceptar = 6, Cancelar = 7 };
}

void UpdateTiposMoneda();

}  // namespace admin
