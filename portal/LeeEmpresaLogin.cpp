/*
 * Loads the company record through CargaRegistroEmpresa, whose returned text is empty on success
 * and is otherwise shown before false is returned.
 */
#include "portal/LeeEmpresaLogin.h"

#include "common/GlobalLibrary.h"
#include "common/RegistroEmpresa.h"
#include "common/ui/Message.h"
#include "portal/AccesosPortal.h"

namespace portal {

bool LeeEmpresaLogin() {
    const QString fallo = CargaRegistroEmpresa("@n-15.2", ArchivoMeridanIni());
    if (fallo.isEmpty()) return true;
    Message(fallo, QStringLiteral("Mensaje de Advertencia"), Icon::Information);
    return false;
}

}  // namespace portal
