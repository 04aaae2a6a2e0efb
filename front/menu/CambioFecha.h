#pragma once
// The process-date window: sets DCT::FECHAPROCESO, the working date of the
// logged-in user.

namespace admin {
void CambioFecha();
}

// The window's control numbers, for the window and its tests.
namespace admin::CambioFechaFeq {
enum : int {
    Prompt = 2,
    Fecha = 3,
    Aceptar = 5,
    Cancelar = 8,
};
}  // namespace admin::CambioFechaFeq
