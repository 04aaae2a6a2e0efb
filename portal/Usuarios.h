#pragma once
// The portal's users list: every user of SECUSUML in name order, found by
// name, counted, and added, changed or deleted through the user access form
// (Usuarios_Frm). Opened from the portal's users tile; closes with the
// response completed.
namespace portal {

namespace UsuariosFeq {
enum : int {
    Hoja = 1, PestanaNombre = 2, Lista = 3,
    TotalPrompt = 4, Total = 5, BuscarPrompt = 6, Buscar = 7,
    Agregar = 8, Modificar = 9, Borrar = 10, Cerrar = 11,
    FormularioUsuario = 1,   // the procedure number of the record form
};
}  // namespace UsuariosFeq

void Usuarios();

}  // namespace portal
