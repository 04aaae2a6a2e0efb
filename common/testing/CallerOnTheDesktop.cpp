/*
 * Opens a window under test over a plain caller window, clicks the caller on the X display and
 * checks which of the two ends up on top. Both scripts are registered with the ScriptedUser before
 * the caller runs. The caller's script then opens the case's window from within its own step, and
 * the second script acts on that window.
 */
#include "common/testing/CallerOnTheDesktop.h"

#include "common/testing/OnTheDesktop.h"
#include "common/testing/ScriptedUser.h"
#include "common/testing/XDesktop.h"
#include "common/ui/WindowManager.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString kCaller = QStringLiteral("Ventana que llama");

class CallerWindow final : public WindowManager {
public:
    explicit CallerWindow(QString name) : name_(std::move(name)) {}

private:
    Level Init() override {
        SetProcedureName(name_);
        // A level other than Benign from the base Init ends this one before the title and size are
        // set.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Window().SetTitle(name_);
        Window().resize(1100, 640);
        return Level::Benign;
    }

    QString name_;
};

}  // namespace

void RunCaller(const QString& name) { CallerWindow(name).Run(); }

void ExpectAboveItsCallerWhenClicked(const QWidget& open, const QWidget& caller) {
    EXPECT_EQ(XDesktop::TransientFor(open), XDesktop::XWindow(caller))
        << "the window is owned by the window that opened it (WM_TRANSIENT_FOR)";
    // The assertion leaves this function when the click fails, since the stacking checked below
    // would then prove nothing.
    ASSERT_TRUE(XDesktop::Click(XDesktop::UncoveredPoint(caller, open))) << "the click never reached the program";
    EXPECT_TRUE(XDesktop::StackedAbove(open, caller)) << "a click on the caller brought it over the open window";
    // A window that blocks its caller keeps the keyboard.
    if (open.isModal()) {
        // The window manager moves the focus asynchronously, so this waits for the active state
        // instead of reading it once.
        EXPECT_TRUE(QTest::qWaitFor([&open] { return open.isActiveWindow(); }))
            << "a click on the caller took the keyboard from the open window";
    }
}

void OpenOverACallerAndClickIt(ScriptedUser& user, const DesktopCase& c) {
    // Set by the first script before it calls c.open(), and read by the second through its
    // reference capture. Both scripts run inside RunCaller, while this local is still alive.
    const QWidget* caller = nullptr;
    user.When(kCaller)
        .WaitActive()
        .Do([&caller, &c](WindowManager& w) {
            caller = &w.Window();
            c.open();
        })
        .Close();
    user.When(QString::fromLatin1(c.window))
        .WaitActive()
        .Do([&caller](WindowManager& w) { ExpectAboveItsCallerWhenClicked(w.Window(), *caller); })
        .Click(c.button);
    RunCaller(kCaller);
    EXPECT_EQ(user.OpenedWindows(), (QStringList{kCaller, QString::fromLatin1(c.window)}));
}

void PrintTo(const DesktopCase& c, std::ostream* out) { *out << c.window; }
