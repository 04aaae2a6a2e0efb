#include "front/menu/CargaParametrosEmpresa.h"

#include "common/CompletaEmpresa.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "front/menu/LineaEstado.h"
#include "front/startup/ClavesEstacion.h"

namespace admin {
namespace {

const QString PaisPorOmision = QStringLiteral("58");
const QString NombrePaisPorOmision = QStringLiteral("Venezuela");

void Advierte(const QString& texto) {
    Message(texto + LastErrorText(), "Mensaje de Advertencia", Icon::Exclamation);
}

void FijaPais() {
    const QString archivo = ArchivoConfiguracionEstacion();
    const QString pais = Clip(GetIni(SeccionSistemas, "pais", IniFile::BlankDefault, archivo));
    DCT::CODIGOPAIS = (pais.isEmpty() || pais == "0") ? PaisPorOmision : pais;

    const QString nombre = GetIni("Prefijos", DCT::CODIGOPAIS.Clipped(), "?",
                                  GLO::RUTAPROG + "/PrefijosPaises.ini");
    if (nombre == "?") {
        NombrePais = NombrePaisPorOmision;
        DCT::CODIGOPAIS = PaisPorOmision;
    } else {
        NombrePais = nombre;
    }

    QString error;
    if (!PutIni(SeccionSistemas, "pais", DCT::CODIGOPAIS.Str(), archivo, &error))
        Message("No se pudo grabar el país de la instalación. Error: " + error, "Mensaje de Error",
                Icon::Stop);
}

}  // namespace

bool LeeEmpresa(RefrescoEmpresa& refresco) {
    refresco.detener = 0;
    PAR.NUMEMPRESA = 1;
    if (Access<PARAMEML>().TryFetch(PARAMEML::KEYPAR01) == Level::Benign) return true;
    Advierte("Error: leyendo archivo de Empresa 01. Error : ");
    refresco.detener = 1;
    return false;
}

void CompletaEmpresa(RefrescoEmpresa& refresco) {
    DCT::USAOPERACIONES = PAR.USAOPERACIONES;
    DCT::OPERACOBLIGA = PAR.OPEROBLIGA;
    // Written back only when a default was filled in, and only the defaults,
    // checked against them as read: the counters other workstations advance
    // meanwhile are kept.
    const PARAMEML leido = PAR;
    if (CompletaValoresEmpresa("@n-12.2", ArchivoConfiguracionEstacion()) &&
        Access<PARAMEML>().TryUpdateChanged(leido) != Level::Benign) {
        Advierte("Error: Actualizando Empresa 1. Error: ");
        refresco.detener = 1;
        return;
    }
    FijaPais();
    refresco.cortesFiscalesVisibles = GLO::IMPFISCAL != 0;
    refresco.lineaEstado = LineaEstado();
}

RefrescoEmpresa CargaParametrosEmpresa() {
    RefrescoEmpresa refresco;
    if (LeeEmpresa(refresco)) CompletaEmpresa(refresco);
    return refresco;
}

}  // namespace admin
