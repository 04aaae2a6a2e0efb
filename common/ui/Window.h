#pragma once
// A window of the suite: a dialog with an optional menu bar, toolbar and
// numbered status-bar zones around a body that holds the controls. It turns
// what happens on screen (clicks, focus, keys, timer, close requests) into
// the layer's events and hands them to its manager.
//
// Input goes the way Qt routes it: the window is modal to the window that
// called it (Qt blocks the caller, never the window on top), its alert,
// substituted and menu keys are shortcuts of the window, the registered
// controls alone carry its event filter, and Enter, Esc and the mouse reach
// it as keys and clicks its children did not take.
#include "common/ui/ControlSet.h"
#include "common/ui/KeyMap.h"
#include "common/ui/MenuSet.h"

#include <QHBoxLayout>
#include <QKeyCombination>
#include <QList>
#include <QVBoxLayout>
#include <QDialog>
#include <map>
#include <functional>
#include <initializer_list>

class QLabel;
class QSpacerItem;
class QStatusBar;
class QToolBar;
class QToolButton;
class QShortcut;
class QShortcutEvent;
class TimerSource;

// What Enter does in a window besides its own meaning: nothing (the
// default), the station's Enter-as-Tab setting (GLO::ENTER), or Enter-as-Tab
// always.
enum class EnterMode { OwnMeaning, Station, AlwaysTab };

class Window : public QDialog, public ControlSet {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Layout: the controls' area and a right-aligned row of buttons.
    QVBoxLayout* Body() const { return bodyLayout_; }
    static QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);
    // The width a window needs for its title bar to show `title` whole.
    static int TitleBarWidth(const QWidget& window, const QString& title);
    // What the title bar is given for `title`: an empty title shows as an
    // empty bar, not as the program's name.
    static QString TitleBarText(const QString& title);
    // An empty title leaves the title bar empty, where the desktop would
    // otherwise name the window after the program.
    void SetTitle(const QString& title);
    QString Title() const;
    // A splash-styled window: no title bar, no frame.
    void SetFrameless();

    MenuSet& Menus() { return menus_; }
    QToolBar* ToolBar();
    QToolButton* ToolButton(int feq, const QIcon& icon, const QString& tip);
    // Numbered status-bar zones (1 = first) with their widths in pixels; a
    // width of -1 takes the room left.
    void StatusZones(const QList<int>& widths);
    void SetStatus(int zone, const QString& text);
    QString StatusText(int zone) const;

    // Keys: alerts of the window (feq 0) or of one control, substitutions.
    void Alert(int key, int feq = 0);
    void Alert(QKeyCombination key, int feq = 0) { Alert(key.toCombined(), feq); }
    void RemoveAlert(int key, int feq = 0);
    void ClearAlerts();
    // While set, `from` moves the focus as `to` (Tab or Shift+Tab) does.
    void Alias(int from, int to);
    void ClearAliases();

    // The window's timer in hundredths of a second; 0 stops it.
    void SetTimer(int hundredths);
    int Timer() const { return timerHundredths_; }

    // Where events go (the manager), and posting one from anywhere.
    using Sink = std::function<void(int event, int feq, int key)>;
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    void Post(int event, int feq = 0, int key = 0);

    // Takes what the user typed and has not been taken yet; false (after
    // telling the user and going back to the control) when it is not a
    // valid value.
    bool CommitPending();
    // Whether control `feq` is this window's focus widget. A control whose
    // selection or press is handled after a check has sent the focus back
    // elsewhere no longer has it, and so should not act.
    bool HasFocus(int feq) const;
    // The shared Enter behaviour for the control that has the focus.
    void EnterAsTab();
    // Whether Enter follows Enter-as-Tab here; each window sets it as its
    // own rules say.
    void SetEnterMode(EnterMode mode) { enterMode_ = mode; }
    bool EnterMovesOn() const;
    // The focus to the next or previous control, as Tab and Shift+Tab, and
    // shown as they show it.
    void FocusNext() { MoveFocus(true); }
    void FocusPrevious() { MoveFocus(false); }
    // The button Esc presses (the window's cancel); 0 for none, and then Esc
    // does nothing.
    void SetCancel(int feq) { cancel_ = feq; }
    // Presses button `feq` as a click does; nothing when the window has no
    // such button or it is hidden or disabled.
    void Press(int feq);

    // Shows the window modal to `caller` (the window that called it, none
    // for the first), centred over it.
    void Open(QWidget* caller);
    // Closes for good (no close request).
    void End();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;
    QWidget* Owner() override { return body_; }
    void PostEvent(int event, int feq) override;
    void Registered(Control& control) override;

private:
    void TakeShortcut(int key);
    void TakeEnter();
    void MoveFocus(bool next);
    bool TakeControlKey(Control* control, QKeyEvent* event);
    bool TakeAmbiguousMnemonic(QShortcutEvent* event);
    static void FocusButtonPressedByItsLetter(QWidget* widget, const QShortcutEvent& event);
    void FocusFirstField();
    bool PassActivationToOpenWindow();
    void AlertMouse(const QMouseEvent* event);
    void SyncShortcut(int key);
    void HandleFocusOut(QWidget* target, Qt::FocusReason reason);
    bool Commit(Control* control);
    // Takes every value typed that is valid; the others stay as typed.
    void CommitValid();
    bool IsCancel(const QWidget* widget) const;
    void ReportInvalid(Control* control);
    QWidget* FocusTarget();

    QVBoxLayout* rootLayout_;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
    QSpacerItem* titleRoom_;   // keeps the window as wide as its title needs
    MenuSet menus_;
    QToolBar* toolBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QList<QLabel*> zones_;
    KeyMap keys_;
    std::map<int, QShortcut*> shortcuts_;   // key -> the window's shortcut for it
    Sink sink_;
    TimerSource* timerSource_ = nullptr;
    int timerId_ = 0;
    int timerHundredths_ = 0;
    bool ending_ = false;
    EnterMode enterMode_ = EnterMode::OwnMeaning;
    int cancel_ = 0;
    int pendingInvalid_ = 0;   // control whose invalid value is about to be told
    bool awaitingFirstActivation_ = false;   // opened, and not yet active
};
