#include "common/ui/Window.h"

#include "common/globals.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/TimerSource.h"
#include "common/ui/WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <utility>

Window::Window(QWidget* parent)
    : QDialog(parent, Qt::Window),
      rootLayout_(new QVBoxLayout(this)),
      body_(new QWidget(this)),
      bodyLayout_(new QVBoxLayout(body_)),
      titleRoom_(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed)),
      menus_(*this, this, [this](int event, int feq) { PostEvent(event, feq); }) {
    rootLayout_->setContentsMargins(0, 0, 0, 0);
    rootLayout_->setSpacing(0);
    rootLayout_->addWidget(body_, 1);
    rootLayout_->addItem(titleRoom_);
    bodyLayout_->setContentsMargins(14, 12, 14, 12);
    bodyLayout_->setSpacing(10);
    menus_.OnKey([this](int key) { SyncShortcut(key); });
    SetTitle(QString());
}

// Qt hands the desktop the program's name for a window whose title is empty;
// a blank shows as the empty title bar the window asked for.
QString Window::TitleBarText(const QString& title) { return title.isEmpty() ? QStringLiteral(" ") : title; }

void Window::SetTitle(const QString& title) { setWindowTitle(TitleBarText(title)); }

QString Window::Title() const {
    const QString title = windowTitle();
    return title == TitleBarText(QString()) ? QString() : title;
}

// The title in a bold face (as title bars draw it) plus the bar's icon and
// buttons, within the smallest screen the suite serves.
int Window::TitleBarWidth(const QWidget& window, const QString& title) {
    constexpr int kTitleBarControls = 160;
    constexpr int kSmallScreenWidth = 1366 - 16;
    QFont bold = window.font();
    bold.setBold(true);
    return std::min(QFontMetrics(bold).horizontalAdvance(title) + kTitleBarControls, kSmallScreenWidth);
}

Window::~Window() { SetTimer(0); }

QHBoxLayout* Window::ButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* button : buttons) row->addWidget(button);
    return row;
}

void Window::SetFrameless() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }

QToolBar* Window::ToolBar() {
    if (!toolBar_) {
        toolBar_ = new QToolBar(this);
        rootLayout_->insertWidget(0, toolBar_);
    }
    return toolBar_;
}

QToolButton* Window::ToolButton(int feq, const QIcon& icon, const QString& tip) {
    auto* button = new QToolButton(ToolBar());
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    ToolBar()->addWidget(button);
    Register(std::make_unique<Control>(feq, ControlKind::Button, button));
    connect(button, &QToolButton::clicked, this, [this, feq] { PostEvent(Event::Accepted, feq); });
    return button;
}

void Window::StatusZones(const QList<int>& widths) {
    if (!statusBar_) {
        statusBar_ = new QStatusBar(this);
        statusBar_->setSizeGripEnabled(false);
        rootLayout_->addWidget(statusBar_);
    }
    qDeleteAll(zones_);
    zones_.clear();
    for (int width : widths) {
        auto* zone = new QLabel(statusBar_);
        if (width > 0) zone->setFixedWidth(width);
        statusBar_->addWidget(zone, width > 0 ? 0 : 1);
        zones_.append(zone);
    }
}

void Window::SetStatus(int zone, const QString& text) {
    if (zone >= 1 && zone <= zones_.size()) zones_[zone - 1]->setText(text);
}

QString Window::StatusText(int zone) const {
    return zone >= 1 && zone <= zones_.size() ? zones_[zone - 1]->text() : QString();
}

void Window::SetTimer(int hundredths) {
    if (timerSource_) timerSource_->Stop(timerId_);
    timerSource_ = nullptr;
    timerId_ = 0;
    timerHundredths_ = hundredths > 0 ? hundredths : 0;
    if (timerHundredths_ == 0) return;
    timerSource_ = &TimerSource::Current();
    timerId_ = timerSource_->Start(timerHundredths_ * 10, [this] { Post(Event::Timer); });
}

void Window::Post(int event, int feq, int key) {
    if (sink_) sink_(event, feq, key);
}

void Window::PostEvent(int event, int feq) {
    // A button or menu choice takes what the user was typing first, as the
    // focus leaving the entry would; a value that is not valid stops it,
    // except on the way out by the window's cancel, which leaves it behind.
    Control* control = Find(feq);
    const bool press = control && (control->Kind() == ControlKind::Button || control->Kind() == ControlKind::Item);
    if (event == Event::Accepted && press) {
        if (feq == cancel_) CommitValid();
        else if (!CommitPending()) return;
    }
    Post(event, feq);
}

