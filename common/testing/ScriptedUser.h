#pragma once
// The person in front of the screen, for headless window tests. A test says
// what to do when a window opens, by its procedure name or title:
//
//   user.When("CambioFecha").Type(CambioFechaFeq::Fecha, "01/02/2024").Press(CambioFechaFeq::Cancelar);
//
// Each opening of a window takes the next script written for it. The steps
// run in order once the window has opened; after each one the window's
// events are handled, so the next step sees their outcome. A window that
// opens with no script left for it, a step that cannot be done (the control
// is missing, hidden or disabled), steps left when the window closed, and a
// window still open a few seconds after its script ended all fail the test
// and close the window: no test can hang. A window that opens larger than a
// 1366x768 screen allows fails the test too (ScreenFit.h).
#include "common/ui/WindowObserver.h"

#include <QKeyCombination>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

class WindowManager;

class Script {
public:
    using Step = std::function<void(WindowManager&)>;

    // Reaches the control as Focus does, then types `text` key by key as
    // TypeKeys does: over the whole text of an entry reached from elsewhere,
    // which selects it itself, and where the cursor stands in the one that
    // has the focus already.
    Script& Type(int feq, const QString& text);
    // Presses a button or a check box or radio button, or chooses a menu
    // item (which must be reachable, as for a person).
    Script& Press(int feq);
    // Puts the focus on a control as the keyboard does (Tab, an Alt letter);
    // the control that has it keeps it as it is.
    Script& Focus(int feq);
    // Moves the highlight of a list to row `row` (0 = first).
    Script& PickRow(int feq, int row);
    // Double-clicks row `row` of a list.
    Script& OpenRow(int feq, int row);
    // Drags row `row` of list `fromFeq` and drops it on list `toFeq`, as the
    // mouse does: the row is highlighted, then the drag ends on the target.
    Script& Drag(int fromFeq, int row, int toFeq);
    // Presses a key (a Qt key combination) on the control with the focus,
    // through the desktop's path (shortcuts and modality act on it).
    Script& Key(int key);
    // Types `text` key by key where the focus is, as a person does, each
    // key handled before the next; a line break is the Enter key.
    Script& TypeKeys(const QString& text);
    Script& Key(QKeyCombination key) { return Key(key.toCombined()); }
    // Clicks the middle of a control where the window shows it, or the
    // window itself when feq is 0: whatever lies on top there takes the
    // click, as under a person's mouse.
    Script& Click(int feq, Qt::MouseButton button = Qt::LeftButton);
    Script& DoubleClick(int feq);
    // The desktop must make the window the active one (its keys go there)
    // within a few seconds, as it does for a window a person opens.
    Script& WaitActive();
    // Another window takes the focus (the user clicks elsewhere).
    Script& TakeFocusAway();
    // Advances the clock and the window timers.
    Script& Advance(int milliseconds);
    // Asks the window to close, as the title bar's close button does.
    Script& Close();
    // Saves a picture of the window when MERIDAN_SCREENSHOT_DIR is set.
    Script& Screenshot(const QString& name);
    // Saves a picture of the whole screen, likewise.
    Script& ScreenPicture(const QString& name);
    // Anything else: checks on the window, a direct call.
    Script& Do(Step step);

    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

class ScriptedUser final : public WindowObserver {
public:
    ScriptedUser();   // installs itself
    ~ScriptedUser() override;

    Script& When(const QString& window);
    // The windows opened so far, by procedure name (or title).
    const QStringList& OpenedWindows() const { return opened_; }
    // Seconds a window may stay open after its script ended.
    void SetPatience(int seconds) { patienceSeconds_ = seconds; }

    void Opened(WindowManager& window) override;
    void Closed(WindowManager& window) override;

private:
    void Play(WindowManager& window, const Script& script);
    void Watch(WindowManager& window);

    std::map<QString, std::deque<Script>> scripts_;
    std::set<WindowManager*> open_;
    QStringList opened_;
    int patienceSeconds_ = 3;
};

// The name a window answers to in scripts.
QString ScriptName(WindowManager& window);
