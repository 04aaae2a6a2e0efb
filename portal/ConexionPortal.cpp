#include "portal/ConexionPortal.h"

#include "common/GlobalLibrary.h"

namespace portal {

bool EsServidor(const QString& driver) {
    return driver.contains(QLatin1String("mysql"), Qt::CaseInsensitive) ||
           driver.contains(QLatin1String("mariadb"), Qt::CaseInsensitive);
}

bool FaltanCredenciales() {
    if (!EsServidor(DCT::DRIVER_MYSQL.Clipped())) return false;
    return DCT::SERVER_MYSQL.Blank() || DCT::DATABASE_MYSQL.Blank() || DCT::USER_MYSQL.Blank();
}

QString ValorConexion(const QString& valor) {
    if (!valor.contains(QLatin1Char(';')) && !valor.contains(QLatin1Char('}')) &&
        !valor.startsWith(QLatin1Char('{')))
        return valor;
    QString escapado = valor;
    escapado.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return QLatin1Char('{') + escapado + QLatin1Char('}');
}

std::optional<QString> CadenaConexion(const DatosConexion& datos) {
    // The driver sits between braces already: only its "}" needs doubling.
    QString driver = datos.driver;
    driver.replace(QStringLiteral("}"), QStringLiteral("}}"));
    const QString cadena = QStringLiteral("driver={") + driver + QStringLiteral("};Server=") +
                           ValorConexion(datos.server) + QStringLiteral(";Database=") +
                           ValorConexion(datos.database) + QStringLiteral(";User=") + ValorConexion(datos.user) +
                           QStringLiteral(";Password=") + ValorConexion(datos.password) +
                           QStringLiteral(";Port=") + ValorConexion(datos.port) + QStringLiteral(";");
    if (cadena.size() > kLargoConexion) return std::nullopt;
    return cadena;
}

}  // namespace portal
