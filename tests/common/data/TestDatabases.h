#pragma once
// A fresh, empty company database for each test: an SQLite file in a
// temporary folder, or a database of its own on the test MariaDB server
// (reached through MERIDAN_TEST_MARIADB_SOCKET), dropped afterwards.
#include "common/data/Database.h"
#include "common/testing/KilledAtWrite.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

enum class Backend { SQLite, MariaDB };

inline const char* BackendName(Backend b) { return b == Backend::SQLite ? "SQLite" : "MariaDB"; }

inline bool MariaDbAvailable() { return !qEnvironmentVariableIsEmpty("MERIDAN_TEST_MARIADB_SOCKET"); }

class TestDatabase {
public:
    explicit TestDatabase(Backend backend) : backend_(backend) {
        if (backend == Backend::SQLite) {
            settings_.folder = folder_.path();
            settings_.database = QStringLiteral("Meridan.db");
            return;
        }
        static std::atomic<int> counter{0};
        settings_.driver = QStringLiteral("MariaDB");
        settings_.socket = qEnvironmentVariable("MERIDAN_TEST_MARIADB_SOCKET");
        settings_.user = QStringLiteral("root");
        settings_.database = QStringLiteral("%1_%2_%3")
                                 .arg(qEnvironmentVariable("MERIDAN_TEST_MARIADB_DATABASE", QStringLiteral("meridan_test")))
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(counter++);
        Admin(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(settings_.database));
    }
    ~TestDatabase() {
        if (backend_ == Backend::MariaDB) Admin(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(settings_.database));
    }

    const ConnectionSettings& Settings() const { return settings_; }
    std::unique_ptr<Database> Make() const { return std::make_unique<Database>(settings_); }
    // `work` on this database, opened, in a process of its own killed just
    // before its n-th write.
    Cut KillBeforeWrite(int n, const std::function<void()>& work) const {
        std::unique_ptr<Database> opened;
        return ::KillBeforeWrite(
            n,
            [&] {
                opened = Make();
                opened->MakeCurrent();
                return opened->Open();
            },
            work);
    }

private:
    void Admin(const QString& statement) {
        const QString name = QStringLiteral("test-admin");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
            db.setUserName(QStringLiteral("root"));
            db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + settings_.socket);
            if (db.open()) QSqlQuery(db).exec(statement);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    Backend backend_;
    QTemporaryDir folder_;
    ConnectionSettings settings_;
};
