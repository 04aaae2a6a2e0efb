#include "portal/LeeEmpresaLogin.h"

#include "common/CompletaEmpresa.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "portal/AccesosPortal.h"

namespace portal {
namespace {

void Advierte(const QString& texto) {
    Message(texto + LastErrorText(), QStringLiteral("Mensaje de Advertencia"), Icon::Information);
}

}  // namespace

bool LeeEmpresaLogin() {
    PAR.NUMEMPRESA = 1;
    if (Access<PARAMEML>().TryFetch(PARAMEML::KEYPAR01) != Level::Benign) {
        Advierte(QStringLiteral("Error: leyendo archivo de Empresa 01. Error : "));
        return false;
    }
    DCT::USAOPERACIONES = PAR.USAOPERACIONES;
    DCT::OPERACOBLIGA = PAR.OPEROBLIGA;
    // Only the defaults filled in are written, checked against them as read.
    const PARAMEML leido = PAR;
    if (CompletaValoresEmpresa("@n-15.2", ArchivoMeridanIni()) &&
        Access<PARAMEML>().TryUpdateChanged(leido) != Level::Benign) {
        Advierte(QStringLiteral("Error: Actualizando Empresa 1. Error: "));
        return false;
    }
    return true;
}

}  // namespace portal
