#pragma once
// "Pasar inventario a excel": the window "Exportar a excel". "&Aceptar"
// writes every product into a new book, saves it in the documents folder,
// opens it and closes; "&Cancelar" closes without one. Opening it sets
// GLO:ENTER to 1 for the rest of the run.

namespace admin {
namespace Excel_Inventario_WinFeq {
enum : int { Marco = 1, Texto = 2, Aceptar = 3, Cancelar = 4 };
}
void Excel_Inventario_Win();
}  // namespace admin
