/*
 * Checks how a window's controls, keys and focus work together, from the meaning of Enter on each
 * control to substituted keys, alert keys, shared Alt letters and nested windows. BuildForm and
 * BuildNested lay controls over the variables of a Form or a Nested, scripts act on them while Run
 * is under way, and the tests then look at the focus, the recorded events, the variables or the
 * response. GLO::ENTER is shared state that decides what Enter does in a window following the
 * station, so it has to be set before the key is played. The tests of activation, real typing and
 * placement run only on a real desktop.
 */
#include "common/ui/Window.h"

#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"
#include "common/ui/Events.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <set>
#include <QTableView>

namespace {

enum : int {
    // These numbers identify the controls in scripts and recorded events. Zero is left out because
    // the tests use it for no control: FocusedControl returns it, and SetDefault(0) leaves no
    // default button.
    kEntry = 1, kPassword = 2, kText = 3, kCheck = 4, kOption = 5, kRadioA = 6, kRadioB = 7,
    kDrop = 8, kSpin = 9, kList = 10, kOther = 21, kDefault = 20,
};

// The variables behind BuildForm's controls. The controls work on these members directly, so a
// Form has to outlive its window; the tests declare it before the TestWindow so that it is
// destroyed after it. The starting values fit their controls: "A" is the first radio's value,
// "VES" is a code of the drop list and 1 lies within the spin's 1 to 9.
struct Form {
    CString<21> name;
    CString<11> password;
    CString<200> notes;
    Byte active = 0;
    CString<2> kind = "A";
    CString<4> currency = "VES";
    Long copies = 1;
    QStandardItemModel rows{3, 1};
};

// Every kind of control, in focus order; Enter follows the station's
// setting.
void BuildForm(TestWindow& window, Form& form) {
    ::Window& w = window.Window();
    w.SetEnterMode(EnterMode::Station);
    QVBoxLayout* body = w.Body();
    body->addWidget(w.Entry(kEntry, form.name, "@s20"));
    body->addWidget(w.Password(kPassword, form.password, "@s10"));
    body->addWidget(w.TextBox(kText, form.notes));
    body->addWidget(w.Check(kCheck, "&Activo", form.active));
    body->addWidget(w.Option(kOption, "Tipo", form.kind));
    // The radios name kOption as their group, so the option is created first. The last argument is
    // the value form.kind takes when that radio is chosen.
    w.Radio(kRadioA, kOption, "&A", "A");
    w.Radio(kRadioB, kOption, "&B", "B");
    // Each pair is the text shown and the code stored: choosing "Dólares" puts "USD" in
    // form.currency.
    body->addWidget(w.DropList(kDrop, form.currency, {{"Bolívares", "VES"}, {"Dólares", "USD"}}));
    body->addWidget(w.Spin(kSpin, form.copies, 1, 9));
    // A Qt view does not take ownership of its model, so the rows stay with the Form.
    static_cast<QTableView*>(w.List(kList))->setModel(&form.rows);
    body->addWidget(w.Find(kList)->Widget());
    w.WatchListSelection(kList);
    body->addLayout(::Window::ButtonRow({w.Button(kOther, "&Otro"), w.Button(kDefault, "&Aceptar")}));
    w.SetDefault(kDefault);
}

// Gives the number of the control that holds the application's focus, or 0 when the focused widget
// belongs to no control of this window or nothing has the focus.
int FocusedControl(WindowManager& window) {
    Control* control = window.Window().ControlOf(QApplication::focusWidget());
    return control ? control->Feq() : 0;
}

// Counts how often the control was accepted, from the events the TestWindow has recorded so far,
// so it can be used while the window is still running.
int Accepted(const TestWindow& window, int feq) {
    return static_cast<int>(std::count(window.events.begin(), window.events.end(), std::pair{int(Event::Accepted), feq}));
}

// One row of the Enter-as-Tab table: the control Enter is pressed on, where the focus must be
// afterwards and which button, if any, must have been pressed.
struct EnterCase {
    const char* name;
    int focus;
    int focusAfter;      // 0: anything but the control itself
    int pressed;         // the button Enter presses, 0 for none
};

class EnterAsTab : public WindowTest, public ::testing::WithParamInterface<EnterCase> {
protected:
    // Set in the constructor so that the setting is in place before the test body builds its
    // window.
    EnterAsTab() { GLO::ENTER = 1; }
};

TEST_P(EnterAsTab, OnEachKindOfControl) {
    const EnterCase& c = GetParam();
    Form form;
    TestWindow window;
    window.build = [&form](TestWindow& w) { BuildForm(w, form); };
    window.accepted = [](TestWindow&, int) { return Level::Notify; };
    user.When("Prueba").Focus(c.focus).Key(Qt::Key_Return).Do([&c, &window](WindowManager& w) {
        if (c.focusAfter) {
            EXPECT_EQ(FocusedControl(w), c.focusAfter);
        } else {
            EXPECT_NE(FocusedControl(w), c.focus);
        }
        // The sum over both buttons shows that nothing else was pressed; the check below then
        // tells which button it was. For the list, the sum is 1 and kDefault has it, so kOther has
        // none.
        EXPECT_EQ(Accepted(window, kDefault) + Accepted(window, kOther), c.pressed ? 1 : 0);
        if (c.pressed) {
            EXPECT_EQ(Accepted(window, c.pressed), 1);
        }
    }).Close();
    window.Run();
}

// From the check box Enter goes to kRadioA and not to kOption, as the group itself takes no focus.
// On a list it presses the default button and leaves the focus alone, and on a button it presses
// that button. Multi-line text has its own test below, since Enter stays in it. The names become
// test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Layer, EnterAsTab,
    ::testing::Values(EnterCase{"Entry", kEntry, kPassword, 0}, EnterCase{"Password", kPassword, kText, 0},
                      EnterCase{"Check", kCheck, kRadioA, 0}, EnterCase{"Radio", kRadioA, 0, 0},
                      EnterCase{"DropList", kDrop, kSpin, 0}, EnterCase{"Spin", kSpin, kList, 0},
                      EnterCase{"ListPressesTheDefaultButton", kList, kList, kDefault},
                      EnterCase{"ButtonIsPressed", kOther, kOther, kOther}),
    [](const auto& info) { return std::string(info.param.name); });

