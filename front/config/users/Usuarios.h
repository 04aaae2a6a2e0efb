#pragma once
// "Usuarios": the users of SECUSUML in name order, with a locator on the
// name. "&Agregar", "&Modificar" and "&Borrar" go through Usuarios_Frm;
// "Copiar" copies the highlighted user into a new one whose code
// Pideususario_copia asks.

namespace admin {

namespace UsuariosFeq {
enum : int {
    Lista = 1, BuscarPrompt = 2, Buscar = 3, Salir = 4, Agregar = 5, Modificar = 6, Borrar = 7, Copiar = 8,
};
}

void Usuarios();

}  // namespace admin
