// The MariaDB client library, which the programs load on their first
// connection to a server instead of at start.
#include "common/data/MariaDbClient.h"

#include <gtest/gtest.h>

namespace {

TEST(MariaDbClient, TheInstalledLibraryOffersEveryFunctionTheServerConnectionCalls) {
    QString failure;
    const std::optional<sql::MariaDbClient> client = sql::LoadMariaDbClient(QStringLiteral("mariadb"), 3, &failure);
    ASSERT_TRUE(client.has_value()) << failure.toStdString();
    EXPECT_TRUE(failure.isEmpty());
#define MERIDAN_EXPECT_RESOLVED(function) EXPECT_NE(client->function, nullptr) << #function;
    MERIDAN_MARIADB_FUNCTIONS(MERIDAN_EXPECT_RESOLVED)
#undef MERIDAN_EXPECT_RESOLVED
    EXPECT_NE(sql::InstalledMariaDbClient(), nullptr);
}

TEST(MariaDbClient, ALibraryThatCannotServeIsRefusedWithItsReasonInSpanish) {
    struct Case {
        const char* library;
        int version;
        const char* reason;
    };
    const Case cases[] = {
        {"meridan-sin-cliente", 3, "(meridan-sin-cliente): La biblioteca no está instalada en este equipo."},
        // A library that loads but is not the client: the first function it lacks is named.
        {"sqlite3", 0, "le falta la función mysql_init"},
    };
    for (const Case& c : cases) {
        QString failure;
        EXPECT_FALSE(sql::LoadMariaDbClient(QString::fromLatin1(c.library), c.version, &failure).has_value())
            << c.library;
        EXPECT_TRUE(failure.startsWith(QStringLiteral("No se pudo cargar la biblioteca cliente de MariaDB")))
            << failure.toStdString();
        EXPECT_TRUE(failure.contains(QString::fromUtf8(c.reason))) << failure.toStdString();
        EXPECT_TRUE(failure.endsWith(QStringLiteral("Sin ella no hay conexión con el servidor de base de datos.")))
            << failure.toStdString();
    }
}

}  // namespace
