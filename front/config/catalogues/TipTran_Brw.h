#pragma once
// "Tipos transacción": the transaction types (TIPTRAN), read-only, primary
// documents on the first tab and secondary ones on the second, each in code
// order with a locator on the code. An empty table gets the default types.

namespace admin {

namespace TipTran_BrwFeq {
enum : int { Hoja = 1, Primarios = 2, Secundarios = 3, Lista = 4, BuscarPrompt = 6, Buscar = 7, Salir = 8 };
}

void TipTran_Brw();

}  // namespace admin