class WindowKeys : public WindowTest {};

// Even with Enter-as-Tab on, a multi-line text keeps Enter for itself: the focus stays and the
// variable's text grows by a line break.
TEST_F(WindowKeys, EnterOnMultiLineTextStartsANewLine) {
    GLO::ENTER = 1;
    Form form;
    TestWindow window;
    window.build = [&form](TestWindow& w) { BuildForm(w, form); };
    user.When("Prueba").Type(kText, "uno").Key(Qt::Key_Return).Do([](WindowManager& w) {
        EXPECT_EQ(FocusedControl(w), kText);
        EXPECT_EQ(w.Window().TextOf(kText), "uno\n");
    }).Close();
    window.Run();
}

TEST_F(WindowKeys, WithoutEnterAsTabEnterOnAnEntryPressesTheDefaultButton) {
    Form form;
    TestWindow window;
    window.build = [&form](TestWindow& w) { BuildForm(w, form); };
    // Pressing the default button completes the window only because it is also the OK control,
    // which is why the script has no Close.
    window.SetOkControl(kDefault);
    user.When("Prueba").Type(kEntry, "Pérez").Key(Qt::Key_Return);
    window.Run();
    EXPECT_EQ(window.Response(), RequestCompleted);
    EXPECT_EQ(form.name, "Pérez");
}

// After the first Down the focus is on kPassword. The next three keys go on to kText, back to
// kPassword and back to kEntry, so Esc has to act as Shift+Tab here instead of closing the window.
// The second window has the same controls but no substitutions, and there Down leaves the focus
// where it is.
TEST_F(WindowKeys, SubstitutionsLastOnlyAsLongAsTheirWindow) {
    Form first, second;
    TestWindow substituting("Sustituye");
    substituting.build = [&first](TestWindow& w) {
        BuildForm(w, first);
        w.Window().Alias(Qt::Key_Down, Keys::Tab);
        w.Window().Alias(Qt::Key_Up, Keys::ShiftTab);
        w.Window().Alias(Keys::Esc, Keys::ShiftTab);
    };
    user.When("Sustituye")
        .Focus(kEntry).Key(Qt::Key_Down)
        .Do([](WindowManager& w) { EXPECT_EQ(FocusedControl(w), kPassword); })
        .Key(Qt::Key_Down).Key(Qt::Key_Up).Key(Qt::Key_Escape)
        .Do([](WindowManager& w) { EXPECT_EQ(FocusedControl(w), kEntry); })
        .Close();
    substituting.Run();

    TestWindow plain("Normal");
    plain.build = [&second](TestWindow& w) { BuildForm(w, second); };
    user.When("Normal").Focus(kEntry).Key(Qt::Key_Down).Do([](WindowManager& w) {
        EXPECT_EQ(FocusedControl(w), kEntry);
    }).Close();
    plain.Run();
}