QWidget* Window::FocusTarget() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this) return focus;
    return focusWidget();
}

bool Window::HasFocus(int feq) const {
    const Control* control = Find(feq);
    return control && control->Widget() && focusWidget() == control->Widget();
}

bool Window::Commit(Control* control) {
    if (!control || !control->IsEditable() || !control->Dirty()) return true;
    if (!control->Update()) return false;
    control->Display();
    Post(Event::Accepted, control->Feq());
    return true;
}

bool Window::CommitPending() {
    for (Control* control : Edited()) {
        if (Commit(control)) continue;
        if (pendingInvalid_ != control->Feq()) ReportInvalid(control);
        return false;
    }
    return true;
}

void Window::CommitValid() {
    for (Control* control : Edited()) Commit(control);
}

// Whether `widget` is the window's cancel, where the focus goes on the way
// out.
bool Window::IsCancel(const QWidget* widget) const {
    const Control* cancel = Find(cancel_);
    return widget && cancel && cancel->Widget() == widget;
}

void Window::ReportInvalid(Control* control) {
    Message(control->RefusalText(), QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
    control->Select();
}

void Window::HandleFocusOut(QWidget* target, Qt::FocusReason reason) {
    Control* control = ControlOf(target);
    if (!control) return;
    const bool leaving = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    const bool givingUp = IsCancel(QApplication::focusWidget());
    if (leaving && !Commit(control) && !givingUp && pendingInvalid_ == 0) {
        // Told once the focus has settled; the user goes back to the control
        // with the text still as typed.
        pendingInvalid_ = control->Feq();
        QTimer::singleShot(0, this, [this] {
            Control* invalid = Find(pendingInvalid_);
            pendingInvalid_ = 0;
            if (invalid && !Commit(invalid)) ReportInvalid(invalid);
        });
    }
    Post(Event::FocusLost, control->Feq());
}

void Window::Press(int feq) {
    Control* button = Find(feq);
    if (!button || button->Hidden() || !button->Enabled()) return;
    if (auto* pressable = qobject_cast<QAbstractButton*>(button->Widget())) pressable->click();
}

bool Window::EnterMovesOn() const {
    switch (enterMode_) {
    case EnterMode::OwnMeaning: return false;
    case EnterMode::Station: return GLO::ENTER != 0;
    case EnterMode::AlwaysTab: return true;
    }
    return false;
}

void Window::EnterAsTab() {
    Control* control = ControlOf(FocusTarget());
    const ControlKind kind = control ? control->Kind() : ControlKind::String;
    if (kind == ControlKind::Button) {
        if (auto* button = qobject_cast<QAbstractButton*>(control->Widget())) button->click();
    } else if (kind == ControlKind::List) {
        // A list without a default button does what its double click does.
        if (DefaultButton() != 0) Press(DefaultButton());
        else Post(Event::Accepted, control->Feq());
    } else if (kind == ControlKind::Text) {
        static_cast<QPlainTextEdit*>(control->Widget())->insertPlainText(QStringLiteral("\n"));
    } else {
        FocusNext();
    }
}

// Enter that no control took for itself (a control alert takes it first).
void Window::TakeEnter() {
    if (EnterMovesOn()) {
        EnterAsTab();
        return;
    }
    Control* control = ControlOf(FocusTarget());
    const ControlKind kind = control ? control->Kind() : ControlKind::String;
    if (kind == ControlKind::List) Post(Event::Accepted, control->Feq());   // as its double click
    else if (kind != ControlKind::Text && kind != ControlKind::Button) Press(DefaultButton());
}

void Window::Alert(int key, int feq) {
    keys_.Alert(key, feq);
    if (feq == 0) SyncShortcut(key);
}

void Window::RemoveAlert(int key, int feq) {
    keys_.RemoveAlert(key, feq);
    if (feq == 0) SyncShortcut(key);
}

void Window::ClearAlerts() {
    keys_.ClearAlerts();
    std::vector<int> keys;
    for (const auto& [key, shortcut] : shortcuts_) keys.push_back(key);
    for (int key : keys) SyncShortcut(key);
}

void Window::Alias(int from, int to) {
    keys_.Alias(from, to);
    SyncShortcut(from);
}

void Window::ClearAliases() {
    const std::vector<int> aliased = keys_.Aliased();
    keys_.ClearAliases();
    for (int key : aliased) SyncShortcut(key);
}

// One shortcut of the window per key it answers as a whole: window alerts,
// substitutions and menu items' keys. Mouse buttons are not keys.
void Window::SyncShortcut(int key) {
    const bool mouse = key == Keys::MouseLeft || key == Keys::MouseLeft2 || key == Keys::MouseRight;
    const bool wanted = !mouse && (keys_.IsAlert(key, 0) || keys_.Substitute(key) != key || menus_.HasKey(key));
    auto found = shortcuts_.find(key);
    if (wanted && found == shortcuts_.end()) {
        auto* shortcut = new QShortcut(QKeySequence(QKeyCombination::fromCombined(key)), this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(true);
        connect(shortcut, &QShortcut::activated, this, [this, key] { TakeShortcut(key); });
        // The window's own keys come before any control's letter.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, key] { TakeShortcut(key); });
        shortcuts_[key] = shortcut;
    } else if (!wanted && found != shortcuts_.end()) {
        delete found->second;
        shortcuts_.erase(found);
    }
}

// The style frames the focus only once the keyboard has moved it: a move
// made for a key marks the window as Tab does.
void Window::MoveFocus(bool next) {
    setAttribute(Qt::WA_KeyboardFocusChange);
    focusNextPrevChild(next);
}

void Window::TakeShortcut(int key) {
    const int substitute = keys_.Substitute(key);
    if (substitute == Keys::Tab || substitute == Keys::ShiftTab) {
        MoveFocus(substitute == Keys::Tab);
        return;
    }
    Control* control = ControlOf(FocusTarget());
    if (control && keys_.IsAlert(key, control->Feq())) {
        Post(Event::AlertKey, control->Feq(), key);
        return;
    }
    if (keys_.IsAlert(key, 0)) {
        Post(Event::AlertKey, 0, key);
        if (key == Keys::Enter && EnterMovesOn()) EnterAsTab();
        return;
    }
    if (const int item = menus_.ItemForKey(key)) {
        if (CommitPending()) Post(Event::Accepted, item);
    }
}

// A key on a registered control: its own alert keys are its own, and the
// window's keys are never swallowed by the control (a text box's Up, an
// entry's Home).
bool Window::TakeControlKey(Control* control, QKeyEvent* event) {
    const int key = KeyMap::KeyCode(*event);
    const bool ownAlert = keys_.IsAlert(key, control->Feq());
    if (event->type() == QEvent::ShortcutOverride) {
        if (ownAlert) {
            event->accept();
            return true;
        }
        return shortcuts_.count(key) > 0;   // left unaccepted: the window's shortcut runs
    }
    if (!ownAlert) return false;
    Post(Event::AlertKey, control->Feq(), key);
    return true;
}

// A letter shared by the window's own keys (an alert, a menu item's key)
// and a control's mnemonic is the window's. A letter that controls share
// among themselves is Qt's: each press moves the focus to the next of them
// and presses none, as on every desktop.
bool Window::TakeAmbiguousMnemonic(QShortcutEvent* event) {
    if (!event->isAmbiguous() || event->key().count() != 1) return false;
    const int key = event->key()[0].toCombined();
    if (!shortcuts_.count(key)) return false;
    TakeShortcut(key);
    return true;
}

// Qt presses a button by its own letter without moving the focus; a person
// expects what a click does: the focus on the button first, so that the
// field left is taken and checked before the button acts.
void Window::FocusButtonPressedByItsLetter(QWidget* widget, const QShortcutEvent& event) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && !event.isAmbiguous() && button->isEnabled() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            AlertMouse(static_cast<QMouseEvent*>(event));
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this) return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        Control* control = ControlOf(widget);
        return control && TakeControlKey(control, static_cast<QKeyEvent*>(event));
    }
    case QEvent::Shortcut: {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (TakeAmbiguousMnemonic(shortcut)) return true;
        FocusButtonPressedByItsLetter(widget, *shortcut);
        return false;
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        Control* control = ControlOf(widget);
        // The field the focus starts on is reached as the keyboard reaches a
        // field, also when the focus got there while the window was not yet
        // active (a field disabled then hands it on with no focus event):
        // the window's first activation brings it.
        const bool firstActivation =
            reason == Qt::ActiveWindowFocusReason && std::exchange(awaitingFirstActivation_, false);
        if (control && firstActivation) control->Select();
        if (control && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Post(Event::Selected, control->Feq());
        return false;
    }
    case QEvent::FocusOut: HandleFocusOut(widget, static_cast<QFocusEvent*>(event)->reason()); return false;
    case QEvent::MouseButtonPress: {
        Control* control = ControlOf(widget);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (control && control->Kind() == ControlKind::Region && mouse->button() == Qt::LeftButton)
            Post(Event::Accepted, control->Feq());
        return false;
    }
    default: return false;
    }
}

