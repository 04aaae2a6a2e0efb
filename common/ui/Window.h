#pragma once
// A window of the suite: a top-level widget with an optional menu bar,
// toolbar and numbered status-bar zones around a body that holds the
// controls. It turns what happens on screen (clicks, focus, keys, timer,
// close requests) into the layer's events and hands them to its manager.
#include "common/ui/ControlSet.h"
#include "common/ui/KeyMap.h"
#include "common/ui/MenuSet.h"

#include <QHBoxLayout>
#include <QKeyCombination>
#include <QList>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QLabel;
class QSpacerItem;
class QStatusBar;
class QToolBar;
class QToolButton;
class TimerSource;

class Window : public QWidget, public ControlSet {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Layout: the controls' area and a right-aligned row of buttons.
    QVBoxLayout* Body() const { return bodyLayout_; }
    static QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);
    // The width a window needs for its title bar to show `title` whole.
    static int TitleBarWidth(const QWidget& window, const QString& title);
    void SetTitle(const QString& title) { setWindowTitle(title); }
    QString Title() const { return windowTitle(); }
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
    void Alert(int key, int feq = 0) { keys_.Alert(key, feq); }
    void Alert(QKeyCombination key, int feq = 0) { keys_.Alert(key.toCombined(), feq); }
    void RemoveAlert(int key, int feq = 0) { keys_.RemoveAlert(key, feq); }
    void ClearAlerts() { keys_.ClearAlerts(); }
    void Alias(int from, int to) { keys_.Alias(from, to); }
    void ClearAliases() { keys_.ClearAliases(); }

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
    // Enter keeps its own meaning in this window whatever GLO::ENTER says.
    void KeepEnterOwnMeaning() { enterKeepsOwnMeaning_ = true; }
    // Enter moves on in this window whatever GLO::ENTER says.
    void AlwaysEnterAsTab() { enterAlwaysAsTab_ = true; }
    // Sends a key press to the focused control as if typed (substitutions
    // and alerts included).
    void PressKey(int key);

    void Open();
    // Closes for good (no close request).
    void End();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    QWidget* Owner() override { return body_; }
    void PostEvent(int event, int feq) override;

private:
    bool HandleKey(QKeyEvent* event);
    void HandleMouse(QWidget* target, QEvent* event);
    void HandleFocusOut(QWidget* target, Qt::FocusReason reason);
    bool Commit(Control* control);
    void ReportInvalid(Control* control);
    void SendKey(int key);
    void PressDefaultButton();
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
    Sink sink_;
    TimerSource* timerSource_ = nullptr;
    int timerId_ = 0;
    int timerHundredths_ = 0;
    bool ending_ = false;
    bool sendingKey_ = false;
    bool enterKeepsOwnMeaning_ = false;
    bool enterAlwaysAsTab_ = false;
    int pendingInvalid_ = 0;   // control whose invalid value is about to be told
};
