#pragma once
// "Entidades geográficas": the three levels of geographic entities side by
// side. The second list shows the entities under the first list's
// highlighted one, the third those under the second's; each level is
// maintained through its own form.

namespace admin {

namespace Regiones_Geograficas_BrwFeq {
enum : int {
    Nivel1 = 1, Lista1 = 2, Agregar1 = 3, Modificar1 = 4, Borrar1 = 5,
    Nivel2 = 6, Lista2 = 7, Agregar2 = 8, Modificar2 = 9, Borrar2 = 10,
    Nivel3 = 11, Lista3 = 12, Agregar3 = 13, Modificar3 = 14, Borrar3 = 15,
    Cerrar = 16,
};
}

void Regiones_Geograficas_Brw();

}  // namespace admin
