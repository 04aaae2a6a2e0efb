/*
 * Plays scripted users against small windows and checks how running windows behave: nested calls
 * and their responses, the current procedure name, refused closes, posted events, timer ticks and
 * the refresh of controls. A test fills in a TestWindow's callbacks, queues steps under the
 * window's title with user.When, and then calls Run, which returns once the window has ended.
 * Checks on a live window therefore sit in Do steps, and checks on the outcome follow Run. Callers
 * and the nested Selector pass their request and answer through GLOBALREQUEST and GLOBALRESPONSE.
 */
#include "common/ui/WindowManager.h"

#include "common/globals.h"
#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"
#include "common/ui/ErrorManager.h"
#include "common/ui/Events.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kOk = 10, kCancel = 11, kOpenChild = 12, kStatus = 13;
constexpr int kSelector = 1;

void OkCancelButtons(TestWindow& window) {
    window.Window().Body()->addLayout(::Window::ButtonRow(
        {window.Window().Button(kOk, "&Aceptar"), window.Window().Button(kCancel, "&Cancelar")}));
    window.SetOkControl(kOk);
    window.SetCancelControl(kCancel);
}

// A selector: answers GLOBALRESPONSE the way the suite's selectors do.
void Selector() {
    TestWindow selector("Selector");
    selector.build = OkCancelButtons;
    selector.Run();
    GLOBALRESPONSE = selector.Response();
}

class WindowManagerTest : public WindowTest {};

// The caller opens Selector twice, and the two scripts queued for that title are used in order:
// the first opening ends with kOk and gives RequestCompleted, the second ends with kCancel and
// gives RequestCancelled.
TEST_F(WindowManagerTest, ANestedWindowReturnsItsResponseToItsCaller) {
    int response = 0;
    int requestSeen = 0;
    TestWindow caller("Llamador");
    caller.build = [](TestWindow& window) { window.Window().Body()->addWidget(window.Window().Button(kOpenChild, "&Buscar")); };
    caller.procedure = [&requestSeen](TestWindow&, int number) {
        if (number != kSelector) return;
        requestSeen = GLOBALREQUEST;
        Selector();
    };
    caller.accepted = [&response](TestWindow& window, int feq) {
        // Run with a control number calls procedure with that number and with SelectRecord already
        // in GLOBALREQUEST, then returns what Selector left in GLOBALRESPONSE.
        if (feq == kOpenChild) response = window.Run(kSelector, SelectRecord);
        return Level::Benign;
    };
    // The check after Press finds the response already set, because accepted does not return until
    // the nested window has closed.
    user.When("Llamador").Press(kOpenChild).Do([&response](WindowManager&) {
        EXPECT_EQ(response, RequestCompleted);
    }).Press(kOpenChild).Close();
    user.When("Selector").Do([](WindowManager&) {
        EXPECT_EQ(ErrorManager::Instance().ProcedureName(), "Selector");
    }).Press(kOk);
    user.When("Selector").Press(kCancel);
    caller.Run();
    EXPECT_EQ(requestSeen, SelectRecord);
    EXPECT_EQ(response, RequestCancelled);
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Llamador", "Selector", "Selector"}));
}

TEST_F(WindowManagerTest, AFatalInitEndsTheProcedureBeforeTheWindowShows) {
    ErrorManager::Instance().SetProcedureName("Main_Administrativo");
    TestWindow window("Fallida");
    window.init = [](TestWindow&) { return Level::Fatal; };
    EXPECT_EQ(window.Run(), Level::Fatal);
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    EXPECT_FALSE(window.Window().isVisible());
    EXPECT_EQ(ErrorManager::Instance().ProcedureName(), "Main_Administrativo");
    // Takes back the name set at the top, since the ErrorManager instance outlives this test.
    ErrorManager::Instance().PreviousProcedureName();
}

