#pragma once
// The record form of one event of the notification catalogue (SECB
// buffer). Only the installation's catalogue maintainer may open it, and
// only to view: the catalogue is never changed here.
struct Installation;

namespace admin {

namespace Update_base_NotifyFeq {
enum : int {
    Hoja = 1, General = 2,
    TipoModuloPrompt = 3, TipoModulo = 4,
    NroPrompt = 5, Nro = 6,
    EventoPrompt = 7, Evento = 8,
    Validacion = 9, NoValida = 10, PorMas = 11, PorMenos = 12,
    MontoPrompt = 13, Monto = 14,
    Ok = 15, Cancel = 16, Help = 17,
};
}  // namespace Update_base_NotifyFeq

// `instalacion` is the one the program's start read: it names the maintainer.
void Update_base_Notify(const Installation& instalacion);

}  // namespace admin
