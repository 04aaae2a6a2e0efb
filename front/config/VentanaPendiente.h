#pragma once
// The window a procedure opens while its own window is not in this version
// yet: it names the window and says that it is not available, and closes.
// Each procedure keeps its own name, so callers are wired to it already and
// the real window only replaces the procedure's body.
#include <QString>

namespace admin {

void VentanaPendiente(const QString& procedimiento, const QString& titulo);

}  // namespace admin

// The window's control numbers, for the window and its tests.
namespace admin::VentanaPendienteFeq {
enum : int { Texto = 1, Cerrar = 2 };
}  // namespace admin::VentanaPendienteFeq
