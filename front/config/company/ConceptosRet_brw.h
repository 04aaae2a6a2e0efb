#pragma once
// "Conceptos de retención": the withholding-tax concepts (CONCEPTOSRET) in
// code order, with a locator on the code and sorting by column header; the
// default concepts are added when the table is empty; Agregar, Modificar
// and Borrar go through Conceptosret_Frm.

namespace admin {

namespace ConceptosRet_brwFeq {
enum : int {
    Hoja = 1, PorCodigo = 2, BuscarPrompt = 3, Buscar = 4, Lista = 5,
    Agregar = 7, Modificar = 10, Salir = 12, Borrar = 15,
};
}

void ConceptosRet_brw();

}  // namespace admin
