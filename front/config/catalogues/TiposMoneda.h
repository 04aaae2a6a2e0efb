#pragma once
// "Tipos moneda": the currencies the company works in (TIPOSMONEDA), in sign
// order with a locator on the sign; Agregar, Modificar and Borrar go through
// UpdateTiposMoneda.

namespace admin {

namespace TiposMonedaFeq {
enum : int { BuscarPrompt = 1, Buscar = 2, Lista = 3, Agregar = 4, Modificar = 5, Borrar = 6, Salir = 7 };
}

void TiposMoneda();

}  // namespace admin