TEST_F(WindowKeys, AlertKeysReachTheWindowOrTheirControl) {
    Form form;
    std::vector<std::tuple<int, int, int>> alerts;   // event feq key
    TestWindow window;
    window.build = [&form](TestWindow& w) {
        BuildForm(w, form);
        w.Window().Alert(Qt::Key_F5);
        w.Window().Alert(Qt::ALT | Qt::Key_F);
        w.Window().Alert(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        // With a control number the key is alerted on that control alone; the three above it count
        // for the whole window.
        w.Window().Alert(Qt::Key_Up, kPassword);
    };
    // One recorder serves both callbacks, because a key alerted for the window arrives with field
    // 0 and one alerted on a control arrives with that control's number.
    auto record = [&alerts](TestWindow& w) {
        if (w.Event() == Event::AlertKey) alerts.emplace_back(w.Event(), w.Field(), w.Keycode());
        return Level::Benign;
    };
    window.windowEvent = record;
    window.fieldEvent = record;
    user.When("Prueba")
        .Focus(kEntry).Key(Qt::Key_F5).Key(Qt::ALT | Qt::Key_F).Key(Qt::CTRL | Qt::SHIFT | Qt::Key_C)
        .Key(Qt::Key_Up)   // not alerted on the entry
        .Focus(kPassword).Key(Qt::Key_Up)
        .Close();
    window.Run();
    // toCombined packs the modifiers and the key into one int, the form in which Keycode reports
    // them.
    const int ctrlShiftC = (Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined();
    const int altF = (Qt::ALT | Qt::Key_F).toCombined();
    EXPECT_EQ(alerts, (std::vector<std::tuple<int, int, int>>{{Event::AlertKey, 0, Qt::Key_F5},
                                                              {Event::AlertKey, 0, altF},
                                                              {Event::AlertKey, 0, ctrlShiftC},
                                                              {Event::AlertKey, kPassword, Qt::Key_Up}}));
}

// Uses each kind of input control once and reads the variables after the window has completed. The
// check goes from 0 to 1, the drop list is given its shown text but stores the code, and the typed
// 3 replaces the spin's 1 instead of following it, as 13 would be out of range.
TEST_F(WindowKeys, ControlsTakeWhatWasTypedIntoTheirVariables) {
    Form form;
    TestWindow window;
    window.build = [&form](TestWindow& w) { BuildForm(w, form); };
    window.SetOkControl(kDefault);
    user.When("Prueba")
        .Type(kEntry, "Ana María Núñez")
        .Type(kPassword, "clave")
        .Type(kText, "línea 1\nlínea 2")
        .Press(kCheck)
        .Press(kRadioB)
        .Type(kDrop, "Dólares")
        .Type(kSpin, "3")
        .Do([](WindowManager& w) {
            EXPECT_EQ(static_cast<QLineEdit*>(w.Window().Find(kPassword)->Widget())->echoMode(), QLineEdit::Password);
        })
        .Press(kDefault);
    window.Run();
    EXPECT_EQ(form.name, "Ana María Núñez");
    EXPECT_EQ(form.password, "clave");
    EXPECT_EQ(form.notes, "línea 1\nlínea 2");
    EXPECT_EQ(form.active, 1);
    EXPECT_EQ(form.kind, "B");
    EXPECT_EQ(form.currency, "USD");
    EXPECT_EQ(form.copies, 3);
}

TEST_F(WindowKeys, HiddenAndDisabledControlsCannotBeUsed) {
    Form form;
    TestWindow window;
    window.build = [&form](TestWindow& w) { BuildForm(w, form); };
    user.When("Prueba").Do([](WindowManager& w) {
        w.Window().Hide(kOther);
        w.Window().Disable(kEntry);
        EXPECT_TRUE(w.Window().Hidden(kOther));
        EXPECT_FALSE(w.Window().Find(kEntry)->Enabled());
        w.Window().Unhide(kOther);
        EXPECT_FALSE(w.Window().Hidden(kOther));
    }).Close();
    window.Run();
}

TEST_F(WindowKeys, OnlyTheFocusedControlHasTheFocus) {
    Form form;
    TestWindow window;
    window.build = [&form](TestWindow& w) { BuildForm(w, form); };
    user.When("Prueba").Do([](WindowManager& w) {
        w.Window().Select(kPassword);
        EXPECT_TRUE(w.Window().HasFocus(kPassword));
        EXPECT_FALSE(w.Window().HasFocus(kEntry));
        // A number that no control has must answer false rather than fail.
        EXPECT_FALSE(w.Window().HasFocus(99)) << "an unknown control";
        w.Window().Select(kEntry);
        EXPECT_FALSE(w.Window().HasFocus(kPassword));
    }).Close();
    window.Run();
}

}  // namespace

namespace {

// A caller with one button that opens `nested`, a window with an entry, a
// list and an Aceptar/Cancelar pair whose Cancelar is its cancel.
enum : int { kOpen = 30, kNestedEntry = 31, kNestedList = 32, kNestedOk = 33, kNestedCancel = 34 };

// What a nested window works on, plus callerFrame, which RunNested fills in just before the nested
// window opens so that a script can compare positions.
struct Nested {
    CString<21> text;
    QStandardItemModel rows{3, 1};
    QRect callerFrame;
};

// Gives the window its OK and Cancel controls but no default button; a test that presses Enter
// sets one itself.
void BuildNested(TestWindow& window, Nested& nested) {
    ::Window& w = window.Window();
    w.Body()->addWidget(w.Entry(kNestedEntry, nested.text, "@s20"));
    static_cast<QTableView*>(w.List(kNestedList))->setModel(&nested.rows);
    w.Body()->addWidget(w.Find(kNestedList)->Widget());
    w.Body()->addLayout(::Window::ButtonRow({w.Button(kNestedOk, "&Aceptar"), w.Button(kNestedCancel, "&Cancelar")}));
    window.SetOkControl(kNestedOk);
    window.SetCancelControl(kNestedCancel);
}

// Runs `script` in a window opened from a caller window, as a menu opens a
// form; answers how the nested window ended.
int RunNested(ScriptedUser& user, Nested& nested, const std::function<void(Script&)>& script) {
    TestWindow caller("Llamador");
    caller.build = [](TestWindow& w) {
        w.Window().Body()->addWidget(w.Window().Button(kOpen, "&Abrir"));
        w.Window().resize(900, 600);
    };
    int response = 0;
    caller.accepted = [&nested, &response](TestWindow& w, int feq) {
        if (feq != kOpen) return Level::Benign;
        // Taken before inner.Run, which does not return until the nested window has closed.
        nested.callerFrame = w.Window().frameGeometry();
        TestWindow inner("Anidada");
        inner.build = [&nested](TestWindow& n) { BuildNested(n, nested); };
        inner.Run();
        response = inner.Response();
        return Level::Benign;
    };
    // Press does not come back until the nested window has ended, so the second WaitActive waits
    // for the caller to become active again before closing it.
    user.When("Llamador").WaitActive().Press(kOpen).WaitActive().Close();
    // The nested script is queued before the caller runs, because the nested window plays it from
    // inside caller.Run.
    script(user.When("Anidada"));
    caller.Run();
    return response;
}

class WindowLayerOnTheDesktop : public WindowTest {
protected:
    // Skipping in SetUp keeps the test body from running at all where there is no real desktop.
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_F(WindowLayerOnTheDesktop, ANestedWindowIsActiveTakesTypedKeysAndClosesByItsButton) {
    Nested nested;
    const int response = RunNested(user, nested, [](Script& s) {
        s.WaitActive()
            .Do([](WindowManager& w) {
                EXPECT_TRUE(w.Window().HasFocus(kNestedEntry)) << "the focus starts on the first field";
                // This has to be an ASSERT, since the next line dereferences the parent. It leaves
                // only this lambda, and the script goes on.
                ASSERT_NE(w.Window().parentWidget(), nullptr) << "modal to the window that called it";
                EXPECT_EQ(w.Window().parentWidget()->windowTitle(), "Llamador");
                EXPECT_EQ(w.Window().windowModality(), Qt::WindowModal);
            })
            .TypeKeys("Rosa Pérez")
            .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(kNestedEntry), "Rosa Pérez"); })
            .Click(kNestedCancel);
    });
    EXPECT_EQ(response, RequestCancelled);
}

