// A server that restarts or stops answering under an open session: the
// tests' MariaDB server is stopped and started again between actions and
// inside a transaction, and paused (as a machine that hangs) under an
// action, under a form, and the moment a write or its confirmation is on
// its way to it. The script that runs the tests says how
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

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <thread>

namespace {

// What this process sends its servers passes through `watchSent`, when
// set, before it leaves: a test sees a command on its way and can stop
// the server before the command reaches it.
std::mutex watchMutex;
std::function<void(QByteArrayView)> watchSent;
std::atomic<bool> watching{false};

void Watch(std::function<void(QByteArrayView)> watch) {
    std::lock_guard lock(watchMutex);
    watchSent = std::move(watch);
    watching = bool(watchSent);
}

void Sending(const void* bytes, size_t length) {
    std::lock_guard lock(watchMutex);
    if (watchSent) watchSent(QByteArrayView(static_cast<const char*>(bytes), qsizetype(length)));
}

}  // namespace

// The client library sends every command through send(): a test program
// that links this file sends through this one (the program's definitions
// come first), which lets the watch see each command.
extern "C" ssize_t send(int socket, const void* bytes, size_t length, int flags) {
    static const auto library = reinterpret_cast<ssize_t (*)(int, const void*, size_t, int)>(::dlsym(RTLD_NEXT, "send"));
    if (watching.load()) Sending(bytes, length);
    return library(socket, bytes, length, flags);
}

