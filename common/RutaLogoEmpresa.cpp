/*
 * Joins the reports folder and the logo's file name, keeping the folder's own separator style:
 * "C:\Rep" gives "C:\Rep\LogoEmpre.gif", "rep/" gives "rep/LogoEmpre.gif", and a blank folder the
 * bare name.
 */
#include "common/RutaLogoEmpresa.h"

QString RutaLogoEmpresa(const QString& carpetaReportes) {
    const QString archivo = QStringLiteral("LogoEmpre.gif");
    const QString carpeta = carpetaReportes.trimmed();
    if (carpeta.isEmpty()) return archivo;
    const QChar barra = carpeta.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    if (carpeta.endsWith(QLatin1Char('\\')) || carpeta.endsWith(QLatin1Char('/'))) return carpeta + archivo;
    return carpeta + barra + archivo;
}