// The script never touches kNestedCancel: Esc alone has to end the window as that button would,
// even with text typed in the entry.
TEST_F(WindowLayerOnTheDesktop, EscCancelsTheWindowWithACancel) {
    Nested nested;
    const int response = RunNested(user, nested, [](Script& s) {
        s.WaitActive().TypeKeys("abc").Key(Qt::Key_Escape);
    });
    EXPECT_EQ(response, RequestCancelled);
}

TEST_F(WindowLayerOnTheDesktop, EnterOnAnEntryCompletesTheWindow) {
    Nested nested;
    const int response = RunNested(user, nested, [](Script& s) {
        // BuildNested sets no default button, so one is chosen here, in the running window, for
        // Enter to press.
        s.WaitActive().Do([](WindowManager& w) { w.Window().SetDefault(kNestedOk); }).TypeKeys("abc")
            .Key(Qt::Key_Return);
    });
    EXPECT_EQ(response, RequestCompleted);
    EXPECT_EQ(nested.text, "abc");
}

TEST_F(WindowLayerOnTheDesktop, ANestedWindowOpensCentredOverItsCaller) {
    Nested nested;
    RunNested(user, nested, [&nested](Script& s) {
        s.WaitActive()
            .Do([&nested](WindowManager& w) {
                const QPoint offset = w.Window().frameGeometry().center() - nested.callerFrame.center();
                // The limit is on the sum of both distances, so 15 pixels across and 25 down would
                // still pass. The next test allows 1 pixel, once both windows are framed.
                EXPECT_LE(offset.manhattanLength(), 40) << "centred over the window that called it";
            })
            .Key(Qt::Key_Escape);
    });
}

