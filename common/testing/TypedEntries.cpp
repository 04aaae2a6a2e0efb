#include "common/testing/TypedEntries.h"

#include "common/globals.h"
#include "common/testing/ScriptedUser.h"
#include "common/ui/WindowManager.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// What Tab stops at, as Qt's own focus chain decides it.
bool TabStopsAt(const QWidget* widget, const QWidget* window) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() &&
           widget->isVisibleTo(window) && widget->isEnabled() && widget->window() == window;
}

// The control the person is on when Tab brings them to `entry`.
QWidget* ControlBefore(QWidget* entry) {
    for (QWidget* w = entry->previousInFocusChain(); w && w != entry; w = w->previousInFocusChain())
        if (TabStopsAt(w, entry->window())) return w;
    return nullptr;
}

// Enter on a button presses it, on a list opens its row, in a text box
// starts a new line: none of them moves on.
bool EnterActsOn(const QWidget* control) {
    const bool button = qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QCheckBox*>(control) &&
                        !qobject_cast<const QRadioButton*>(control);
    return button || qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QPlainTextEdit*>(control);
}

QWidget* EntryWidget(WindowManager& window, int feq) {
    Control* control = window.Window().Find(feq);
    EXPECT_NE(control, nullptr) << "no control " << feq;
    return control ? control->Widget() : nullptr;
}

// The person stands on the control before the entry: the entry typed just
// before it, most often.
void StandBefore(WindowManager& window, int feq) {
    QWidget* entry = EntryWidget(window, feq);
    QWidget* before = entry ? ControlBefore(entry) : nullptr;
    if (!before) ADD_FAILURE() << "nothing comes before control " << feq << " in the keyboard's order";
    else if (!before->hasFocus()) before->setFocus(Qt::TabFocusReason);
}

// A page of a sheet is turned to as its tab is clicked, a panel by the
// button that shows it; an entry in sight needs neither.
void TurnTo(WindowManager& window, int page, int feq) {
    QWidget* entry = EntryWidget(window, feq);
    Control* control = window.Window().Find(page);
    if (!entry || entry->isVisible() || !control) return;
    if (control->Kind() == ControlKind::Tab) control->Select();
    else if (auto* button = qobject_cast<QAbstractButton*>(control->Widget())) button->click();
}

void ExpectTabSkips(WindowManager& window, int feq) {
    if (QWidget* entry = EntryWidget(window, feq))
        EXPECT_FALSE(TabStopsAt(entry, &window.Window())) << "Tab skips control " << feq;
}

void MoveOn(WindowManager& window, Reach how) {
    const QWidget* at = QApplication::focusWidget();
    const Qt::Key key = how == Reach::ByEnter && at && !EnterActsOn(at) ? Qt::Key_Return : Qt::Key_Tab;
    if (QWindow* handle = window.Window().windowHandle()) QTest::keyClick(handle, key);
}

void Fill(Script& s, const TypedEntry& e, Reach how) {
    if (e.page != 0) s.Do([&e](WindowManager& w) { TurnTo(w, e.page, e.feq); });
    switch (e.arrive) {
    case Arrive::ByKey:
        // Again once the window has answered the leaving of the entry before,
        // should that answer have sent the focus elsewhere (a calendar
        // redrawn for the month typed focuses its day).
        s.Do([&e](WindowManager& w) { StandBefore(w, e.feq); });
        s.Do([&e](WindowManager& w) { StandBefore(w, e.feq); });
        s.Do([how](WindowManager& w) { MoveOn(w, how); });
        break;
    case Arrive::ByClick:
        s.Do([&e](WindowManager& w) { ExpectTabSkips(w, e.feq); });
        s.Click(e.feq);
        break;
    case Arrive::AtOpening: break;
    }
    s.Do([&e](WindowManager& w) { EXPECT_TRUE(w.Window().HasFocus(e.feq)) << "control " << e.feq << " reached"; });
    s.TypeKeys(e.typed);
    s.Do([&e](WindowManager& w) {
        const QString holds = e.holds.isEmpty() ? e.typed : e.holds;
        EXPECT_EQ(w.Window().TextOf(e.feq).toStdString(), holds.toStdString())
            << "control " << e.feq << " holds what was typed";
    });
}

}  // namespace

void TypeEveryEntry(ScriptedUser& user, const EntryWindow& w, Reach how) {
    SCOPED_TRACE(EntryCaseName(w, how));
    const int enter = GLO::ENTER;
    GLO::ENTER = how == Reach::ByEnter ? 1 : 0;
    Script& s = user.When(QString::fromLatin1(w.window)).WaitActive();
    if (w.prepare) w.prepare(s);
    if (w.others) w.others(user);
    for (const TypedEntry& e : w.entries) Fill(s, e, how);
    s.Press(w.save);
    w.open();
    GLO::ENTER = enter;
    if (!w.openAgain) return;
    Script& again = user.When(QString::fromLatin1(w.window)).WaitActive().Do([&w](WindowManager& window) {
        for (const TypedEntry& e : w.entries) {
            if (e.shown.isEmpty()) continue;
            EXPECT_EQ(window.Window().TextOf(e.feq).trimmed().toStdString(), e.shown.toStdString())
                << "control " << e.feq << " as kept";
        }
    });
    if (w.leave != 0) again.Press(w.leave);
    else again.Key(Qt::Key_Escape);
    w.openAgain();
}

std::vector<EntryCase> EntryCases(const std::vector<EntryWindow>& windows) {
    std::vector<EntryCase> cases;
    for (const EntryWindow& w : windows) {
        cases.emplace_back(w, Reach::ByTab);
        if (w.enterMovesOn) cases.emplace_back(w, Reach::ByEnter);
    }
    return cases;
}

void PrintTo(const EntryWindow& w, std::ostream* os) { *os << w.window; }

std::string EntryCaseName(const EntryWindow& w, Reach how) {
    return std::string(w.window) + (how == Reach::ByTab ? "_ByTab" : "_ByEnter");
}

std::string EntryCaseTestName(const ::testing::TestParamInfo<EntryCase>& info) {
    return EntryCaseName(std::get<0>(info.param), std::get<1>(info.param));
}
