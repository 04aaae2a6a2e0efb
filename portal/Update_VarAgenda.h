#pragma once
// The agenda entry form: one dated message of the logged-in user's agenda,
// reminded of at start-up when marked. A new entry belongs to the user and
// takes the day chosen in the calendar.
namespace portal {

namespace Update_VarAgendaFeq {
enum : int {
    PromptUsuario = 1, Usuario = 2, PromptFecha = 3, Fecha = 4, PromptMensaje = 5, Mensaje = 6,
    Notificar = 7, Aceptar = 8, Cancelar = 9,
};
}  // namespace Update_VarAgendaFeq

void Update_VarAgenda();

}  // namespace portal
