#include "common/testing/OnTheDesktop.h"

#include "common/testing/ScriptedUser.h"
#include "common/ui/WindowManager.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

void OpenTypeAndClose(ScriptedUser& user, const DesktopCase& c, Way way) {
    Script& s = user.When(QString::fromLatin1(c.window)).WaitActive();
    if (c.field != 0) {
        const QString typed = QString::fromUtf8(c.typed);
        const int field = c.field;
        // Over what the entry held, as a person selects it all first.
        s.Focus(field).Key(QKeyCombination(Qt::ControlModifier, Qt::Key_A)).TypeKeys(typed).Do([field, typed](WindowManager& w) {
            EXPECT_EQ(w.Window().TextOf(field).trimmed(), typed) << "the keys typed reached the window";
        });
    }
    // The desktop as the person sees it then: which window is on top, where,
    // and where the focus is.
    if (way == Way::Button) {
        s.ScreenPicture(QStringLiteral("escritorio_") + QString::fromLatin1(c.window));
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
