#include "common/data/Database.h"

#include "common/DurableFile.h"

#include "common/data/Dictionary.h"
#include "common/data/Errors.h"
#include "common/data/SchemaVersion.h"
#include "common/data/SqlSupport.h"
#include "common/data/TextCollation.h"

#include <QDir>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <sys/stat.h>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>

namespace {
std::atomic<quint64> nextDatabaseId{1};
std::atomic<Database*> currentDatabase{nullptr};

struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// One connection per thread and database, with the statements prepared on it
// (through Qt SQL, and on SQLite also straight on its handle for reads).
// The statements go before the connection is removed.
struct ThreadConnection {
    QString name;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> statements;
    sqlite3* sqlite = nullptr;
    std::unordered_map<QString, std::unique_ptr<sqlite3_stmt, SqliteFinalizer>> sqliteStatements;
    int transactionDepth = 0;

    ~ThreadConnection() {
        sqliteStatements.clear();
        statements.clear();
        if (!name.isEmpty()) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
};

// The thread's connections. A Database destroyed after its thread's
// connections (a static object at program exit) finds the flag cleared and
// leaves the map alone.
thread_local bool threadConnectionsAlive = false;
thread_local struct ThreadConnections {
    std::map<quint64, std::unique_ptr<ThreadConnection>> byDatabase;
    ThreadConnections() { threadConnectionsAlive = true; }
    ~ThreadConnections() {
        threadConnectionsAlive = false;
        byDatabase.clear();
    }
} threadConnections;

ThreadConnection* FindThreadConnection(quint64 id) {
    if (!threadConnectionsAlive) return nullptr;
    auto it = threadConnections.byDatabase.find(id);
    return it == threadConnections.byDatabase.end() ? nullptr : it->second.get();
}

// The names beside the database file that SQLite keeps its log and journal under.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// The file holds the users' passwords: it is made its owner's only right
// after SQLite opens it (a new file is still empty then), and so are the
// side files an older installation left readable by everyone. SQLite gives
// the -wal and -shm files it creates the database file's permissions.
// chmod() works on the name: only SQLite ever opens the file (see
// KeepTheLog).
void KeepOwnerOnly(const QString& path) {
    RestrictToOwner(path, nullptr);
    for (const char* suffix : kSideFiles) RestrictToOwner(path + QLatin1String(suffix), nullptr);
}

// A process's advisory locks on a file go with the first close() of any
// handle to it, so a program that lost its locks looks absent to the
// others, and the last of them to close would delete the log it still
// writes to. Each connection keeps the -wal and -shm files when it closes.
bool KeepTheLog(sqlite3* handle) {
    int persist = 1;
    return sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persist) == SQLITE_OK;
}

QString RefusedDriverText(const QString& driver) {
    return QStringLiteral("El controlador de base de datos \"%1\" indicado en Meridan.ini no es válido.|"
                          "Los nombres aceptados son: SQLite (o en blanco) para la base de datos local, "
                          "MySQL o MariaDB para un servidor.")
        .arg(driver);
}

// MariaDB's client errors for a server that does not answer in time.
bool IsTimeout(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("2013") || code == QLatin1String("2006") ||
           error.text().contains(QLatin1String("timed out"), Qt::CaseInsensitive) ||
           error.text().contains(QLatin1String("system error: 110"));
}

QString ServerDriverName() {
    const QStringList drivers = QSqlDatabase::drivers();
    return drivers.contains(QLatin1String("QMARIADB")) ? QStringLiteral("QMARIADB") : QStringLiteral("QMYSQL");
}

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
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
    driverName_ = server_ ? ServerDriverName() : QStringLiteral("QSQLITE");
    collation_ = server_ ? QStringLiteral("utf8mb4_uca1400_as_ci") : QString::fromLatin1(kTextCollationName);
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
    for (const char* suffix : kSideFiles)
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

bool Database::Open() { return Open(AllTables()); }

bool Database::Open(const std::vector<const TableDef*>& tables) {
    QSqlDatabase connection = Connection();
    if (!connection.isValid() || !connection.isOpen()) return false;
    std::lock_guard lock(schemaMutex_);
    if (!sql::BringSchemaUpToDate(*this, connection, tables)) return false;
    ClearError();
    return true;
}

std::optional<bool> Database::HoldsTable(const QString& name) {
    QSqlDatabase connection = Connection();
    if (!connection.isValid() || !connection.isOpen()) return std::nullopt;
    ClearError();
    return connection.tables(QSql::Tables).contains(name, Qt::CaseInsensitive);
}

QSqlDatabase Database::Connection() {
    if (ThreadConnection* c = FindThreadConnection(id_)) return QSqlDatabase::database(c->name, false);
    auto c = std::make_unique<ThreadConnection>();
    const QString name = QStringLiteral("meridan-%1-%2")
                             .arg(id_)
                             .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    QSqlDatabase db = QSqlDatabase::addDatabase(driverName_, name);
    c->name = name;
    if (!OpenConnection(db)) {
        db = QSqlDatabase();
        return QSqlDatabase();   // c removes the failed connection
    }
    if (!server_) c->sqlite = SqliteHandle(db);
    threadConnections.byDatabase[id_] = std::move(c);
    return db;
}

bool Database::OpenConnection(QSqlDatabase& db) {
    if (kind_ == DriverKind::Unknown) {
        SetError(FileError::DriverError, RefusedDriverText(settings_.driver.trimmed()));
        return false;
    }
    if (!server_) {
        db.setDatabaseName(filePath_);
        // Both programs open the file at once: wait for the other's write
        // instead of failing at the first lock.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    } else {
        db.setHostName(settings_.server);
        if (settings_.port > 0) db.setPort(settings_.port);
        db.setUserName(settings_.user);
        db.setPassword(settings_.password);
        db.setDatabaseName(settings_.database);
        // Found rows, not changed rows: a checked update that writes the
        // values already stored has still found its row.
        QString options = QStringLiteral("CLIENT_FOUND_ROWS=1;MYSQL_OPT_CONNECT_TIMEOUT=%1;"
                                         "MYSQL_OPT_READ_TIMEOUT=%2;MYSQL_OPT_WRITE_TIMEOUT=%3")
                              .arg(settings_.connectTimeout)
                              .arg(settings_.readTimeout)
                              .arg(settings_.writeTimeout);
        if (!settings_.socket.isEmpty()) options += QStringLiteral(";UNIX_SOCKET=") + settings_.socket;
        db.setConnectOptions(options);
    }
    if (!db.open()) {
        SetOpenError(db.lastError());
        return false;
    }
    QSqlQuery q(db);
    if (!server_) {
        sqlite3* handle = SqliteHandle(db);
        KeepOwnerOnly(filePath_);
        if (!handle || !RegisterTextCollation(handle)) {
            SetError(FileError::DriverError, QStringLiteral("text collation not registered"));
            return false;
        }
        if (!KeepTheLog(handle)) {
            SetError(FileError::DriverError, QStringLiteral("the write-ahead log cannot be kept"));
            return false;
        }
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next() ||
            q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
            // The first statement is where SQLite finds a damaged or locked file.
            SetError(FileError::DriverError, q.lastError().isValid() ? q.lastError().databaseText()
                                                                     : QStringLiteral("WAL mode refused"));
            return false;
        }
        return true;
    }
    if (!q.exec(QStringLiteral("SET NAMES utf8mb4"))) {
        SetOpenError(q.lastError());
        return false;
    }
    return ChooseServerCollation(db);
}

