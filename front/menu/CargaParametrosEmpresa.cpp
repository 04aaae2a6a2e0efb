/*
 * Refreshes the company data in two steps, stopping at the first that fails. A failed read or a
 * failed completion of the record sets detener and leaves the other fields of RefrescoEmpresa at
 * their defaults, so the status line stays empty. A country code that cannot be saved is only
 * reported, and the refresh goes on.
 */
#include "front/menu/CargaParametrosEmpresa.h"

#include "common/GlobalLibrary.h"
#include "common/RegistroEmpresa.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/Message.h"
#include "front/menu/LineaEstado.h"
#include "front/startup/ClavesEstacion.h"

namespace admin {
namespace {

const QString PaisPorOmision = QStringLiteral("58");
const QString NombrePaisPorOmision = QStringLiteral("Venezuela");

void Advierte(const QString& texto) { Message(texto, "Mensaje de Advertencia", Icon::Exclamation); }

void FijaPais() {
    const QString archivo = ArchivoMeridanIni();
    const QString pais = Clip(GetIni(SeccionSistemas, ClavePais, IniFile::BlankDefault, archivo));
    // A blank key and "0" both count as no country and give "58".
    DCT::CODIGOPAIS = (pais.isEmpty() || pais == "0") ? PaisPorOmision : pais;

    const QString nombre = GetIni("Prefijos", DCT::CODIGOPAIS.Clipped(), "?",
                                  GLO::RUTAPROG + "/PrefijosPaises.ini");
    // "?" is the answer for a code the prefix file does not list. Name and code then fall back
    // together, so they cannot name different countries.
    if (nombre == "?") {
        NombrePais = NombrePaisPorOmision;
        DCT::CODIGOPAIS = PaisPorOmision;
    } else {
        NombrePais = nombre;
    }

    QString error;
    // Saved after the lookup, so a code that was replaced is replaced in the station's file as
    // well.
    if (!PutIni(SeccionSistemas, ClavePais, DCT::CODIGOPAIS.Str(), archivo, &error))
        Message("No se pudo grabar el país de la instalación. Error: " + error, "Mensaje de Error",
                Icon::Stop);
}

}  // namespace

bool LeeEmpresa() {
    const LecturaEmpresa lectura = LeeRegistroEmpresa();
    if (!lectura) Advierte(lectura.Aviso());
    return lectura.leida;
}

void CompletaEmpresa(RefrescoEmpresa& refresco) {
    if (const QString fallo = CompletaRegistroEmpresa("@n-12.2", ArchivoMeridanIni()); !fallo.isEmpty()) {
        Advierte(fallo);
        refresco.detener = 1;
        return;
    }
    FijaPais();
    refresco.cortesFiscalesVisibles = GLO::IMPFISCAL != 0;
    refresco.lineaEstado = LineaEstado();
}

RefrescoEmpresa CargaParametrosEmpresa() {
    RefrescoEmpresa refresco;
    if (LeeEmpresa()) CompletaEmpresa(refresco);
    else refresco.detener = 1;
    return refresco;
}

}  // namespace admin
