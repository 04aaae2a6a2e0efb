/*
 * Reads the country entry of the station's ini file into the shared DCT::CODIGOPAIS.
 */
#include "common/globals_station.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"

void LeeCodigoPaisEstacion() {
    const IniFile estacion(ArchivoMeridanIni());
    estacion.Read(QStringLiteral("Sistemas"), QStringLiteral("pais"), DCT::CODIGOPAIS);
}
