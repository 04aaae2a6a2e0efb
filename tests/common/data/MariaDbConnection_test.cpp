// A server that restarts under an open session: the tests' MariaDB server
// is stopped and started again between actions and inside a transaction.
// The script that runs the tests says how (MERIDAN_TEST_MARIADB_SERVER, the
// server's command line, and MERIDAN_TEST_MARIADB_PIDFILE), and runs these
// tests alone, since every other connection to the server ends with it.
#include "common/data/FileManager.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/data/TestTables.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The tests' server, stopped and started the way an administrator does.
class TestServer {
public:
    TestServer()
        : command_(QProcess::splitCommand(qEnvironmentVariable("MERIDAN_TEST_MARIADB_SERVER"))),
          pidFile_(qEnvironmentVariable("MERIDAN_TEST_MARIADB_PIDFILE")) {}

    bool Given() const { return !command_.isEmpty() && !pidFile_.isEmpty(); }

    // Ends the server and waits until it has let go of its files; every
    // connection to it ends.
    bool Stop() {
        bool ok = false;
        const qint64 pid = QString::fromLatin1(Read(pidFile_)).trimmed().toLongLong(&ok);
        if (!ok || ::kill(pid_t(pid), SIGTERM) != 0) return false;
        // The server deletes its pid file last; a process that already ended
        // stays on the process table until the script that started it waits.
        return WaitFor([this] { return !QFile::exists(pidFile_); });
    }
    // Starts it again, apart from this test, and waits until it takes
    // connections. It holds none of the test's output channels, which the
    // test's runner reads to their end.
    bool Start() {
        QProcess server;
        server.setProgram(command_.first());
        server.setArguments(command_.mid(1));
        server.setStandardInputFile(QProcess::nullDevice());
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        if (!server.startDetached()) return false;
        return WaitFor([] { return Reachable(); });
    }
    bool Running() const { return QFile::exists(pidFile_) && Reachable(); }

private:
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    template <typename Condition>
    static bool WaitFor(Condition done) {
        for (int i = 0; i < 1200; ++i) {
            if (done()) return true;
            QThread::msleep(50);
        }
        return false;
    }
    static bool Reachable() {
        ConnectionSettings settings;
        settings.driver = QStringLiteral("MariaDB");
        settings.socket = qEnvironmentVariable("MERIDAN_TEST_MARIADB_SOCKET");
        settings.user = QStringLiteral("root");
        settings.database = QStringLiteral("mysql");
        Database probe(settings);
        return probe.Open({});
    }

    QStringList command_;
    QString pidFile_;
};

class ServerRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!MariaDbAvailable() || !server_.Given())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SERVER and MERIDAN_TEST_MARIADB_PIDFILE are not set";
        company_ = std::make_unique<TestDatabase>(Backend::MariaDB);
        settings_ = company_->Settings();
        db_ = company_->Make();
        ASSERT_TRUE(db_->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
        db_->MakeCurrent();
    }
    // The next tests find the server as they expect it, whatever this one did.
    void TearDown() override {
        db_.reset();
        if (server_.Given() && !server_.Running()) {
            EXPECT_TRUE(server_.Start());
        }
        company_.reset();
    }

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
        ASSERT_TRUE(server_.Stop());
        ASSERT_TRUE(server_.Start());
    }

    TestServer server_;
    std::unique_ptr<TestDatabase> company_;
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
    ASSERT_TRUE(server_.Stop());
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