// A window the caller opens as it opens itself (a list that starts on its
// form) is placed before the desktop has framed the caller; once both are
// framed it is centred over the caller all the same, at every size.
TEST_F(WindowLayerOnTheDesktop, AWindowOpenedAsItsCallerOpensIsCentredOverTheFramedCaller) {
    const struct {
        const char* caso;
        QSize caller;
    } casos[] = {
        {"un llamador grande", {900, 600}},
        {"un llamador pequeño", {420, 260}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Nested nested;
        TestWindow caller("Llamador");
        caller.build = [&caso](TestWindow& w) {
            w.Window().Body()->addWidget(w.Window().Button(kOpen, "&Abrir"));
            w.Window().resize(caso.caller);
        };
        caller.windowEvent = [&nested](TestWindow& w) {
            // The nested window runs inside the caller's own OpenWindow event, so the caller's
            // script needs no Press and its Close comes after the nested window has ended.
            if (w.Event() != Event::OpenWindow) return Level::Benign;
            TestWindow inner("Anidada");
            inner.build = [&nested](TestWindow& n) { BuildNested(n, nested); };
            inner.Run();
            return Level::Benign;
        };
        user.When("Llamador").WaitActive().Close();
        user.When("Anidada")
            .WaitActive()
            .Do([](WindowManager& w) {
                const QWidget& called = w.Window();
                const QWidget& over = *called.parentWidget();
                // Until the desktop has added its title bar and borders, the frame and the inside
                // have the same geometry; a difference means the window is framed.
                const auto framed = [](const QWidget& window) { return window.frameGeometry() != window.geometry(); };
                ASSERT_TRUE(QTest::qWaitFor([&] { return framed(called) && framed(over); }))
                    << "the desktop never framed both windows";
                // Works the distance out afresh at each call, so the wait below notices when a
                // window is moved after framing.
                const auto offset = [&] { return called.frameGeometry().center() - over.frameGeometry().center(); };
                EXPECT_TRUE(QTest::qWaitFor([&] { return offset().manhattanLength() <= 1; }))
                    << offset().x() << "," << offset().y() << " off the caller's centre";
            })
            .Key(Qt::Key_Escape);
        caller.Run();
    }
}

}  // namespace

