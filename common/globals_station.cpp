#include "common/globals_station.h"

#include "common/globals.h"
#include "common/settings/IniFile.h"

#include <QDir>

void LeeCodigoPaisEstacion() {
    const IniFile estacion(QDir::currentPath() + QStringLiteral("/Meridan.ini"));
    estacion.Read(QStringLiteral("Sistemas"), QStringLiteral("pais"), DCT::CODIGOPAIS);
}
