#pragma once
// The record form of one subscription of a notification recipient (SECD
// buffer): its event and its validation by quantity or amount. Subscriptions
// are made by dragging events in the recipient's form, never here: an insert
// request is refused.
namespace admin {

namespace Update_Detalle_DNotifyFeq {
enum : int {
    Hoja = 1, Detalle = 2, Grupo = 3,
    UsuarioPrompt = 4, Usuario = 5,
    TipoPrompt = 6, Tipo = 7,
    NroPrompt = 8, Nro = 9,
    EventoPrompt = 10, Evento = 11,
    Validacion = 12, NoValida = 13, PorMas = 14, PorMenos = 15,
    MontoPrompt = 16, Monto = 17,
    Aceptar = 18, Cancelar = 19,
};
}  // namespace Update_Detalle_DNotifyFeq

void Update_Detalle_DNotify();

}  // namespace admin
