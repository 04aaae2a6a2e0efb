#pragma once
// The company database a book or export benchmark runs on, on SQLite
// always and on the test server when its socket is given
// (MERIDAN_TEST_MARIADB_SOCKET, as the tests take it): the schema made
// through the data layer, which the program's routines use, and a raw
// connection of the engine's own C library for the baseline.
#include "bench/RawSql.h"
#include "common/data/Database.h"
#include "common/data/Dictionary.h"
#include "common/data/TextCollation.h"
#include "common/globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace bench {

enum class Engine { SQLite, MariaDB };

inline const char* EngineName(Engine engine) { return engine == Engine::SQLite ? "SQLite" : "MariaDB"; }

inline QString ServerSocket() { return qEnvironmentVariable("MERIDAN_TEST_MARIADB_SOCKET"); }

// SQLite, and MariaDB when the test server's socket is given.
inline std::vector<Engine> Engines() {
    if (ServerSocket().isEmpty()) return {Engine::SQLite};
    return {Engine::SQLite, Engine::MariaDB};
}

class BenchDatabase {
public:
    explicit BenchDatabase(Engine engine) : engine_(engine) {
        QFile ini(folder_.filePath(QStringLiteral("Meridan.ini")));
        if (!ini.open(QIODevice::WriteOnly) || ini.write("[Sistemas]\r\nIVAA=16\r\nIVAB=8\r\n") < 0) std::abort();
        ini.close();
        ConnectionSettings settings;
        settings.folder = folder_.path();
        std::unique_ptr<MariaDbDb> server;
        if (engine == Engine::MariaDB) {
            server = std::make_unique<MariaDbDb>(ServerSocket());
            settings.driver = QStringLiteral("MariaDB");
            settings.socket = server->Socket();
            settings.user = QStringLiteral("root");
            settings.database = server->Name();
        }
        db_ = std::make_unique<Database>(settings);
        if (!db_->Open(AllTables())) std::abort();
        Use();
        if (server) {
            server->Connect();
            raw_ = std::move(server);
            return;
        }
        const QByteArray file = folder_.filePath(QStringLiteral("Meridan.db")).toUtf8();
        if (sqlite3_open(file.constData(), &sqlite_) != SQLITE_OK || !RegisterTextCollation(sqlite_)) std::abort();
        raw_ = std::make_unique<SqliteDb>(sqlite_);
    }
    ~BenchDatabase() {
        db_.reset();
        raw_.reset();
        if (sqlite_) sqlite3_close(sqlite_);
    }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

    // Makes this company the one the program's routines work on: its
    // database and its folder (where Meridan.ini is read).
    void Use() const {
        db_->MakeCurrent();
        GLO::RUTAPROG = folder_.path();
        DCT::ESTACION = "CAJA01";
    }
    RawDb& Raw() const { return *raw_; }
    QString Folder() const { return folder_.path(); }
    // Before each timed run: the log the previous run's writes grew is
    // copied into the file, so that no run's commit pays the checkpoint of
    // another run's pages (the server needs nothing of the kind).
    bool Settle() const {
        return !sqlite_ ||
               sqlite3_wal_checkpoint_v2(sqlite_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
    }
    Engine Kind() const { return engine_; }

private:
    Engine engine_;
    QTemporaryDir folder_;
    std::unique_ptr<Database> db_;
    sqlite3* sqlite_ = nullptr;
    std::unique_ptr<RawDb> raw_;
};

}  // namespace bench