namespace {

template <typename Condition>
bool WaitFor(Condition done) {
    for (int i = 0; i < 1200; ++i) {
        if (done()) return true;
        QThread::msleep(50);
    }
    return false;
}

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
    // nothing answers on them meanwhile. The system stops a process's
    // threads one after another, after the signal is sent: a pause waits
    // until every one stands still, so that nothing sent afterwards is
    // served before the server runs again, however loaded the machine.
    bool Pause() const { return Signal(SIGSTOP) && WaitFor([this] { return Stopped(); }); }
    bool Resume() const { return Signal(SIGCONT); }

private:
    qint64 Pid() const { return QString::fromLatin1(Read(pidFile_)).trimmed().toLongLong(); }
    bool Signal(int signal) const {
        const qint64 pid = Pid();
        return pid > 0 && ::kill(pid_t(pid), signal) == 0;
    }
    // Whether every thread of the server is stopped: its state, the field
    // after the name in brackets, reads T.
    bool Stopped() const {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(Pid());
        const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return !threads.isEmpty() && std::all_of(threads.begin(), threads.end(), [&](const QString& thread) {
            const QByteArray stat = Read(tasks + QLatin1Char('/') + thread + QStringLiteral("/stat"));
            return stat.mid(stat.lastIndexOf(')') + 2, 1) == "T";
        });
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// Commands of the client's protocol, told by the byte that follows a
// packet's four-byte header.
constexpr char kQueryCommand = 3;      // a statement's text, as COMMIT
constexpr char kExecuteCommand = 23;   // a run of a prepared statement

// The server paused the moment this process sends it the first command of
// `kind` whose text begins with `text`, as a machine that hangs once the
// command is on its way: the command waits in the server's socket, and
// whatever the server does with it, it does when it runs again. Paused
// until Resume or the end of this object, and kPausedAtMost seconds at most.
class PausedAtCommand {
public:
    PausedAtCommand(const TestServer& server, char kind, QByteArray text = {}) {
        Watch([this, &server, kind, text](QByteArrayView packet) {
            if (paused_ || packet.size() <= 4 || packet[4] != kind || !packet.sliced(5).startsWith(text)) return;
            paused_.emplace(server, kPausedAtMost);
        });
    }
    ~PausedAtCommand() { Watch({}); }

    bool Paused() const { return paused_ && paused_->Paused(); }
    void Resume() {
        Watch({});
        paused_.reset();
    }

private:
    std::optional<PausedServer> paused_;
};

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
    // A company database of its own, empty, current, waiting `seconds` on the server.
    void NewCompany(int seconds) {
        db_.reset();
        company_ = std::make_unique<TestDatabase>(Backend::MariaDB);
        settings_ = company_->Settings();
        WaitOnTheServer(seconds);
    }
    // Once the server answers again, waits until it has ended the sessions
    // the data layer gave up on, having done whatever it still had to do
    // on them.
    void WaitUntilTheAbandonedSessionsEnd() {
        ASSERT_TRUE(server_.Running());
        Database other(settings_);
        QSqlQuery sessions(other.Connection());
        EXPECT_TRUE(WaitFor([&] {
            return sessions.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                "WHERE DB = DATABASE() AND ID <> CONNECTION_ID()")) &&
                   sessions.next() && sessions.value(0).toInt() == 0;
        })) << sessions.lastError().text().toStdString();
    }
    // The rows of TSTCODES as another program reads them: code and name, in code order.
    QStringList Stored() {
        Database other(settings_);
        QSqlQuery rows(other.Connection());
        EXPECT_TRUE(rows.exec(QStringLiteral("SELECT CODIGO, NOMBRE FROM TSTCODES ORDER BY CODIGO")))
            << rows.lastError().text().toStdString();
        QStringList stored;
        while (rows.next()) stored << rows.value(0).toString() + QLatin1Char(' ') + rows.value(1).toString();
        return stored;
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

// A transaction whose connection the server ended before its COMMIT (a
// restart) is known to be undone: the user is told it was lost, not that
// it may have been kept.
TEST_F(ServerRestartTest, ACommitAfterARestartTellsTheTransactionWasLost) {
    ASSERT_TRUE(db_->Begin());
    ASSERT_EQ(Add(QStringLiteral("EN-CURSO")), Level::Benign);
    Restart();
    EXPECT_FALSE(db_->Commit());
    EXPECT_EQ(ErrorCode(), 90);
    EXPECT_TRUE(DatabaseUnreachable());
    EXPECT_EQ(LastErrorDetail(), QStringLiteral("No se puede conectar con el servidor de base de datos "
                                                "(la conexión se perdió durante la transacción)"));
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Find(QStringLiteral("EN-CURSO")), Level::Notify);
    EXPECT_EQ(ErrorCode(), 35);
    TST = TSTCODES{};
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

// A write that reaches the server just as it stops answering (a machine
// that hangs with the write on its way) is told as failed, and the server
// does not keep it when it runs again: the user, told that it failed,
// finds the data as it stood and the same write done again goes through.
TEST_F(ServerRestartTest, AWriteTheServerGoesSilentOnIsNotKeptWhenItAnswersAgain) {
    struct Case {
        const char* name;
        std::function<void()> read;     // before the server goes silent
        std::function<Level()> write;   // the write it goes silent on, and its second try
        QStringList written;
    };
    TSTCODES asRead;
    const auto readUno = [&asRead] {
        ASSERT_EQ(Find(QStringLiteral("UNO")), Level::Benign);
        asRead = TST;
        TST.NOMBRE = QStringLiteral("cambiado");
    };
    const std::vector<Case> cases = {
        {"insert",
         [] {
             TST = TSTCODES{};
             TST.CODIGO = QStringLiteral("DOS");
             TST.NOMBRE = QStringLiteral("nuevo");
         },
         [] { return Access<TSTCODES>().TryInsert(); }, {"DOS nuevo", "UNO UNO"}},
        {"checked update", readUno, [] { return Access<TSTCODES>().TryUpdate(); }, {"UNO cambiado"}},
        {"update of the edited fields", readUno, [&asRead] { return Access<TSTCODES>().TryUpdateChanged(asRead); },
         {"UNO cambiado"}},
        {"delete", readUno, [] { return Access<TSTCODES>().TryDelete(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewCompany(kShortWait);
        ASSERT_EQ(Add(QStringLiteral("UNO")), Level::Benign) << LastErrorAndReason().toStdString();
        c.read();
        {
            PausedAtCommand paused(server_, kExecuteCommand);
            EXPECT_NE(c.write(), Level::Benign) << "the write waited until the server answered";
            EXPECT_TRUE(paused.Paused()) << "the write never reached the server";
            EXPECT_EQ(ErrorCode(), 90);
            EXPECT_TRUE(DatabaseUnreachable());
        }
        WaitUntilTheAbandonedSessionsEnd();
        EXPECT_EQ(Stored(), QStringList{QStringLiteral("UNO UNO")}) << "a write told as failed was kept";
        EXPECT_EQ(c.write(), Level::Benign) << LastErrorAndReason().toStdString();
        EXPECT_EQ(Stored(), c.written);
    }
    TST = TSTCODES{};
}

// A confirmation the server never answers leaves the outcome unknown: the
// server may have kept what was written before it stopped answering. The
// user is told that, not that the write failed.
TEST_F(ServerRestartTest, AWriteWhoseConfirmationGoesUnansweredIsToldItMayHaveBeenKept) {
    struct Case {
        const char* name;
        std::function<bool()> write;
    };
    const std::vector<Case> cases = {
        {"a write on its own", [] { return Add(QStringLiteral("DOS")) == Level::Benign; }},
        {"a transaction", [this] { return db_->Begin() && Add(QStringLiteral("DOS")) == Level::Benign && db_->Commit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewCompany(kShortWait);
        {
            PausedAtCommand paused(server_, kQueryCommand, "COMMIT");
            EXPECT_FALSE(c.write()) << "the write waited until the server answered";
            EXPECT_TRUE(paused.Paused()) << "no confirmation reached the server";
            EXPECT_EQ(ErrorCode(), 90);
            EXPECT_TRUE(DatabaseUnreachable());
            const QString told = LastErrorText();
            EXPECT_TRUE(told.startsWith(QStringLiteral(
                "FileDriver: Error|El servidor de base de datos no respondió al confirmar la grabación (")))
                << told.toStdString();
            EXPECT_TRUE(told.endsWith(
                QStringLiteral("): puede que se haya hecho; compruébelo cuando el servidor vuelva a responder")))
                << told.toStdString();
        }
        EXPECT_FALSE(db_->InTransaction());
        WaitUntilTheAbandonedSessionsEnd();
        EXPECT_EQ(Stored(), QStringList{QStringLiteral("DOS DOS")}) << "the server kept it, as the user was told it may";
    }
    TST = TSTCODES{};
}

// A record form saved while the server is silent (it stops answering once
// the record is on its way) tells the user so and stays open with what was
// typed; the server does not keep the record behind the user's back, so
// the next Aceptar, once the server answers, saves it.
TEST_F(ServerRestartTest, AFormSavedWhileTheServerIsSilentKeepsWhatWasTypedUntilItAnswers) {
    using namespace zonaform;
    WaitOnTheServer(kShortWait);
    std::optional<PausedAtCommand> paused;
    ZNA = TSTZONAS{};
    ZonaForm form;
    const auto typed = [](WindowManager& w, int feq) {
        return qobject_cast<QLineEdit*>(w.Window().Find(feq)->Widget())->text();
    };
    user.When("Zonas_Frm")
        .Type(FEQ_CODIGO, "N01")
        .Type(FEQ_NOMBRE, "Nororiente")
        .Do([&](WindowManager&) { paused.emplace(server_, kExecuteCommand); })
        .Press(FEQ_OK)
        .Do([&](WindowManager& w) {
            ASSERT_TRUE(paused->Paused()) << "the record never reached the server";
            ASSERT_EQ(messages.Messages().size(), 1u) << "the save waited until the server answered";
            const ShownMessage& told = messages.Messages().front();
            EXPECT_EQ(told.caption, QStringLiteral("Mensaje de Error"));
            EXPECT_TRUE(told.text.contains(QStringLiteral("|El servidor de base de datos no respondió (")))
                << told.text.toStdString();
            EXPECT_EQ(typed(w, FEQ_CODIGO), QStringLiteral("N01"));
            EXPECT_EQ(typed(w, FEQ_NOMBRE), QStringLiteral("Nororiente"));
            paused->Resume();
            WaitUntilTheAbandonedSessionsEnd();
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