// The driver's error number with its own words as the reason; a server that
// did not answer in time is said so.
void Database::SetOpenError(const QSqlError& error) {
    sql::SetDriverError(*this, error);
    if (server_ && IsTimeout(error))
        SetError(ErrorCode(), QStringLiteral("El servidor de base de datos no respondió (%1)").arg(error.text()));
}

// The uca1400 collation of MariaDB 10.10 and later; MySQL 8 names its
// equivalent (accent-sensitive, case-insensitive Unicode order) 0900_as_ci.
bool Database::ChooseServerCollation(QSqlDatabase& db) {
    for (const char* candidate : {"utf8mb4_uca1400_as_ci", "utf8mb4_0900_as_ci"}) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT _utf8mb4'a' COLLATE %1").arg(QLatin1String(candidate)))) {
            collation_ = QString::fromLatin1(candidate);
            return true;
        }
    }
    SetError(FileError::Unsupported, QStringLiteral("the server offers no case-insensitive, accent-sensitive collation"));
    return false;
}

void Database::CloseThreadConnection() {
    if (threadConnectionsAlive) threadConnections.byDatabase.erase(id_);
}

namespace sql {
QSqlQuery* Prepared(Database& db, const QString& statement) {
    QSqlDatabase connection = db.Connection();
    if (!connection.isValid()) return nullptr;
    ThreadConnection* c = FindThreadConnection(db.Id());
    auto it = c->statements.find(statement);
    if (it != c->statements.end()) return it->second.get();
    auto query = std::make_unique<QSqlQuery>(connection);
    query->setForwardOnly(true);
    // Decimals arrive as their exact text, never through a double.
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query->prepare(statement)) {
        SetDriverError(db, query->lastError());
        return nullptr;
    }
    return c->statements.emplace(statement, std::move(query)).first->second.get();
}