void Window::Registered(Control& control) {
    QWidget* widget = control.Widget();
    if (!widget) return;
    widget->installEventFilter(this);
    for (QWidget* part : widget->findChildren<QWidget*>()) part->installEventFilter(this);
}

void Window::keyPressEvent(QKeyEvent* event) {
    const int key = KeyMap::KeyCode(*event);
    if (key == Keys::Enter) {
        TakeEnter();
        return;
    }
    QDialog::keyPressEvent(event);   // Esc: reject()
}

// Esc is the window's cancel where it has one.
void Window::reject() {
    Control* cancel = Find(cancel_);
    if (!cancel || cancel->Hidden() || !cancel->Enabled()) return;
    if (auto* button = qobject_cast<QAbstractButton*>(cancel->Widget())) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
}

// Every click on the window, whichever control takes it, reaches the window's
// own screen surface first; Qt hands it on only while no other window blocks
// this one.
void Window::AlertMouse(const QMouseEvent* event) {
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    int key = 0;
    if (event->button() == Qt::LeftButton) key = doubleClick ? Keys::MouseLeft2 : Keys::MouseLeft;
    else if (event->button() == Qt::RightButton) key = Keys::MouseRight;
    if (key != 0 && keys_.IsAlert(key, 0)) Post(Event::AlertKey, 0, key);
}


