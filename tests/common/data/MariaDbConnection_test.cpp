// A server that restarts under an open session: a server of the test's own
// (not the shared test server, which other tests use at the same time) is
// stopped and started again between actions and inside a transaction.
#include "common/data/FileManager.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/data/TestTables.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A MariaDB server in a temporary folder, reached on a local socket only.
class PrivateServer {
public:
    PrivateServer() {
        const QStringList path = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")};
        server_ = QStandardPaths::findExecutable(QStringLiteral("mariadbd"), path);
        const QString install = QStandardPaths::findExecutable(QStringLiteral("mariadb-install-db"), path);
        if (server_.isEmpty() || install.isEmpty()) return;
        installed_ = QProcess::execute(install, {QStringLiteral("--no-defaults"),
                                                 QStringLiteral("--datadir=") + Path(QStringLiteral("data")),
                                                 QStringLiteral("--user=") + qEnvironmentVariable("USER", QStringLiteral("root")),
                                                 QStringLiteral("--auth-root-authentication-method=normal"),
                                                 QStringLiteral("--skip-test-db")}) == 0;
    }
    ~PrivateServer() { Stop(); }

    bool Installed() const { return installed_; }
    QString Socket() const { return Path(QStringLiteral("mysql.sock")); }

    // Starts the server and waits until it takes connections.
    bool Start() {
        process_.setProgram(server_);
        process_.setArguments({QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + Path(QStringLiteral("data")),
                               QStringLiteral("--socket=") + Socket(), QStringLiteral("--skip-networking"),
                               QStringLiteral("--user=") + qEnvironmentVariable("USER", QStringLiteral("root")),
                               QStringLiteral("--pid-file=") + Path(QStringLiteral("mysqld.pid")),
                               QStringLiteral("--character-set-server=utf8mb4"),
                               QStringLiteral("--log-error=") + Path(QStringLiteral("mysqld.log"))});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        if (!process_.waitForStarted()) return false;
        for (int i = 0; i < 600; ++i) {
            if (QFile::exists(Socket()) && Ping()) return true;
            if (process_.state() == QProcess::NotRunning) return false;
            QThread::msleep(50);
        }
        return false;
    }
    // Stops it the way an administrator does; every connection ends.
    void Stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(60000)) process_.kill();
        process_.waitForFinished();
    }

private:
    QString Path(const QString& name) const { return folder_.filePath(name); }
    bool Ping() const {
        ConnectionSettings settings;
        settings.driver = QStringLiteral("MariaDB");
        settings.socket = Socket();
        settings.user = QStringLiteral("root");
        settings.database = QStringLiteral("mysql");
        Database probe(settings);
        return probe.Open({});
    }

    QTemporaryDir folder_;
    QString server_;
    bool installed_ = false;
    QProcess process_;
};

class ServerRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!MariaDbAvailable()) GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        ASSERT_TRUE(server_.Installed());
        ASSERT_TRUE(server_.Start());
        settings_.driver = QStringLiteral("MariaDB");
        settings_.socket = server_.Socket();
        settings_.user = QStringLiteral("root");
        settings_.database = QStringLiteral("mysql");
        {
            Database admin(settings_);
            ASSERT_TRUE(QSqlQuery(admin.Connection()).exec(QStringLiteral("CREATE DATABASE empresa CHARACTER SET utf8mb4")));
        }
        settings_.database = QStringLiteral("empresa");
        db_ = std::make_unique<Database>(settings_);
        ASSERT_TRUE(db_->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
        db_->MakeCurrent();
    }
    void TearDown() override { db_.reset(); }

    static Level Add(const QString& code) {
        TST = TSTCODES{};
        TST.CODIGO = code;
        TST.NOMBRE = code;
        return Access<TSTCODES>().Insert();
    }
    static Level Find(const QString& code) {
        TST = TSTCODES{};
        TST.CODIGO = code;
        return Access<TSTCODES>().TryFetch(TSTCODES::KEYTST01);
    }
    void Restart() {
        server_.Stop();
        ASSERT_TRUE(server_.Start());
    }

    PrivateServer server_;
    ConnectionSettings settings_;
    std::unique_ptr<Database> db_;
};

