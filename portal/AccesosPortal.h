#pragma once
// The logged-in user's access to the suite's programs, as the portal's login
// and main window leave them: copies of the user's flags in SECUSUML that
// outlive a change of user and that the tiles and start buttons read.
#include "common/date/Date.h"

#include <QString>

namespace portal {
inline Byte AccesoAdministrativo = 0;   // SEC:ACCQORORU
inline Byte AccesoNomina = 0;           // SEC:ACCNOMORU
inline Byte AccesoContabilidad = 0;     // SEC:ACCCONTAB
inline Byte AccesoUsuarios = 0;         // SEC:ACCEUSU
}  // namespace portal
