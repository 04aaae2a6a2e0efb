// The pointer while the program waits on the company database, as a person
// sees it on the desktop: busy while a save waits for a record another
// program (a process of its own) keeps locked, or while a server keeps
// silent, and the arrow again once the wait is over, whether the other
// program let go or the wait ran out and a message says so.
#include "common/data/Errors.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/OtherProgram.h"
#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"
#include "common/testing/XDesktop.h"
#include "common/ui/Control.h"
#include "tests/common/data/SilentServer.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/ui/ListTestWindows.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

using namespace zonaform;
using XDesktop::Pointer;

// One byte at a time from one process to the other. Each side keeps only
// its own end, so that a side that ends is seen by the other as the end of
// the pipe, never waited on for good.
class OneWay {
public:
    OneWay() {
        if (::pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
    }
    ~OneWay() {
        for (const int end : ends_)
            if (end >= 0) ::close(end);
    }
    // A pipe that takes nothing more is ended.
    void Send() {
        KeepOnly(1);
        if (ends_[1] >= 0 && ::write(ends_[1], "x", 1) != 1) Drop(1);
    }
    // Sends nothing more: the other side reads the end.
    void Finish() {
        Drop(0);
        Drop(1);
    }
    // False at the end of the pipe.
    bool Receive() {
        KeepOnly(0);
        char byte = 0;
        return ends_[0] >= 0 && ::read(ends_[0], &byte, 1) == 1;
    }

private:
    void KeepOnly(int end) { Drop(1 - end); }
    void Drop(int end) {
        if (ends_[end] >= 0) ::close(ends_[end]);
        ends_[end] = -1;
    }
    int ends_[2];
};

// Whether the program has no pointer of its own over its windows.
bool NoOverridingPointer() { return QGuiApplication::overrideCursor() == nullptr; }

// The first pointer `reader` reads that `wanted` accepts, looked at for a
// few seconds; nothing when none came.
std::optional<Pointer> PointerWhen(XDesktop::PointerReader& reader, const std::function<bool(const Pointer&)>& wanted) {
    const QDeadlineTimer patience(5000);
    do {
        const Pointer now = reader.Read();
        if (wanted(now)) return now;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (!patience.hasExpired());
    return std::nullopt;
}

// The pointer over a window as the desktop draws it: the window's arrow,
// and the busy pointer the window shows when asked for Qt's wait pointer.
// The busy one may be animated; its frames share its size and hot spot,
// where the arrow differs.
struct Pointers {
    Pointer arrow;
    Pointer busy;
    bool IsBusy(const Pointer& p) const {
        return p.hotSpot == busy.hotSpot && p.picture.size() == busy.picture.size() && !(p == arrow);
    }
};

std::optional<Pointers> PointersOver(QWidget& window, QPoint spot, XDesktop::PointerReader& reader) {
    XDesktop::MovePointer(spot);
    QCoreApplication::processEvents();
    const auto arrow = PointerWhen(reader, [](const Pointer& p) { return !p.picture.isNull(); });
    if (!arrow) return std::nullopt;
    window.setCursor(Qt::WaitCursor);
    const auto busy = PointerWhen(reader, [&](const Pointer& p) { return p.hotSpot != arrow->hotSpot; });
    window.unsetCursor();
    if (!busy || !PointerWhen(reader, [&](const Pointer& p) { return p == *arrow; })) return std::nullopt;
    return Pointers{*arrow, *busy};
}

// Watches the pointer from a thread of its own while the program's thread
// waits and serves nothing; tells the first time it is the busy one.
class PointerWatch {
public:
    PointerWatch(Pointers pointers, std::function<void()> firstBusy)
        : pointers_(std::move(pointers)), firstBusy_(std::move(firstBusy)), thread_([this] { Watch(); }) {}
    ~PointerWatch() {
        stop_ = true;
        thread_.join();
    }
    bool SawBusy() const { return sawBusy_; }

private:
    void Watch() {
        XDesktop::PointerReader reader;
        while (!stop_) {
            if (!sawBusy_ && pointers_.IsBusy(reader.Read())) {
                sawBusy_ = true;
                firstBusy_();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const Pointers pointers_;
    const std::function<void()> firstBusy_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> sawBusy_ = false;
    std::thread thread_;
};

// What the person saw when the message about the wait came.
class PointerAtMessage final : public MessagePresenter {
public:
    PointerAtMessage(MessageResponder& answers, const std::optional<Pointers>& pointers)
        : answers_(answers), pointers_(pointers) {
        Install(this);
    }
    ~PointerAtMessage() override { Install(&answers_); }
    int Present(const MessageRequest& request) override {
        noOverride = NoOverridingPointer();
        XDesktop::PointerReader reader;
        arrow = pointers_ && PointerWhen(reader, [this](const Pointer& p) { return p == pointers_->arrow; });
        return answers_.Present(request);
    }
    bool noOverride = false;
    bool arrow = false;

private:
    MessageResponder& answers_;
    const std::optional<Pointers>& pointers_;
};

struct WaitCase {
    const char* name;
    Backend backend;
    bool otherLetsGo;   // once the busy pointer shows; otherwise it keeps the record past the wait
    const char* told;   // the runtime's words for the lock, when the wait runs out
};

const WaitCase kCases[] = {
    {"SQLite_TheOtherLetsGo", Backend::SQLite, true, ""},
    {"SQLite_TheWaitRunsOut", Backend::SQLite, false, "El archivo aun esta LOCKeado"},
    {"MariaDB_TheOtherLetsGo", Backend::MariaDB, true, ""},
    {"MariaDB_TheWaitRunsOut", Backend::MariaDB, false, "El registro aun esta HOLDeado"},
};

class WaitPointerOnTheDesktop : public WindowTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    void SetUp() override {
        SkipUnlessOnARealDesktop();
        if (GetParam().backend == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
    }
    void TearDown() override {
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        ZNA = TSTZONAS{};
    }
};

// The pointer goes back where it was, out of the way of the windows of
// the tests that follow.
struct PointerPutBack {
    const QPoint at = QCursor::pos();
    ~PointerPutBack() { XDesktop::MovePointer(at); }
};

// The other program keeps zone A01 locked the way each database locks it
// for a write: the whole file on SQLite, the row on a server.
bool KeepZoneLocked(QSqlQuery& hold, Backend backend) {
    if (backend == Backend::SQLite) return hold.exec(QStringLiteral("BEGIN IMMEDIATE"));
    return hold.exec(QStringLiteral("START TRANSACTION")) &&
           hold.exec(QStringLiteral("SELECT CODIGO FROM TSTZONAS WHERE CODIGO = 'A01' FOR UPDATE")) && hold.next();
}

TEST_P(WaitPointerOnTheDesktop, IsBusyWhileASaveWaitsForALockedRecordAndTheArrowOnceItEnds) {
    const WaitCase& c = GetParam();
    const TestDatabase company(c.backend);
    OneWay locked, letGo;
    // Forked before this process opens the database, as two programs are.
    OtherProgram other([settings = company.Settings(), backend = c.backend, &locked, &letGo] {
        Database db(settings);
        if (!db.Open({&TSTZONAS::Def()})) return false;
        QSqlQuery hold(db.Connection());
        if (!KeepZoneLocked(hold, backend)) return false;
        locked.Send();
        letGo.Receive();
        return hold.exec(QStringLiteral("ROLLBACK"));
    });
    const auto db = company.Make();
    ASSERT_TRUE(db->Open({&TSTZONAS::Def()}));
    db->MakeCurrent();
    ASSERT_EQ(AddZone("A01", "Occidente", "Zulia", 1), Level::Benign);
    ASSERT_TRUE(other.Start());
    ASSERT_TRUE(locked.Receive()) << "the other program could not lock the zone";

    const PointerPutBack putBack;
    XDesktop::PointerReader reader;
    std::optional<Pointers> pointers;
    std::optional<PointerWatch> watch;
    PointerAtMessage atMessage(messages, pointers);
    bool arrowAfterMessage = false;
    Script& script = user.When("Zonas_Frm")
                         .Do([&](WindowManager& w) {
                             // Over a prompt, where the window's own pointer is the arrow.
                             const QWidget* prompt = w.Window().Find(FEQ_NOMBRE - 1)->Widget();
                             pointers = PointersOver(w.Window(), prompt->mapToGlobal(prompt->rect().center()), reader);
                             ASSERT_TRUE(pointers) << "the desktop showed no pointer over the window";
                             watch.emplace(*pointers, [&] {
                                 if (c.otherLetsGo) letGo.Send();
                             });
                         })
                         .Type(FEQ_NOMBRE, "Occidente Norte")
                         .Press(FEQ_OK);
    if (!c.otherLetsGo)
        script
            .Do([&](WindowManager&) {
                arrowAfterMessage = NoOverridingPointer() && pointers &&
                                    PointerWhen(reader, [&](const Pointer& p) { return p == pointers->arrow; });
            })
            .Press(FEQ_CANCEL);
    ZNA.CODIGO = QStringLiteral("A01");
    ASSERT_EQ(Access<TSTZONAS>().Fetch(TSTZONAS::KEYZON01), Level::Benign);
    GLOBALREQUEST = ChangeRecord;
    ZonaForm().Run();
    const bool sawBusy = watch && watch->SawBusy();
    watch.reset();
    letGo.Finish();
    EXPECT_TRUE(other.Wait()) << "the other program could not keep the zone locked";

    EXPECT_TRUE(sawBusy) << "the pointer stayed as it was while the save waited";
    EXPECT_TRUE(NoOverridingPointer()) << "the busy pointer stayed after the wait";
    TSTZONAS stored;
    stored.CODIGO = QStringLiteral("A01");
    ASSERT_EQ(Access(stored).Fetch(TSTZONAS::KEYZON01), Level::Benign);
    if (c.otherLetsGo) {
        EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
        EXPECT_EQ(stored.NOMBRE.Str(), QStringLiteral("Occidente Norte"));
        EXPECT_TRUE(messages.Messages().empty());
        return;
    }
    EXPECT_EQ(stored.NOMBRE.Str(), QStringLiteral("Occidente"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.contains(QString::fromUtf8(c.told)))
        << messages.Messages()[0].text.toStdString();
    EXPECT_TRUE(atMessage.noOverride) << "the message came under the busy pointer";
    EXPECT_TRUE(atMessage.arrow) << "the desktop drew the busy pointer over the message";
    EXPECT_TRUE(arrowAfterMessage) << "the busy pointer came back after the message";
}

INSTANTIATE_TEST_SUITE_P(Databases, WaitPointerOnTheDesktop, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SilentServerWaitOnTheDesktop : public WindowTest {
protected:
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

// A server that took the connection and never answers keeps the program
// waiting until the connection's timeout runs out: the pointer is busy
// meanwhile and the arrow again once the program knows it failed.
TEST_F(SilentServerWaitOnTheDesktop, IsBusyUntilTheWaitForAnAnswerRunsOut) {
    const SilentServer server;
    ASSERT_GT(server.Port(), 0);
    const ConnectionSettings settings = server.Settings();
    const PointerPutBack putBack;
    XDesktop::PointerReader reader;
    bool opened = true;
    bool sawBusy = false;
    bool arrowAfter = false;
    user.When("Prueba")
        .Do([&](WindowManager& w) {
            QWidget& window = w.Window();
            const auto pointers = PointersOver(window, window.mapToGlobal(window.rect().center()), reader);
            ASSERT_TRUE(pointers) << "the desktop showed no pointer over the window";
            {
                const PointerWatch watch(*pointers, [] {});
                opened = Database(settings).Open({&TSTZONAS::Def()});
                sawBusy = watch.SawBusy();
            }
            arrowAfter = NoOverridingPointer() &&
                         PointerWhen(reader, [&](const Pointer& p) { return p == pointers->arrow; });
        })
        .Close();
    TestWindow().Run();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(LastErrorDetail().startsWith(QStringLiteral("El servidor de base de datos no respondió")))
        << LastErrorDetail().toStdString();
    EXPECT_TRUE(sawBusy) << "the pointer stayed as it was while the program waited";
    EXPECT_TRUE(arrowAfter) << "the busy pointer stayed after the wait";
}

}  // namespace
