/*
 * Runs each window as a nested, modal procedure call: Run puts the manager on a shared stack,
 * initialises and shows its window, loops until it ends, then closes it and leaves the stack.
 * Input from the window and posts from elsewhere meet in one queue, which a call queued on Qt's
 * event loop drains through Dispatch, one event at a time. End raises a flag that stops further
 * dispatching and leaves the modal loop if it is running. The stack decides which window owns a
 * new one and whose timer ticks count.
 */
#include "common/ui/WindowManager.h"

#include "common/globals.h"
#include "common/ui/ErrorManager.h"
#include "common/ui/Events.h"
#include "common/ui/WindowObserver.h"

#include <QApplication>
#include <QMetaObject>
#include <vector>

namespace {

std::vector<WindowManager*>& Running() {
    static std::vector<WindowManager*> running;
    return running;
}

WindowObserver* g_observer = nullptr;

}  // namespace

WindowObserver* WindowObserver::Current() { return g_observer; }
void WindowObserver::Install(WindowObserver* observer) { g_observer = observer; }

WindowManager::WindowManager() : window_(std::make_unique<::Window>()) {
    window_->SetSink([this](int event, int feq, int key) { Post(event, feq, key); });
}

// Run normally has taken the manager off the stack already; this covers an exception leaving Run.
// The sink goes first because window_ is destroyed after queue_, and a late event would be posted
// into a dead queue.
WindowManager::~WindowManager() {
    std::erase(Running(), this);
    window_->SetSink(nullptr);
}

WindowManager* WindowManager::Top() { return Running().empty() ? nullptr : Running().back(); }

QWidget* WindowManager::Foremost() {
    for (auto running = Running().rbegin(); running != Running().rend(); ++running) {
        if ((*running)->window_->isVisible()) return (*running)->window_.get();
    }
    return nullptr;
}

Level WindowManager::Run() {
    // Read before the push: afterwards Top() is this manager, and ShownCaller would follow caller_
    // back to itself without end while the window is hidden.
    caller_ = Top();
    Running().push_back(this);
    const Level level = Init();
    if (level == Level::Benign) {
        if (!opened_) Open();
        Ask();
    }
    Kill();
    std::erase(Running(), this);
    // The caller's window has the keyboard again, as a desktop gives it back.
    if (QWidget* caller = ShownCaller()) caller->activateWindow();
    // Zero means that nothing set a response, as when Init failed or a plain close request ended
    // the window.
    if (response_ == 0) response_ = RequestCancelled;
    return level;
}

int WindowManager::Run(int number, int request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = RequestCancelled;
    CallProcedure(number);
    return GLOBALRESPONSE;
}

void WindowManager::CallProcedure(int) {}

Level WindowManager::Init() {
    request_ = GLOBALREQUEST;
    return Level::Benign;
}

// The window this one opens over: its caller's, or, while that one is not
// shown (a procedure that opens windows before its own), the nearest shown
// one of the procedures that called it.
QWidget* WindowManager::ShownCaller() const {
    for (const WindowManager* caller = caller_; caller; caller = caller->caller_) {
        if (caller->window_->isVisible()) return caller->window_.get();
    }
    return nullptr;
}

void WindowManager::Open() {
    opened_ = true;
    window_->Open(ShownCaller());
    Post(Event::OpenWindow);
}

void WindowManager::Ask() {
    // An End during Init or Open comes before there is a loop to leave, so the loop must not start
    // at all.
    if (ending_) return;
    ScheduleFlush();
    asking_ = true;
    window_->exec();
    asking_ = false;
}

Level WindowManager::Kill() {
    window_->End();
    // Key substitutions last as long as the window that set them.
    window_->ClearAliases();
    queue_.clear();
    if (nameSet_) ErrorManager::Instance().PreviousProcedureName();
    nameSet_ = false;
    if (opened_ && g_observer) g_observer->Closed(*this);
    return Level::Benign;
}

void WindowManager::SetProcedureName(const QString& name) {
    // A second name replaces the first instead of stacking on it, so the single
    // PreviousProcedureName in Kill stays enough.
    if (nameSet_) ErrorManager::Instance().PreviousProcedureName();
    ErrorManager::Instance().SetProcedureName(name);
    procedureName_ = name;
    nameSet_ = true;
}

void WindowManager::Reset(bool) { window_->Display(); }

void WindowManager::Post(int event, int feq, int key) {
    if (ending_) return;
    // A window under a nested one is not asking for events: its timer ticks
    // are not kept for later.
    if (event == Event::Timer && Top() != this) return;
    queue_.push_back({event, feq, key});
    ScheduleFlush();
}

void WindowManager::ScheduleFlush() {
    if (flushScheduled_ || queue_.empty()) return;
    flushScheduled_ = true;
    QMetaObject::invokeMethod(
        window_.get(),
        [this] {
            flushScheduled_ = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void WindowManager::Flush() {
    // A handler that opens a nested window runs an event loop inside this Flush; an event arriving
    // meanwhile waits in queue_ until the handler returns and the outer loop takes it.
    if (flushing_) return;
    flushing_ = true;
    while (!queue_.empty() && !ending_) {
        const Pending pending = queue_.front();
        queue_.pop_front();
        Dispatch(pending);
    }
    flushing_ = false;
}

void WindowManager::Dispatch(const Pending& pending) {
    event_ = pending.event;
    field_ = pending.feq;
    keycode_ = pending.key;
    const Level level = TakeEvent();
    // CloseWindow answered Benign or Fatal ends the window and Notify keeps it open; CloseDown
    // ends it even when answered Notify.
    const bool closeAllowed = event_ == Event::CloseWindow && level != Level::Notify;
    if (level == Level::Fatal || closeAllowed || event_ == Event::CloseDown) End();
    if (!ending_) window_->Display();
    if (pending.event == Event::OpenWindow && !ending_ && g_observer) g_observer->Opened(*this);
    event_ = field_ = keycode_ = 0;
}

void WindowManager::End() {
    ending_ = true;
    if (asking_) window_->End();
}

Level WindowManager::TakeEvent() {
    Level level = field_ != 0 ? TakeFieldEvent() : TakeWindowEvent();
    // The first answer other than Benign hides the event from the items after it. So does an End,
    // even when its handler answers Benign.
    for (std::size_t i = 0; i < items_.size() && level == Level::Benign && !ending_; ++i)
        level = items_[i]->TakeEvent(*this);
    return level;
}

Level WindowManager::TakeWindowEvent() { return Level::Benign; }

Level WindowManager::TakeFieldEvent() {
    switch (event_) {
    case Event::Accepted: return TakeAccepted(field_);
    case Event::Selected: return TakeSelected(field_);
    case Event::NewSelection: return TakeNewSelection(field_);
    default: return Level::Benign;
    }
}

Level WindowManager::TakeAccepted(int feq) {
    // Both control numbers are 0 until set, so a 0 here would match a button the window does not
    // have.
    if (feq == 0) return Level::Benign;
    if (feq == okControl_) return Update() ? TakeCompleted() : Level::Notify;
    if (feq == cancelControl_) {
        response_ = RequestCancelled;
        End();
    }
    return Level::Benign;
}

Level WindowManager::TakeSelected(int) { return Level::Benign; }
Level WindowManager::TakeNewSelection(int) { return Level::Benign; }

Level WindowManager::TakeCompleted() {
    response_ = RequestCompleted;
    End();
    return Level::Benign;
}
