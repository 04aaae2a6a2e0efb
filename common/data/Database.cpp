#include "common/data/Database.h"

#include "common/data/Connection.h"
#include "common/data/Dictionary.h"
#include "common/data/Errors.h"
#include "common/data/SchemaVersion.h"
#include "common/data/SqlSupport.h"
#include "common/data/TextCollation.h"

#include <QDir>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace {
std::atomic<quint64> nextDatabaseId{1};
std::atomic<Database*> currentDatabase{nullptr};

// One thread's connections to one database: the data layer's, and the Qt
// SQL one that tools and tests open to act as another program
// (QtSqlConnection.cpp), held without its type so that a program that never
// opens one does not load Qt SQL.
struct ThreadConnection {
    std::unique_ptr<sql::Connection> link;
    std::shared_ptr<void> qt;
};

// The thread's connections. A Database destroyed after its thread's
// connections (a static object at program exit) finds the flag set and
// leaves the map alone.
thread_local bool threadConnectionsEnded = false;
thread_local struct ThreadConnections {
    std::map<quint64, ThreadConnection> byDatabase;
    ~ThreadConnections() {
        threadConnectionsEnded = true;
        byDatabase.clear();
    }
} threadConnections;

ThreadConnection* ThreadConnectionOf(quint64 id) {
    return threadConnectionsEnded ? nullptr : &threadConnections.byDatabase[id];
}

QString RefusedDriverText(const QString& driver) {
    return QStringLiteral("El controlador de base de datos \"%1\" indicado en Meridan.ini no es válido.|"
                          "Los nombres aceptados son: SQLite (o en blanco) para la base de datos local, "
                          "MySQL o MariaDB para un servidor.")
        .arg(driver);
}
}  // namespace

DriverKind KindOfDriver(const QString& driver) {
    const QString name = driver.trimmed();
    if (name.isEmpty() || name.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0) return DriverKind::Embedded;
    if (name.contains(QLatin1String("mysql"), Qt::CaseInsensitive) ||
        name.contains(QLatin1String("mariadb"), Qt::CaseInsensitive))
        return DriverKind::Server;
    return DriverKind::Unknown;
}

Database::Database(ConnectionSettings settings)
    : settings_(std::move(settings)),
      kind_(KindOfDriver(settings_.driver)),
      server_(kind_ == DriverKind::Server),
      id_(nextDatabaseId++) {
    collation_ = QString::fromLatin1(server_ ? kServerTextCollations.front() : kTextCollationName);
    filePath_ = EmbeddedFilePath(settings_);
}

QString Database::EmbeddedFilePath(const ConnectionSettings& settings) {
    if (KindOfDriver(settings.driver) != DriverKind::Embedded) return QString();
    const QString file = settings.database.trimmed().isEmpty() ? QStringLiteral("Meridan.db") : settings.database.trimmed();
    return QDir(settings.folder.isEmpty() ? QDir::currentPath() : settings.folder).absoluteFilePath(file);
}

bool Database::IsOwnFile(const QString& path) const {
    if (filePath_.isEmpty()) return false;
    struct stat chosen {};
    if (::stat(QFile::encodeName(path).constData(), &chosen) != 0) return false;
    const auto same = [&chosen](const QString& name) {
        struct stat info {};
        return ::stat(QFile::encodeName(name).constData(), &info) == 0 && info.st_dev == chosen.st_dev &&
               info.st_ino == chosen.st_ino;
    };
    if (same(filePath_)) return true;
    for (const char* suffix : sql::kSideFiles)
        if (same(filePath_ + QLatin1String(suffix))) return true;
    return false;
}

Database::~Database() {
    CloseThreadConnection();
    Database* self = this;
    currentDatabase.compare_exchange_strong(self, nullptr);
}

Database* Database::Current() { return currentDatabase.load(); }
void Database::MakeCurrent() { currentDatabase.store(this); }

// The whole dictionary is described only when the database lacks its
// version, which the build digested: a start builds just the tables it reads.
bool Database::Open() { return OpenSchema(sql::DictionaryVersion(), &AllTables); }

bool Database::Open(const std::vector<const TableDef*>& tables) {
    return OpenSchema(sql::SchemaVersion(tables), [&tables]() -> const std::vector<const TableDef*>& { return tables; });
}

bool Database::OpenSchema(const QByteArray& version, const sql::TableList& tables) {
    if (!Link()) return false;
    std::lock_guard lock(schemaMutex_);
    if (!sql::BringSchemaUpToDate(*this, version, tables)) return false;
    ClearError();
    return true;
}

std::optional<bool> Database::HoldsTable(const QString& name) {
    if (!Link()) return std::nullopt;
    bool found = false;
    const QString statement =
        server_ ? QStringLiteral("SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_NAME = ?")
                : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    if (!sql::Select(*this, statement, {name}, [&found](const sql::RowReader&) { found = true; })) return std::nullopt;
    ClearError();
    return found;
}

sql::Connection* Database::Link() {
    ThreadConnection* c = ThreadConnectionOf(id_);
    if (!c) return nullptr;
    if (c->link) return c->link.get();
    if (kind_ == DriverKind::Unknown) {
        RefuseDriver();
        return nullptr;
    }
    if (server_) {
        QString collation;
        c->link = sql::OpenMariaDb(settings_, &collation);
        if (c->link) collation_ = collation;
    } else {
        c->link = sql::OpenSqlite(filePath_);
    }
    return c->link.get();
}

std::shared_ptr<void>* Database::QtLinkSlot() {
    ThreadConnection* c = ThreadConnectionOf(id_);
    return c ? &c->qt : nullptr;
}

void Database::RefuseDriver() const {
    SetError(FileError::DriverError, RefusedDriverText(settings_.driver.trimmed()));
}

void Database::CloseThreadConnection() {
    if (!threadConnectionsEnded) threadConnections.byDatabase.erase(id_);
}

bool Database::InTransaction() const {
    const ThreadConnection* c = ThreadConnectionOf(id_);
    return c && c->link && c->link->InTransaction();
}

bool Database::Begin() {
    sql::Connection* link = Link();
    if (!link) return false;
    if (link->InTransaction()) {
        SetError(FileError::TransactionActive);
        return false;
    }
    if (!link->Begin()) return false;
    ClearError();
    return true;
}

bool Database::Commit() {
    if (!InTransaction()) {
        SetError(FileError::Unsupported, QStringLiteral("no transaction to commit"));
        return false;
    }
    if (!Link()->Commit()) return false;
    ClearError();
    return true;
}

bool Database::Rollback() {
    if (!InTransaction()) {
        SetError(FileError::RollbackFailed);
        return false;
    }
    if (!Link()->Rollback()) {
        SetError(FileError::RollbackFailed, LastErrorDetail());
        return false;
    }
    ClearError();
    return true;
}
