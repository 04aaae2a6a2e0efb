#include "front/startup/GrabaConfiguracionEstacion.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "front/startup/ClavesEstacion.h"
#include "front/startup/LlenaColaFormatos.h"

namespace admin {

bool GrabaConfiguracionEstacion(IniFile::Batch claves) {
    LlenaColaFormatos();
    // One rewrite of the file for every key: a crash leaves all the old
    // values or all the new ones, never a mix.
    AgregaClaves(claves, ClavesEnOrdenDeGrabacion());
    IniFile ini(ArchivoMeridanIni());
    if (!ini.Write(claves)) {
        Message("No se pudo grabar la configuración de la estación. Error: " + ini.ErrorText(), "Mensaje de Error",
                Icon::Stop);
        return false;
    }
    return true;
}

}  // namespace admin