namespace {

class WindowInput : public WindowTest {};

// Runs once with Enter-as-Tab off and once with it on. In both, picking the row and pressing Enter
// must give exactly one Accepted for the list, so picking alone does not count as one.
TEST_F(WindowInput, EnterOnAListRowDoesWhatItsDoubleClickDoes) {
    for (const int enter : {0, 1}) {
        SCOPED_TRACE(enter ? "Enter-as-Tab on, no default button" : "Enter-as-Tab off");
        GLO::ENTER = enter;
        Form form;
        TestWindow window;
        window.build = [&form](TestWindow& w) {
            BuildForm(w, form);
            // Takes away the default button BuildForm set; with Enter-as-Tab on, Enter on the list
            // would press that button instead.
            w.Window().SetDefault(0);
        };
        user.When("Prueba").PickRow(kList, 1).Key(Qt::Key_Return).Do([&window](WindowManager&) {
            EXPECT_EQ(Accepted(window, kList), 1);
        }).Close();
        window.Run();
    }
}

TEST_F(WindowInput, EnterAsTabIsAPropertyOfTheWindow) {
    GLO::ENTER = 1;
    Form form;
    TestWindow window;
    window.build = [&form](TestWindow& w) {
        BuildForm(w, form);
        // Comes after BuildForm, which has set the window to follow the station; the later call
        // wins, so GLO::ENTER no longer matters to this window.
        w.Window().SetEnterMode(EnterMode::OwnMeaning);
    };
    window.SetOkControl(kDefault);
    user.When("Prueba").Type(kEntry, "Luis").Key(Qt::Key_Return);
    window.Run();
    EXPECT_EQ(window.Response(), RequestCompleted) << "Enter pressed the default button";
}

// The letter of a button and of a tab or a prompt in the same window: each
// press goes on to the next control that holds it and presses neither.
TEST_F(WindowInput, AltAndALetterTwoControlsShareGoesFromOneToTheOtherAndPressesNeither) {
    enum : int { kSheet = 40, kTab1 = 41, kTab2 = 42, kTabEntry = 43, kCancelar = 44, kPrompt = 45, kBuscar = 46,
                 kBorrar = 47 };
    CString<11> text, search;
    TestWindow window;
    window.build = [&](TestWindow& w) {
        ::Window& win = w.Window();
        // The prompt takes no focus itself: its letter leads to the entry that follows it, so the
        // test looks for kBuscar and not for kPrompt. B is shared with Borrar, and C is shared by
        // the second tab and Cancelar.
        win.Body()->addWidget(win.Prompt(kPrompt, "&Buscar:"));
        win.Body()->addWidget(win.Entry(kBuscar, search, "@s10"));
        QTabWidget* sheet = win.Sheet(kSheet);
        win.Tab(kTab1, kSheet, "&Datos");
        QWidget* second = win.Tab(kTab2, kSheet, "&Correlativos");
        auto* layout = new QVBoxLayout(second);
        layout->addWidget(win.Entry(kTabEntry, text, "@s10"));
        win.Body()->addWidget(sheet);
        win.Body()->addLayout(::Window::ButtonRow({win.Button(kBorrar, "&Borrar"), win.Button(kCancelar, "&Cancelar")}));
    };
    std::set<int> focused;
    bool correlativosShown = false;
    // Runs after each key and adds to what was seen before, since one press reaches only one of
    // the two controls that share the letter.
    const auto note = [&focused, &correlativosShown](WindowManager& w) {
        for (int feq : {kBuscar, kBorrar, kCancelar})
            if (w.Window().HasFocus(feq)) focused.insert(feq);
        // kTabEntry lies on the second page, so it is visible only while that tab is the one
        // shown.
        correlativosShown = correlativosShown || w.Window().Find(kTabEntry)->Widget()->isVisible();
    };
    Script& s = user.When("Prueba").WaitActive();
    // Two presses for each letter, one for each control that holds it.
    for (const QKeyCombination key : {Qt::ALT | Qt::Key_C, Qt::ALT | Qt::Key_C, Qt::ALT | Qt::Key_B, Qt::ALT | Qt::Key_B})
        s.Key(key).Do(note);
    s.Do([&](WindowManager& w) {
         EXPECT_FALSE(w.Ending());
         EXPECT_EQ(Accepted(window, kCancelar), 0);
         EXPECT_EQ(Accepted(window, kBorrar), 0);
         EXPECT_EQ(focused, (std::set<int>{kBuscar, kBorrar, kCancelar}));
         EXPECT_TRUE(correlativosShown) << "the tab took its letter in turn";
     }).Close();
    window.Run();
}

}  // namespace
