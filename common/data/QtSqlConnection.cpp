// The Qt SQL connection of tools and tests (Database::Connection()), in a
// unit of its own: a program that never opens one links nothing of it and
// does not load Qt SQL at its start.
#include "common/data/Database.h"

#include "common/data/Errors.h"
#include "common/data/SqlSupport.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <sqlite3.h>

namespace {

// This thread's Qt SQL connection to one database, closed and removed with
// the thread's other connections.
struct QtLink {
    QString name;
    ~QtLink() {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
};

QString QtServerDriverName() {
    const QStringList drivers = QSqlDatabase::drivers();
    return drivers.contains(QLatin1String("QMARIADB")) ? QStringLiteral("QMARIADB") : QStringLiteral("QMYSQL");
}

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

}  // namespace

QSqlDatabase Database::Connection() {
    std::shared_ptr<void>* slot = QtLinkSlot();
    if (!slot) return QSqlDatabase();
    if (*slot) return QSqlDatabase::database(static_cast<const QtLink*>(slot->get())->name, false);
    auto link = std::make_shared<QtLink>();
    link->name = QStringLiteral("meridan-%1-%2").arg(id_).arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    QSqlDatabase db = QSqlDatabase::addDatabase(server_ ? QtServerDriverName() : QStringLiteral("QSQLITE"), link->name);
    // A connection that does not open is removed again with `link`.
    if (!OpenQtConnection(db)) return QSqlDatabase();
    *slot = link;
    return db;
}

bool Database::OpenQtConnection(QSqlDatabase& db) {
    if (kind_ == DriverKind::Unknown) {
        RefuseDriver();
        return false;
    }
    if (!server_) {
        db.setDatabaseName(filePath_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(sql::kSqliteLockWaitMs));
    } else {
        db.setHostName(settings_.server);
        if (settings_.port > 0) db.setPort(settings_.port);
        db.setUserName(settings_.user);
        db.setPassword(settings_.password);
        db.setDatabaseName(settings_.database);
        // Found rows, not changed rows: a checked update that writes the
        // values already stored has still found its row.
        QString options = QStringLiteral("CLIENT_FOUND_ROWS=1;MYSQL_OPT_CONNECT_TIMEOUT=%1;"
                                         "MYSQL_OPT_READ_TIMEOUT=%1;MYSQL_OPT_WRITE_TIMEOUT=%1")
                              .arg(settings_.timeout);
        if (!settings_.socket.isEmpty()) options += QStringLiteral(";UNIX_SOCKET=") + settings_.socket;
        db.setConnectOptions(options);
    }
    if (!db.open()) {
        SetError(FileError::DriverError, db.lastError().text());
        return false;
    }
    if (!server_) {
        sqlite3* handle = SqliteHandle(db);
        if (!handle || !sql::PrepareSqliteHandle(handle, filePath_)) return false;
    }
    if (server_) QSqlQuery(db).exec(QStringLiteral("SET NAMES utf8mb4"));
    return true;
}