sqlite3_stmt* SqlitePrepared(Database& db, const QString& statement) {
    ThreadConnection* c = FindThreadConnection(db.Id());
    if (!c) {
        if (!db.Connection().isValid()) return nullptr;
        c = FindThreadConnection(db.Id());
    }
    auto it = c->sqliteStatements.find(statement);
    if (it != c->sqliteStatements.end()) return it->second.get();
    sqlite3_stmt* prepared = nullptr;
    const QByteArray text = statement.toUtf8();
    const int result = sqlite3_prepare_v3(c->sqlite, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                          &prepared, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(prepared);
        SetSqliteError(c->sqlite, result);
        return nullptr;
    }
    return c->sqliteStatements.emplace(statement, prepared).first->second.get();
}
}  // namespace sql

bool Database::InTransaction() const {
    const ThreadConnection* c = FindThreadConnection(id_);
    return c && c->transactionDepth > 0;
}

bool Database::Begin() {
    QSqlDatabase connection = Connection();
    if (!connection.isValid()) return false;
    ThreadConnection* c = FindThreadConnection(id_);
    if (c->transactionDepth > 0) {
        SetError(FileError::TransactionActive);
        return false;
    }
    if (!connection.transaction()) {
        sql::SetDriverError(*this, connection.lastError());
        return false;
    }
    c->transactionDepth = 1;
    ClearError();
    return true;
}

bool Database::Commit() {
    ThreadConnection* c = FindThreadConnection(id_);
    if (!c || c->transactionDepth == 0) {
        SetError(FileError::Unsupported, QStringLiteral("no transaction to commit"));
        return false;
    }
    c->transactionDepth = 0;
    if (!QSqlDatabase::database(c->name, false).commit()) {
        sql::SetDriverError(*this, QSqlDatabase::database(c->name, false).lastError());
        QSqlDatabase::database(c->name, false).rollback();
        return false;
    }
    ClearError();
    return true;
}

bool Database::Rollback() {
    ThreadConnection* c = FindThreadConnection(id_);
    if (!c || c->transactionDepth == 0) {
        SetError(FileError::RollbackFailed);
        return false;
    }
    c->transactionDepth = 0;
    if (!QSqlDatabase::database(c->name, false).rollback()) {
        SetError(FileError::RollbackFailed, QSqlDatabase::database(c->name, false).lastError().text());
        return false;
    }
    ClearError();
    return true;
}
