// A server that restarts or stops answering under an open session: the
// tests' MariaDB server is stopped and started again between actions and
// inside a transaction, and paused (as a machine that hangs) under an
// action and under a form. The script that runs the tests says how
// (MERIDAN_TEST_MARIADB_SERVER, the server's command line, and
// MERIDAN_TEST_MARIADB_PIDFILE), and runs these tests alone, since every
// other connection to the server ends or waits with it. A lock another
// station holds, told apart from a silent server, and a walk whose own
// connection the server kills need no such care.
#include "common/data/FileManager.h"
#include "common/testing/WindowTest.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/data/TestTables.h"
#include "tests/common/ui/ListTestWindows.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QThread>
#include <condition_variable>
#include <csignal>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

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
    // Stops or lets go on the server's process where it stands, as a
    // machine that hangs and comes back: its connections stay open, and
    // nothing answers on them meanwhile.
    bool Pause() const { return Signal(SIGSTOP); }
    bool Resume() const { return Signal(SIGCONT); }

private:
    bool Signal(int signal) const {
        bool ok = false;
        const qint64 pid = QString::fromLatin1(Read(pidFile_)).trimmed().toLongLong(&ok);
        return ok && ::kill(pid_t(pid), signal) == 0;
    }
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

// The server paused for the life of this object, and at most for `longest`
// seconds: an action that waits on it longer finds it answering again, and
// the test sees that it waited. Whatever the test's outcome, the server is
// let go on when the object ends.
class PausedServer {
public:
    PausedServer(const TestServer& server, int longest) : server_(server) {
        paused_ = server_.Pause();
        resumer_ = std::thread([this, longest] {
            std::unique_lock lock(mutex_);
            ended_.wait_for(lock, std::chrono::seconds(longest), [this] { return ending_; });
            server_.Resume();
        });
    }
    ~PausedServer() {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        ended_.notify_one();
        resumer_.join();
    }
    bool Paused() const { return paused_; }

private:
    const TestServer& server_;
    bool paused_ = false;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::thread resumer_;
};

// Long enough that no wait of the data layer, whatever the machine's load,
// comes near it, and short of the 60 seconds a read once waited.
constexpr int kPausedAtMost = 40;
// A short wait, so that the tests of a silent server go quickly.
constexpr int kShortWait = 2;

