#pragma once
// The report of the whole notification events catalogue (SECUSUBNOTIFY) in
// module order, then event number, shown in the report preview.
namespace admin {

void Imp_Notificaciones_Base();

}  // namespace admin