// A click on a window that a window it opened blocks makes the desktop
// activate the clicked one (Qt hands the keyboard on by itself only when the
// open window is modal to the whole program): the open window, which the
// user must answer first, takes the keyboard back.
bool Window::PassActivationToOpenWindow() {
    QWidget* open = QApplication::activeModalWidget();
    for (QWidget* owner = open ? open->parentWidget() : nullptr; owner; owner = owner->parentWidget()) {
        if (owner->window() != this) continue;
        open->activateWindow();
        return true;
    }
    return false;
}

void Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            if (!PassActivationToOpenWindow()) Post(Event::GainFocus);
        } else if (!ending_) {
            Post(Event::LoseFocus);
        }
    }
    // The title bar shows the whole title: the window is at least as wide as
    // the title bar needs.
    if (event->type() == QEvent::WindowTitleChange && !windowFlags().testFlag(Qt::FramelessWindowHint)) {
        titleRoom_->changeSize(TitleBarWidth(*this, windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        rootLayout_->invalidate();
    }
    QDialog::changeEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    event->ignore();
    Post(Event::CloseWindow);
}

void Window::Open(QWidget* caller) {
    ending_ = false;
    // A dialog owned by its caller: the desktop keeps it above the caller
    // (on X11 only a dialog is made transient for its parent, never a window
    // of plain type), and the modality blocks the caller alone. Its title
    // bar keeps the buttons it has.
    const Qt::WindowFlags flags = (windowFlags() & ~Qt::WindowType_Mask) | (caller ? Qt::Dialog : Qt::Window);
    if (caller != parentWidget() || flags != windowFlags()) setParent(caller, flags);
    setWindowModality(Qt::WindowModal);
    // Enter presses a button only as this window's own rules say, never
    // because the button happens to sit in a dialog.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    FocusFirstField();
    awaitingFirstActivation_ = true;
    // Qt's own placement of a dialog takes the spot it computes for the
    // frame as the spot of the window's inside, so on a desktop a tall
    // window's title bar ended above the top of the screen.
    if (!isVisible()) PlaceCentredOver(*this, caller);
    show();
    windowHandle()->installEventFilter(this);
    raise();
    activateWindow();
}

// Unless the window chose where the focus starts, it starts on the first
// field that takes it, never on a tab of a sheet.
void Window::FocusFirstField() {
    QWidget* chosen = focusWidget();
    if (chosen && !qobject_cast<QTabBar*>(chosen)) return;
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        const bool takesFocus = (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && !next->isHidden() &&
                                next->window() == this && !qobject_cast<QTabBar*>(next) &&
                                !qobject_cast<QTabWidget*>(next);
        if (takesFocus && next->isVisibleTo(this)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Window::End() {
    ending_ = true;
    SetTimer(0);
    close();
}
