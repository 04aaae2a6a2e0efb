#pragma once
// "Indique nuevo usuario": asks the code of the user a copy creates.
// "&Aceptar" leaves the code typed in GLO::COPIACODUSER (response
// completed); "&Salir" and the close box abandon the copy, leaving it empty
// (response cancelled).
#include "common/text/FixedText.h"

namespace GLO {
inline CString<11> COPIACODUSER;   // the code of the new user of a copy
}  // namespace GLO

namespace admin {

namespace Pideususario_copiaFeq {
enum : int { NuevoUsuarioPrompt = 1, NuevoUsuario = 2, Aceptar = 3, Salir = 4 };
}

void Pideususario_copia();

}  // namespace admin
