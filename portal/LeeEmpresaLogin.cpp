#include "portal/LeeEmpresaLogin.h"

#include "common/RutaLogoEmpresa.h"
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

// True when a default was filled in.
bool CompletaEmpresa() {
    bool cambio = false;
    if (PAR.MASKDECCANT.Blank()) {
        PAR.MASKDECCANT = "@n-15.2";
        DCT::MASKCANT = PAR.MASKDECCANT;
        cambio = true;
    }
    if (PAR.LOGOEMPRESA.Blank()) {
        const QString reportes = GetIni(QStringLiteral("Sistemas"), QStringLiteral("Reportes"), IniFile::BlankDefault,
                                        ArchivoMeridanIni());
        PAR.LOGOEMPRESA = RutaLogoEmpresa(Clip(reportes));
        cambio = true;
    }
    if (PAR.PRECIOVENTAD == 0) {
        PAR.PRECIOVENTAD = 3;
        cambio = true;
    }
    return cambio;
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
    if (CompletaEmpresa() && Access<PARAMEML>().TryUpdate() != Level::Benign) {
        Advierte(QStringLiteral("Error: Actualizando Empresa 1. Error: "));
        return false;
    }
    return true;
}

}  // namespace portal
