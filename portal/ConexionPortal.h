#pragma once
// The company database connection as the portal keeps it: which settings a
// driver needs before the portal can connect, and the ODBC-style connection
// text DCT::OWNER that the suite's other programs read.
#include <QString>
#include <optional>

namespace portal {

// A driver naming MySQL or MariaDB reaches a server; any other (blank,
// "SQLite") is the embedded database file.
bool EsServidor(const QString& driver);

// True when a setting the chosen driver needs is blank: a server needs its
// address, database name and user; the embedded database needs nothing,
// since its file defaults to Meridan.db in the working folder.
bool FaltanCredenciales();

// A value as it goes into the connection text: as typed, or between braces
// with each "}" doubled when it holds ";" or "}" or starts with "{", so that
// no value can end its part early or add a part of its own.
QString ValorConexion(const QString& valor);

struct DatosConexion {
    QString driver, server, database, user, password, port;
};
inline constexpr int kLargoConexion = 128;
// "driver={D};Server=S;Database=B;User=U;Password=P;Port=N;", or nothing
// when it would be longer than DCT::OWNER holds (it is never cut).
std::optional<QString> CadenaConexion(const DatosConexion& datos);

}  // namespace portal
