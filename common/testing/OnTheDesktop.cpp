#include "common/testing/OnTheDesktop.h"

#include "common/testing/ScriptedUser.h"
#include "common/ui/WindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

void OpenTypeAndClose(ScriptedUser& user, const DesktopCase& c, Way way, const QString& program) {
    Script& s = user.When(QString::fromLatin1(c.window)).WaitActive().Do([](WindowManager& w) {
        // The whole window, title bar included, on the screen: a title bar
        // above its top cannot be taken to move the window.
        const QRect frame = w.Window().frameGeometry();
        const QRect area = w.Window().screen()->availableGeometry();
        EXPECT_TRUE(area.contains(frame)) << "the window's frame " << frame.x() << "," << frame.y() << " "
                                          << frame.width() << "x" << frame.height() << " lies outside the screen";
        EXPECT_GT(frame.height(), w.Window().height()) << "the window manager framed it";
    });
    if (c.field != 0) {
        const QString keys = QString::fromUtf8(c.typed);
        // An Enter after the keys is no part of the entry: it takes the
        // person on to the next field.
        const QString typed = keys.endsWith(QLatin1Char('\n')) ? keys.chopped(1) : keys;
        const int field = c.field;
        // Reached as by the keyboard, the entry takes the keys over what it held.
        s.Type(field, keys).Do([field, typed](WindowManager& w) {
            EXPECT_EQ(w.Window().TextOf(field).trimmed(), typed) << "the keys typed reached the window";
        });
    }
    // The desktop as the person sees it then: which window is on top, where,
    // and where the focus is.
    if (way == Way::Button) {
        s.ScreenPicture(QStringLiteral("escritorio_%1_%2").arg(program, QString::fromLatin1(c.window)));
        s.Click(c.button);
    } else {
        s.Key(Qt::Key_Escape);
    }
    c.open();
    EXPECT_EQ(user.OpenedWindows(), QStringList{QString::fromLatin1(c.window)});
    EXPECT_EQ(WindowManager::Top(), nullptr) << "the window closed";
}

std::string DesktopCaseName(const DesktopCase& c, Way way) {
    return std::string(c.window) + (way == Way::Button ? "_ByItsButton" : "_ByEsc");
}

void SkipUnlessOnARealDesktop() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "runs on a real X display with a window manager (scripts/test starts one)";
}
