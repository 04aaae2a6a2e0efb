/*
 * Loads company record 1 into the shared PAR buffer and fills the settings that may not stay
 * blank. CargaRegistroEmpresa reads first and completes only after a good read, because completion
 * works on whatever PAR holds. Failures come back as text for the caller to show.
 */
#include "common/RegistroEmpresa.h"
#include "common/RutaLogoEmpresa.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/text/FixedText.h"

namespace {

// True when any blank setting was filled.
bool CompletaValores(const char* mascaraCantidad, const QString& archivoIni) {
    bool cambio = false;
    if (PAR.MASKDECCANT.Blank()) {
        PAR.MASKDECCANT = mascaraCantidad;
        DCT::MASKCANT = PAR.MASKDECCANT;
        cambio = true;
    }
    if (PAR.LOGOEMPRESA.Blank()) {
        const QString reportes = GetIni(SeccionSistemas, ClaveReportes,
                                        IniFile::BlankDefault, archivoIni);
        PAR.LOGOEMPRESA = RutaLogoEmpresa(Clip(reportes));
        cambio = true;
    }
    // Zero counts as not set, so a stored 0 becomes 3.
    if (PAR.PRECIOVENTAD == 0) {
        PAR.PRECIOVENTAD = 3;
        cambio = true;
    }
    return cambio;
}

}  // namespace

LecturaEmpresa LeeRegistroEmpresa() {
    PAR.NUMEMPRESA = 1;
    if (Access<PARAMEML>().TryFetch(PARAMEML::KEYPAR01) == Level::Benign) return {true, QString()};
    // A server out of reach is named, in the words the start uses.
    return {false, DatabaseUnreachable() ? LastErrorAndReason() : LastErrorText()};
}

QString LecturaEmpresa::Aviso() const {
    return QStringLiteral("Error: leyendo archivo de Empresa 01. Error : ") + error;
}

void PublicaClasificadorDocumentos() {
    DCT::USAOPERACIONES = PAR.USAOPERACIONES;
    DCT::OPERACOBLIGA = PAR.OPEROBLIGA;
}

QString CompletaRegistroEmpresa(const char* mascaraCantidad, const QString& archivoIni) {
    // Published ahead of the completion, so the switches are in place even when the write-back
    // fails.
    PublicaClasificadorDocumentos();
    // Copied before any filling, as the reference that tells which fields changed.
    const PARAMEML leido = PAR;
    // With nothing filled, the && skips the write. After a failed write, PAR still keeps the
    // filled values in memory.
    if (CompletaValores(mascaraCantidad, archivoIni) && Access<PARAMEML>().TryUpdateChanged(leido) != Level::Benign)
        return QStringLiteral("Error: Actualizando Empresa 1. Error: ") + LastErrorText();
    return QString();
}

QString CargaRegistroEmpresa(const char* mascaraCantidad, const QString& archivoIni) {
    if (const LecturaEmpresa lectura = LeeRegistroEmpresa(); !lectura)
        return lectura.Aviso();
    return CompletaRegistroEmpresa(mascaraCantidad, archivoIni);
}