class ServerRestartTest : public WindowTest {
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
    // The company database again, current, waiting `seconds` on the server.
    void WaitOnTheServer(int seconds) {
        settings_.timeout = seconds;
        db_ = std::make_unique<Database>(settings_);
        ASSERT_TRUE(db_->Open({&TSTCODES::Def(), &TSTZONAS::Def()})) << LastErrorDetail().toStdString();
        db_->MakeCurrent();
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

// A server that stops answering is given up after the start's own wait:
// each action is told so, in the words the start uses, before the server
// comes back; the first action after it answers again goes on.
TEST_F(ServerRestartTest, APausedServerIsToldAfterTheStartsWaitInItsWordsAndFoundBackWhenItAnswers) {
    WaitOnTheServer(kShortWait);
    ASSERT_EQ(Add(QStringLiteral("UNO")), Level::Benign);
    const QString wording = QStringLiteral("El servidor de base de datos no respondió (");
    {
        const PausedServer paused(server_, kPausedAtMost);
        ASSERT_TRUE(paused.Paused());
        EXPECT_EQ(Find(QStringLiteral("UNO")), Level::Fatal) << "the action waited until the server answered";
        EXPECT_EQ(ErrorCode(), 90);
        EXPECT_TRUE(DatabaseUnreachable());
        const QString during = LastErrorText();
        EXPECT_NE(Add(QStringLiteral("DOS")), Level::Benign) << "the action waited until the server answered";
        const QString again = LastErrorText();
        Database starting(settings_);
        EXPECT_FALSE(starting.Open({&TSTCODES::Def()}));
        const QString atStart = LastErrorText();
        for (const QString& told : {during, again, atStart})
            EXPECT_TRUE(told.startsWith(QStringLiteral("FileDriver: Error|") + wording)) << told.toStdString();
    }
    EXPECT_EQ(Find(QStringLiteral("UNO")), Level::Benign) << LastErrorAndReason().toStdString();
    EXPECT_EQ(Add(QStringLiteral("DOS")), Level::Benign) << LastErrorAndReason().toStdString();
}

// A record form saved while the server is silent tells the user so and
// stays open with what was typed, which the next Aceptar saves once the
// server answers.
TEST_F(ServerRestartTest, AFormSavedWhileTheServerIsSilentKeepsWhatWasTypedUntilItAnswers) {
    using namespace zonaform;
    WaitOnTheServer(kShortWait);
    std::optional<PausedServer> paused;
    ZNA = TSTZONAS{};
    ZonaForm form;
    const auto typed = [](WindowManager& w, int feq) {
        return qobject_cast<QLineEdit*>(w.Window().Find(feq)->Widget())->text();
    };
    user.When("Zonas_Frm")
        .Type(FEQ_CODIGO, "N01")
        .Type(FEQ_NOMBRE, "Nororiente")
        .Do([&](WindowManager&) {
            paused.emplace(server_, kPausedAtMost);
            ASSERT_TRUE(paused->Paused());
        })
        .Press(FEQ_OK)
        .Do([&](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u) << "the save waited until the server answered";
            const ShownMessage& told = messages.Messages().front();
            EXPECT_EQ(told.caption, QStringLiteral("Mensaje de Error"));
            EXPECT_TRUE(told.text.contains(QStringLiteral("|El servidor de base de datos no respondió (")))
                << told.text.toStdString();
            EXPECT_EQ(typed(w, FEQ_CODIGO), QStringLiteral("N01"));
            EXPECT_EQ(typed(w, FEQ_NOMBRE), QStringLiteral("Nororiente"));
            paused.reset();
        })
        .Press(FEQ_OK);
    GLOBALREQUEST = InsertRecord;
    form.Run();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    paused.reset();
    TSTZONAS stored;
    stored.CODIGO = QStringLiteral("N01");
    ASSERT_EQ(Access(stored).Fetch(TSTZONAS::KEYZON01), Level::Benign) << LastErrorAndReason().toStdString();
    EXPECT_EQ(stored.NOMBRE.Clipped(), QStringLiteral("Nororiente"));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    ZNA = TSTZONAS{};
}

// A walk whose stream the server cuts between two rows (its connection
// killed from another, as an administrator or a watchdog does, while the
// server is still sending): the walk reads on from the last row it gave,
// every row once and in key order. The rows are many and wide, so that
// the server is still sending when the cut comes.
TEST(ServerWalk, AStreamTheServerCutsBetweenTwoRowsReadsOnFromItsLastRow) {
    if (!MariaDbAvailable()) GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
    const TestDatabase company(Backend::MariaDB);
    Database db(company.Settings());
    ASSERT_TRUE(db.Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    constexpr int kRows = 40000;
    const auto codeOf = [](int i) { return QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')); };
    TSTCODES row;
    ASSERT_TRUE(db.Begin());
    for (int i = 0; i < kRows; ++i) {
        row.CODIGO = codeOf(i);
        row.NOMBRE = codeOf(i).repeated(7);
        ASSERT_EQ(Access(row, &db).Insert(), Level::Benign) << LastErrorAndReason().toStdString();
    }
    ASSERT_TRUE(db.Commit()) << LastErrorAndReason().toStdString();

    Database administrator(company.Settings());
    QSqlQuery admin(administrator.Connection());
    QStringList read;
    auto files = Access(row, &db);
    files.Set(TSTCODES::KEYTST01, From::Start);
    while (files.Next() == Level::Benign) {
        read << row.CODIGO.Clipped();
        if (read.size() != 10) continue;
        // The walk's connection is the one still sending its rows.
        ASSERT_TRUE(admin.exec(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                                              "AND ID <> CONNECTION_ID() AND INFO LIKE 'SELECT%TSTCODES%'")))
            << admin.lastError().text().toStdString();
        ASSERT_TRUE(admin.next()) << "the walk's stream had already ended";
        const qlonglong walk = admin.value(0).toLongLong();
        ASSERT_FALSE(admin.next());
        ASSERT_TRUE(admin.exec(QStringLiteral("KILL CONNECTION %1").arg(walk))) << admin.lastError().text().toStdString();
    }
    EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
    ASSERT_EQ(read.size(), kRows);
    for (int i = 0; i < kRows; ++i) ASSERT_EQ(read[i], codeOf(i)) << "row " << i;
}

// A lock another station holds is told as a held record, before the
// connection's wait for an answer ends and takes the server for silent.
TEST(ServerLock, AWriteThatWaitsOnAnotherStationsLockIsToldTheRecordIsHeld) {
    if (!MariaDbAvailable()) GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
    const TestDatabase company(Backend::MariaDB);
    ConnectionSettings settings = company.Settings();
    settings.timeout = kShortWait;
    Database db(settings);
    ASSERT_TRUE(db.Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    TSTCODES row;
    row.CODIGO = QStringLiteral("UNO");
    ASSERT_EQ(Access(row, &db).Insert(), Level::Benign);
    ASSERT_EQ(Access(row, &db).Fetch(TSTCODES::KEYTST01), Level::Benign);
    Database station(settings);
    QSqlDatabase other = station.Connection();
    ASSERT_TRUE(other.transaction());
    QSqlQuery hold(other);
    ASSERT_TRUE(hold.exec(QStringLiteral("UPDATE TSTCODES SET GRUPO = 7 WHERE CODIGO = 'UNO'")))
        << hold.lastError().text().toStdString();
    row.NOMBRE = QStringLiteral("cambiado");
    EXPECT_EQ(Access(row, &db).Update(), Level::Notify);
    EXPECT_EQ(ErrorCode(), 43) << LastErrorAndReason().toStdString();
    EXPECT_FALSE(DatabaseUnreachable());
    other.rollback();
    EXPECT_EQ(Access(row, &db).Update(), Level::Benign) << LastErrorAndReason().toStdString();
}

}  // namespace
