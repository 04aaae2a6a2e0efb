#include "common/ui/Window.h"

#include "common/globals.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/TimerSource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

bool IsEnter(int key) { return key == Keys::Enter; }

}  // namespace

Window::Window(QWidget* parent)
    : QWidget(parent, Qt::Window),
      rootLayout_(new QVBoxLayout(this)),
      body_(new QWidget(this)),
      bodyLayout_(new QVBoxLayout(body_)),
      titleRoom_(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed)),
      menus_(*this, this, [this](int event, int feq) { Post(event, feq); }) {
    rootLayout_->setContentsMargins(0, 0, 0, 0);
    rootLayout_->setSpacing(0);
    rootLayout_->addWidget(body_, 1);
    rootLayout_->addItem(titleRoom_);
    bodyLayout_->setContentsMargins(14, 12, 14, 12);
    bodyLayout_->setSpacing(10);
    qApp->installEventFilter(this);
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

// The title bar shows the whole title: the window is at least as wide as
// the title bar needs.
void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowTitleChange || windowFlags().testFlag(Qt::FramelessWindowHint)) return;
    titleRoom_->changeSize(TitleBarWidth(*this, windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    rootLayout_->invalidate();
}

Window::~Window() {
    qApp->removeEventFilter(this);
    SetTimer(0);
}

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
    // focus leaving the entry would; a value that is not valid stops it.
    Control* control = Find(feq);
    const bool press = control && (control->Kind() == ControlKind::Button || control->Kind() == ControlKind::Item);
    if (event == Event::Accepted && press && !CommitPending()) return;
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

void Window::ReportInvalid(Control* control) {
    Message(control->RefusalText(), QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
    control->Select();
}

void Window::HandleFocusOut(QWidget* target, Qt::FocusReason reason) {
    Control* control = ControlOf(target);
    if (!control) return;
    const bool leaving = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    if (leaving && !Commit(control) && pendingInvalid_ == 0) {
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

void Window::SendKey(int key) {
    QWidget* target = FocusTarget();
    if (!target) target = this;
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers());
    sendingKey_ = true;
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    sendingKey_ = false;
}

void Window::PressKey(int key) {
    QWidget* target = FocusTarget();
    if (!target) target = this;
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers());
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void Window::PressDefaultButton() {
    Control* button = Find(DefaultButton());
    if (!button || button->Hidden() || !button->Enabled()) return;
    if (auto* pressable = qobject_cast<QAbstractButton*>(button->Widget())) pressable->click();
}

void Window::EnterAsTab() {
    Control* control = ControlOf(FocusTarget());
    const ControlKind kind = control ? control->Kind() : ControlKind::String;
    if (kind == ControlKind::Button) {
        if (auto* button = qobject_cast<QAbstractButton*>(control->Widget())) button->click();
    } else if (kind == ControlKind::List) {
        PressDefaultButton();
    } else if (kind == ControlKind::Text) {
        static_cast<QPlainTextEdit*>(control->Widget())->insertPlainText(QStringLiteral("\n"));
    } else {
        SendKey(Keys::Tab);
    }
}

bool Window::HandleKey(QKeyEvent* event) {
    const int key = KeyMap::KeyCode(*event);
    const int substitute = keys_.Substitute(key);
    if (substitute != key) {
        SendKey(substitute);
        return true;
    }
    Control* control = ControlOf(FocusTarget());
    const int feq = control ? control->Feq() : 0;
    if (feq != 0 && keys_.IsAlert(key, feq)) {
        Post(Event::AlertKey, feq, key);
        return true;
    }
    const bool enterAsTab = (GLO::ENTER || enterAlwaysAsTab_) && !enterKeepsOwnMeaning_;
    if (keys_.IsAlert(key, 0)) {
        Post(Event::AlertKey, 0, key);
        if (!(IsEnter(key) && enterAsTab)) return true;
    }
    if (IsEnter(key)) {
        if (enterAsTab) {
            EnterAsTab();
            return true;
        }
        const ControlKind kind = control ? control->Kind() : ControlKind::String;
        if (kind == ControlKind::Text || kind == ControlKind::Button || kind == ControlKind::List) return false;
        if (DefaultButton() == 0) return false;
        PressDefaultButton();
        return true;
    }
    if (const int item = menus_.HasBar() ? menus_.ItemForKey(key) : 0) {
        if (CommitPending()) Post(Event::Accepted, item);
        return true;
    }
    return false;
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this) return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        if (sendingKey_) return false;
        // Our own keys must reach us as key presses, before any mnemonic.
        const int key = KeyMap::KeyCode(*static_cast<QKeyEvent*>(event));
        if (keys_.Substitute(key) != key || keys_.IsAlert(key, 0) ||
            (menus_.HasBar() && menus_.ItemForKey(key) != 0)) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: return !sendingKey_ && HandleKey(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        Control* control = ControlOf(widget);
        if (control && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Post(Event::Selected, control->Feq());
        return false;
    }
    case QEvent::FocusOut: HandleFocusOut(widget, static_cast<QFocusEvent*>(event)->reason()); return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: HandleMouse(widget, event); return false;
    case QEvent::WindowActivate: if (widget == this) Post(Event::GainFocus); return false;
    case QEvent::WindowDeactivate: if (widget == this && !ending_) Post(Event::LoseFocus); return false;
    default: return false;
    }
}

void Window::HandleMouse(QWidget* target, QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    Control* control = ControlOf(target);
    if (control && control->Kind() == ControlKind::Region && mouse->button() == Qt::LeftButton && !doubleClick)
        Post(Event::Accepted, control->Feq());
    int key = 0;
    if (mouse->button() == Qt::LeftButton) key = doubleClick ? Keys::MouseLeft2 : Keys::MouseLeft;
    else if (mouse->button() == Qt::RightButton) key = Keys::MouseRight;
    if (key != 0 && keys_.IsAlert(key, 0)) Post(Event::AlertKey, 0, key);
}

void Window::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    event->ignore();
    Post(Event::CloseWindow);
}

void Window::Open() {
    ending_ = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QApplication::setActiveWindow(this);
}

void Window::End() {
    ending_ = true;
    SetTimer(0);
    close();
}
