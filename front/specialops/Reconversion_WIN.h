#pragma once
// "Procesar reconversión monetaria": the notice about the change of
// currency unit and the precautions it asks for. It converts nothing yet:
// "&Aceptar" has no action and leaves the window open; "&Cancelar" closes
// it.

namespace admin {

namespace Reconversion_WINFeq {
enum : int {
    Titulo = 1,
    Marco = 2,
    Aviso = 3,
    Historico = 4,
    Icono = 5,
    Atributos = 6,
    Aceptar = 7,
    Cancelar = 9,
};
}  // namespace Reconversion_WINFeq

void Reconversion_WIN();

}  // namespace admin
