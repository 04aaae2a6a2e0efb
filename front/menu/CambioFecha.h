#pragma once
// The process-date window: sets DCT::FECHAPROCESO, the working date of the
// logged-in user.

namespace admin {
void CambioFecha();
}
