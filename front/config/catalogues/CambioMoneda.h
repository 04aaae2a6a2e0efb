#pragma once
// "Tipo moneda": the currency selector of the main frame's Alt+M. Choosing a
// currency leaves it in the TIPOSMONEDA record buffer and nothing else.

namespace admin {

namespace CambioMonedaFeq {
enum : int { Hoja = 1, PorSigno = 2, BuscarPrompt = 3, Buscar = 4, Lista = 5, Seleccionar = 6, Salir = 7 };
}

void CambioMoneda();

}  // namespace admin
