#pragma once
// The company database: the embedded SQLite file or a MariaDB/MySQL server,
// chosen by the connection settings, reached through the database's own C
// library. A connection belongs to a thread, so every thread that touches the
// data gets its own connection to the same database, opened on first use and
// closed when the thread ends.
#include "common/data/TableDef.h"

#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sql {
class Connection;
}

struct ConnectionSettings {
    QString driver;       // blank or "SQLite": embedded file; containing "MySQL"/"MariaDB": server
    QString server;
    QString database;     // SQLite: file name (default "Meridan.db"); server: database name
    QString user;
    QString password;
    int port = 0;
    QString folder;       // SQLite: the folder that holds the file (the working folder)
    QString socket;       // server: a local socket path instead of server and port
    // Server: seconds to wait for the connection and for each answer, so
    // that an action never waits on a silent server longer than the start
    // does before the user is told.
    int timeout = 10;
};

// What a driver name in the settings means: blank or "SQLite" the embedded
// file, a name containing MySQL or MariaDB a server; anything else (a typo
// such as "MSQL") is refused, so that a wrong name never creates a new empty
// database.
enum class DriverKind { Embedded, Server, Unknown };
DriverKind KindOfDriver(const QString& driver);

class Database {
public:
    explicit Database(ConnectionSettings settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens this thread's connection and brings the schema of every table of
    // the dictionary up to date when the database does not hold the
    // dictionary's schema version yet (common/data/SchemaVersion.h). False, with
    // the error status set, when the database cannot be reached or upgraded;
    // its detail is the database's own reason (LastErrorAndReason()). The
    // embedded file and its side files are made readable by their owner
    // only, also those an older installation left open to everyone, since
    // they hold the users' passwords; its write-ahead log is kept when a
    // connection closes, whichever closes last.
    bool Open();
    // The same with a chosen list of tables (tests and tools).
    bool Open(const std::vector<const TableDef*>& tables);

    // Whether the database holds the table `name` already; nothing is
    // created, so a program that must not create the database can look
    // before Open(). Nothing, with the error status set, when the database
    // cannot be reached or is not a database at all.
    std::optional<bool> HoldsTable(const QString& name);

    bool IsServer() const { return server_; }
    // The embedded database's file (absolute path); empty for a server.
    const QString& FilePath() const { return filePath_; }
    // The file an embedded database of `settings` lives in; empty for a server.
    static QString EmbeddedFilePath(const ConnectionSettings& settings);
    // Whether `path` names this database's file or one of its side files,
    // told by the file's identity on disk (stat() opens nothing), so that
    // another spelling of the path or a link to it counts as well.
    bool IsOwnFile(const QString& path) const;
    // This thread's connection, opened on demand; null (with the error
    // status set) when it cannot be opened.
    sql::Connection* Link();
    // A Qt SQL connection of this thread's own to the same database, apart
    // from the data layer's: what tools and tests use to act as another
    // program on the shared tables. An invalid QSqlDatabase (with the error
    // status set) when it cannot be opened.
    QSqlDatabase Connection();
    // Closes this thread's connections (other threads close theirs when they end).
    void CloseThreadConnection();

    // Transactions on this thread's connection.
    bool Begin();
    bool Commit();
    bool Rollback();
    bool InTransaction() const;

    // The database that Access() uses when none is named.
    static Database* Current();
    void MakeCurrent();

    quint64 Id() const { return id_; }
    // The text collation: "UCA_CI" on SQLite, a utf8mb4 case-insensitive,
    // accent-sensitive collation on the server.
    const QString& TextCollation() const { return collation_; }

private:
    bool OpenSchema(const QByteArray& version, const std::function<const std::vector<const TableDef*>&()>& tables);
    bool OpenQtConnection(QSqlDatabase& db);
    // This thread's slot for its Qt SQL connection (QtSqlConnection.cpp);
    // null once the thread's connections have ended.
    std::shared_ptr<void>* QtLinkSlot();
    // Sets the error of a driver name that names no database.
    void RefuseDriver() const;

    ConnectionSettings settings_;
    DriverKind kind_;
    bool server_ = false;
    QString collation_;
    QString filePath_;
    quint64 id_;
    std::mutex schemaMutex_;
};
