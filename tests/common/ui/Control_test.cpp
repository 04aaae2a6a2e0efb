// A field the keyboard brings a person to has its whole text selected, so
// that what they type replaces it, whichever way the keyboard came; a click
// puts the cursor where it lands. What is typed is what the field holds and
// what the window takes.
#include "common/ui/Control.h"

#include "common/globals.h"
#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"
#include "common/ui/Events.h"
#include "common/ui/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

enum : int { kNamePrompt = 1, kName = 2, kRatePrompt = 3, kRate = 4, kDaysPrompt = 5, kDays = 6, kOk = 9 };

struct Record {
    CString<21> name = "Andrés";
    Dec<7, 2> rate = Decimal::FromText("12.50");
    Long days = 30;
};

void Build(TestWindow& window, Record& record) {
    ::Window& w = window.Window();
    w.SetEnterMode(EnterMode::Station);
    QVBoxLayout* body = w.Body();
    body->addWidget(w.Prompt(kNamePrompt, "&Nombre:"));
    body->addWidget(w.Entry(kName, record.name, "@s20"));
    body->addWidget(w.Prompt(kRatePrompt, "&Tasa:"));
    body->addWidget(w.Entry(kRate, record.rate, "@n7.2"));
    body->addWidget(w.Prompt(kDaysPrompt, "&Días:"));
    body->addWidget(w.Entry(kDays, record.days, "@n3"));
    body->addLayout(::Window::ButtonRow({w.Button(kOk, "&Aceptar")}));
    window.SetOkControl(kOk);
}

// A click at the left end of the entry's text.
void ClickAtTheStart(WindowManager& window, int feq) {
    QWidget* entry = window.Window().Find(feq)->Widget();
    const QPoint at = entry->mapTo(&window.Window(), QPoint(entry->contentsRect().left() + 3, entry->height() / 2));
    QTest::mouseClick(window.Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

struct Arrival {
    const char* name;
    int field;                               // where the keys go
    std::function<void(Script&)> reach;      // what brings the person there
    const char* typed;
    const char* holds;                       // the entry's text once typed
    bool nameDisabledOnOpening = false;      // the window's own rule, before it is active
};

void PrintTo(const Arrival& c, std::ostream* os) { *os << c.name; }

const Arrival kArrivals[] = {
    {"Tab", kRate, [](Script& s) { s.Focus(kName).Key(Qt::Key_Tab); }, "40", "40"},
    {"BackTab", kRate, [](Script& s) { s.Focus(kDays).Key(Keys::ShiftTab); }, "40", "40"},
    {"EnterAsTab", kRate, [](Script& s) { s.Focus(kName).Key(Qt::Key_Return); }, "40", "40"},
    {"AltLetter", kRate, [](Script& s) { s.Key(Qt::ALT | Qt::Key_T); }, "40", "40"},
    {"ProgramSelect", kRate, [](Script& s) { s.Do([](WindowManager& w) { w.Window().Select(kRate); }); }, "40", "40"},
    {"BackAfterARefusal", kDays,
     [](Script& s) { s.Key(Qt::ALT | Qt::Key_D).TypeKeys("4x").Key(Qt::Key_Tab); }, "45", "45"},
    {"WindowsFirstFocus", kName, [](Script&) {}, "Luis", "Luis"},
    {"FirstFocusHandedOnBeforeTheWindowIsActive", kRate, [](Script&) {}, "40", "40", true},
    {"ClickPutsTheCursorWhereItLands", kName, [](Script& s) { s.Do([](WindowManager& w) { ClickAtTheStart(w, kName); }); },
     "J. ", "J. Andrés"},
};

class FieldArrival : public WindowTest, public ::testing::WithParamInterface<Arrival> {
protected:
    FieldArrival() { GLO::ENTER = 1; }
};

TEST_P(FieldArrival, TheTypedKeysAreWhatTheFieldHoldsAndWhatTheWindowTakes) {
    const Arrival& c = GetParam();
    Record record;
    TestWindow window;
    window.build = [&record](TestWindow& w) { Build(w, record); };
    window.windowEvent = [&c](TestWindow& w) {
        if (c.nameDisabledOnOpening && w.Event() == Event::OpenWindow) w.Window().Disable(kName);
        return Level::Benign;
    };
    Script& s = user.When("Prueba").WaitActive();   // keys go to the active window
    c.reach(s);
    s.TypeKeys(QString::fromUtf8(c.typed)).Do([&c](WindowManager& w) {
        EXPECT_TRUE(w.Window().HasFocus(c.field)) << "the keys went to the field";
        EXPECT_EQ(w.Window().TextOf(c.field), QString::fromUtf8(c.holds));
    });
    s.Press(kOk);
    window.Run();
    EXPECT_EQ(window.Response(), RequestCompleted);
    const QString holds = QString::fromUtf8(c.holds);
    if (c.field == kName) EXPECT_EQ(record.name.Str(), holds);
    if (c.field == kRate) EXPECT_EQ(record.rate.Value(), Decimal::FromText(holds));
    if (c.field == kDays) EXPECT_EQ(record.days, holds.toInt());
}

INSTANTIATE_TEST_SUITE_P(ByEachWay, FieldArrival, ::testing::ValuesIn(kArrivals),
                         [](const auto& info) { return std::string(info.param.name); });

// A window that sends the person to a field on a tab not in front (a save
// that names what is missing) shows that tab: the keys go where the person
// sees the cursor.
TEST_F(FieldArrival, AFieldOnATabNotInFrontComesIntoSightWithItsTab) {
    enum : int { kSheet = 30, kFirstTab = 31, kSecondTab = 32 };
    Record record;
    TestWindow window;
    window.build = [&record](TestWindow& w) {
        ::Window& win = w.Window();
        QTabWidget* sheet = win.Sheet(kSheet);
        auto* first = new QVBoxLayout(win.Tab(kFirstTab, kSheet, "&Datos"));
        first->addWidget(win.Entry(kName, record.name, "@s20"));
        auto* second = new QVBoxLayout(win.Tab(kSecondTab, kSheet, "&Montos"));
        second->addWidget(win.Entry(kRate, record.rate, "@n7.2"));
        win.Body()->addWidget(sheet);
        win.Body()->addLayout(::Window::ButtonRow({win.Button(kOk, "&Aceptar")}));
        w.SetOkControl(kOk);
    };
    user.When("Prueba")
        .WaitActive()
        .Do([](WindowManager& w) { w.Window().Select(kRate); })
        .Do([](WindowManager& w) {
            QWidget* rate = w.Window().Find(kRate)->Widget();
            EXPECT_TRUE(rate->isVisible()) << "its tab came to the front";
            EXPECT_TRUE(w.Window().HasFocus(kRate));
        })
        .TypeKeys("40")
        .Press(kOk);
    window.Run();
    EXPECT_EQ(record.rate.Value(), Decimal::FromText("40"));
}

}  // namespace
