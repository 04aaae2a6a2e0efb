#include "common/CompletaEmpresa.h"

#include "common/RutaLogoEmpresa.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/text/FixedText.h"

bool CompletaValoresEmpresa(const char* mascaraCantidad, const QString& archivoIni) {
    bool cambio = false;
    if (PAR.MASKDECCANT.Blank()) {
        PAR.MASKDECCANT = mascaraCantidad;
        DCT::MASKCANT = PAR.MASKDECCANT;
        cambio = true;
    }
    if (PAR.LOGOEMPRESA.Blank()) {
        const QString reportes = GetIni(QStringLiteral("Sistemas"), QStringLiteral("Reportes"),
                                        IniFile::BlankDefault, archivoIni);
        PAR.LOGOEMPRESA = RutaLogoEmpresa(Clip(reportes));
        cambio = true;
    }
    if (PAR.PRECIOVENTAD == 0) {
        PAR.PRECIOVENTAD = 3;
        cambio = true;
    }
    return cambio;
}