TEST_F(ServerRestartTest, TheSessionGoesOnAfterARestartBetweenActions) {
    ASSERT_EQ(Add(QStringLiteral("ANTES")), Level::Benign);
    Restart();
    EXPECT_EQ(Find(QStringLiteral("antes")), Level::Benign) << LastErrorAndReason().toStdString();
    EXPECT_EQ(ErrorCode(), 0);
    EXPECT_EQ(Add(QStringLiteral("DESPUES")), Level::Benign) << LastErrorAndReason().toStdString();
    Restart();
    TST.NOMBRE = "cambiado";
    ASSERT_EQ(Find(QStringLiteral("DESPUES")), Level::Benign);
    Restart();
    TST.NOMBRE = "cambiado";
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Benign) << LastErrorAndReason().toStdString();
    EXPECT_EQ(Access<TSTCODES>().Records(), 2);
}

TEST_F(ServerRestartTest, AWalkReadsOnAcrossARestart) {
    QStringList codes;
    ASSERT_TRUE(db_->Begin());
    for (int i = 0; i < 150; ++i) {
        codes << QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
        ASSERT_EQ(Add(codes.back()), Level::Benign);
    }
    ASSERT_TRUE(db_->Commit());
    QStringList read;
    auto files = Access<TSTCODES>();
    files.Set(TSTCODES::KEYTST01, From::Start);
    for (int i = 0; i < 10 && files.Next() == Level::Benign; ++i) read << TST.CODIGO.Clipped();
    Restart();
    while (files.Next() == Level::Benign) read << TST.CODIGO.Clipped();
    EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
    EXPECT_EQ(read, codes);
}

TEST_F(ServerRestartTest, ALossInsideATransactionIsReportedAndNothingOfItStays) {
    ASSERT_TRUE(db_->Begin());
    ASSERT_EQ(Add(QStringLiteral("EN-CURSO")), Level::Benign);
    Restart();
    EXPECT_NE(Add(QStringLiteral("SEGUNDA")), Level::Benign) << "no reconnection in the middle of a transaction";
    EXPECT_EQ(ErrorCode(), 90);
    EXPECT_TRUE(LastErrorDetail().startsWith(QStringLiteral("No se puede conectar con el servidor de base de datos")))
        << LastErrorDetail().toStdString();
    EXPECT_TRUE(db_->Rollback());
    EXPECT_EQ(Find(QStringLiteral("EN-CURSO")), Level::Notify);
    EXPECT_EQ(ErrorCode(), 35);
    EXPECT_EQ(Access<TSTCODES>().Records(), 0);
}

TEST_F(ServerRestartTest, AServerStillDownIsToldInTheWordsOfTheStartAndTheNextActionFindsItBack) {
    ASSERT_EQ(Add(QStringLiteral("UNO")), Level::Benign);
    server_.Stop();
    EXPECT_EQ(Find(QStringLiteral("UNO")), Level::Fatal);
    EXPECT_EQ(ErrorCode(), 90);
    const QString during = LastErrorDetail();
    Database starting(settings_);
    EXPECT_FALSE(starting.Open({&TSTCODES::Def()}));
    const QString atStart = LastErrorDetail();
    const QString wording = QStringLiteral("No se puede conectar con el servidor de base de datos (");
    EXPECT_TRUE(during.startsWith(wording)) << during.toStdString();
    EXPECT_TRUE(atStart.startsWith(wording)) << atStart.toStdString();

    ASSERT_TRUE(server_.Start());
    EXPECT_EQ(Find(QStringLiteral("UNO")), Level::Benign) << LastErrorAndReason().toStdString();
}

}  // namespace
