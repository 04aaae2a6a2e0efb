#include "front/startup/GrabaConfiguracionEstacion.h"

#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "front/startup/ClavesEstacion.h"
#include "front/startup/LlenaColaFormatos.h"

namespace admin {

bool GrabaConfiguracionEstacion() {
    LlenaColaFormatos();
    IniFile ini(ArchivoConfiguracionEstacion());
    for (const ClaveEstacion& c : ClavesEnOrdenDeGrabacion()) {
        const bool grabada =
            std::visit([&](auto* global) { return ini.Write(c.seccion, c.clave, *global); }, c.global);
        if (!grabada) {
            Message("No se pudo grabar la configuración de la estación. Error: " + ini.ErrorText(),
                    "Mensaje de Error", Icon::Stop);
            return false;
        }
    }
    return true;
}

}  // namespace admin
