#pragma once

namespace admin {
// Copies the rights of the user standing in this thread's SECUSUML buffer
// into the DCT rights flags. Reads no table and cannot fail.
void CargaDerechosUsuario();
}  // namespace admin
