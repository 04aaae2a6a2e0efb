#pragma once
// "Impresoras disponibles": the fiscal printer types, to keep and to choose
// the station's from. Seleccionar copies the chosen type's model into the
// fiscal record buffer (CFI) whatever the request; on return the TIMP buffer
// holds the type highlighted last and GLOBALRESPONSE the answer.
namespace admin {

namespace TiposImpresora_BrwFeq {
enum : int {
    Lista = 1, Seleccionar = 2, Agregar = 3, Modificar = 4, Borrar = 5,
    Hoja = 6, PorDescripcion = 7, PorFabricante = 8, PorPais = 9, Cerrar = 10,
    FormularioTipo = 1,   // the record form, as the list's procedure number
};
}

void TiposImpresora_Brw();

}  // namespace admin
