#pragma once
// The report of one recipient's subscriptions: those of SECUSUDNOTIFY whose
// user is the code in the SECN buffer, with the validation amount of each,
// shown in the report preview.
namespace admin {

void Imp_Notificaciones_Usuario();

}  // namespace admin