TEST_F(WindowManagerTest, TheProcedureNameIsTheWindowsWhileItRunsAndTheCallersAfter) {
    ErrorManager::Instance().SetProcedureName("Main_Administrativo");
    TestWindow window("CambioMoneda");
    user.When("CambioMoneda").Do([](WindowManager&) {
        EXPECT_EQ(ErrorManager::Instance().ProcedureName(), "CambioMoneda");
    }).Close();
    window.Run();
    EXPECT_EQ(ErrorManager::Instance().ProcedureName(), "Main_Administrativo");
    ErrorManager::Instance().PreviousProcedureName();
}

TEST_F(WindowManagerTest, ACloseRequestCanBeRefused) {
    int requests = 0;
    TestWindow window;
    window.windowEvent = [&requests](TestWindow& w) {
        if (w.Event() != Event::CloseWindow) return Level::Benign;
        // Notify refuses the first close and Benign lets the second one through, so the count ends
        // at 2.
        return ++requests == 1 ? Level::Notify : Level::Benign;
    };
    user.When("Prueba").Close().Do([](WindowManager& w) { EXPECT_FALSE(w.Ending()); }).Close();
    window.Run();
    EXPECT_EQ(requests, 2);
}

TEST_F(WindowManagerTest, EventsPostedFromElsewhereReachTheWindowInOrder) {
    std::vector<int> seen;
    TestWindow window;
    window.windowEvent = [&seen](TestWindow& w) {
        if (w.Event() >= Event::User) seen.push_back(w.Event());
        // The Fatal answer ends the window, so the script needs no Close. 0x401 has to arrive
        // first to be recorded at all.
        return w.Event() == Event::User + 2 ? Level::Fatal : Level::Benign;
    };
    user.When("Prueba").Do([](WindowManager&) {
        WindowManager* top = WindowManager::Top();
        top->Post(0x401);
        top->Post(Event::User + 2);
    });
    window.Run();
    EXPECT_EQ(seen, (std::vector<int>{0x401, Event::User + 2}));
}

TEST_F(WindowManagerTest, TheTimerTicksInHundredthsAndOnlyForTheWindowOnTop) {
    int ticks = 0;
    TestWindow caller("Llamador");
    caller.init = [](TestWindow& w) {
        // The period is in hundredths of a second while Advance takes milliseconds: 100 is one
        // second, so advancing 2500 gives 2 ticks.
        w.Window().SetTimer(100);
        return Level::Benign;
    };
    caller.windowEvent = [&ticks](TestWindow& w) {
        if (w.Event() == Event::Timer) ++ticks;
        return Level::Benign;
    };
    caller.procedure = [](TestWindow&, int) { Selector(); };
    caller.build = [](TestWindow& w) { w.Window().Body()->addWidget(w.Window().Button(kOpenChild, "&Buscar")); };
    caller.accepted = [](TestWindow& w, int feq) {
        if (feq == kOpenChild) w.Run(kSelector, SelectRecord);
        return Level::Benign;
    };
    user.When("Llamador")
        .Advance(2500)
        .Do([&ticks](WindowManager&) { EXPECT_EQ(ticks, 2); })
        .Press(kOpenChild)
        .Do([&ticks](WindowManager&) { EXPECT_EQ(ticks, 2); })
        .Advance(1000)
        .Do([&ticks](WindowManager&) { EXPECT_EQ(ticks, 3); })
        .Close();
    // These 3000 ms would be three ticks if the caller still received them; its count stays at 2
    // until it is on top again.
    user.When("Selector").Advance(3000).Press(kOk);
    caller.Run();
}

TEST_F(WindowManagerTest, ControlsShowTheirVariablesAfterEveryEvent) {
    String<30> status;
    TestWindow window;
    window.build = [&status](TestWindow& w) {
        w.Window().Body()->addWidget(w.Window().String(kStatus, status, "@s30"));
        w.Window().Body()->addWidget(w.Window().Button(kOk, "&Aceptar"));
    };
    window.accepted = [&status](TestWindow&, int feq) {
        // Only the variable changes here; the control shows the new text because the window
        // redisplays it after the event.
        if (feq == kOk) status = "Listo";
        return Level::Benign;
    };
    user.When("Prueba").Press(kOk).Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(kStatus), "Listo"); }).Close();
    window.Run();
}

}  // namespace
