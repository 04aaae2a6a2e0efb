#include "common/data/MariaDbClient.h"

#include "common/SystemError.h"
#include "common/data/Errors.h"

#include <QLibrary>

namespace sql {

std::optional<MariaDbClient> LoadMariaDbClient(const QString& name, int version, QString* failure) {
    QLibrary library(name, version);
    const auto fail = [&](const QString& reason) {
        *failure = QStringLiteral("No se pudo cargar la biblioteca cliente de MariaDB (%1): %2. "
                                  "Sin ella no hay conexión con el servidor de base de datos.")
                       .arg(library.fileName(), reason);
        return std::nullopt;
    };
    if (!library.load()) return fail(LibraryLoadFailure(library));
    // The functions stay valid for the rest of the run: the library is never unloaded.
    MariaDbClient client;
#define MERIDAN_MARIADB_RESOLVE(function)                                                        \
    client.function = reinterpret_cast<decltype(client.function)>(library.resolve(#function));  \
    if (!client.function) return fail(QStringLiteral("le falta la función %1").arg(QLatin1String(#function)));
    MERIDAN_MARIADB_FUNCTIONS(MERIDAN_MARIADB_RESOLVE)
#undef MERIDAN_MARIADB_RESOLVE
    return client;
}

const MariaDbClient* InstalledMariaDbClient() {
    static QString failure;
    // libmariadb3's ABI, the one <mysql.h> describes.
    static const std::optional<MariaDbClient> installed = LoadMariaDbClient(QStringLiteral("mariadb"), 3, &failure);
    if (!installed) SetError(FileError::DriverError, failure);
    return installed ? &*installed : nullptr;
}

}  // namespace sql
