#pragma once
// The base of every window procedure. A procedure builds its manager (a
// class derived from this one), calls Run(), and returns when the window has
// closed:
//
//   Init()   builds the window, sets up what it needs; a level other than
//            Benign ends the procedure before the window shows
//   Open()   shows the window (Init may call it itself; Run does otherwise)
//   Ask()    runs the window's modal loop until the window ends
//   Kill()   closes the window and gives back the procedure name
//
// Events arrive one at a time through TakeEvent, which hands field events to
// TakeFieldEvent (and from there to TakeAccepted, TakeSelected,
// TakeNewSelection) and the others to TakeWindowEvent. A handler answers a
// level: Benign goes on, Notify consumes the event (a close request answered
// Notify is refused), Fatal ends the window.
#include "common/Level.h"
#include "common/ui/Window.h"
#include "common/ui/WindowItem.h"

#include <QString>
#include <deque>
#include <memory>
#include <vector>

class WindowManager {
public:
    WindowManager();
    virtual ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Runs the window; answers the level Init failed with, or Benign.
    Level Run();
    // Runs the procedure numbered `number` of this window (its record form
    // or selector) with `request` in GLOBALREQUEST; answers GLOBALRESPONSE.
    int Run(int number, int request);

    ::Window& Window() { return *window_; }
    const QString& ProcedureName() const { return procedureName_; }

    // The event being handled.
    int Event() const { return event_; }
    int Field() const { return field_; }
    int Keycode() const { return keycode_; }
    // The request the window was opened with (GLOBALREQUEST at Init) and the
    // response it closes with (RequestCompleted / RequestCancelled).
    int Request() const { return request_; }
    int Response() const { return response_; }
    void SetResponse(int response) { response_ = response; }

    // Queues an event for this window (from anywhere in the program).
    void Post(int event, int feq = 0, int key = 0);
    // Handles every queued event now (the harness calls it between steps).
    void Flush();
    bool Ending() const { return ending_; }
    // Ends the window for good after the event being handled.
    void End();

    // The window procedure running on top (innermost), if any.
    static WindowManager* Top();
    // The window that owns a window opened now (a message box, a file
    // dialog): the innermost running procedure's window that is shown, if
    // any.
    static QWidget* Foremost();

    // Adds a part with event handling of its own (a list); it sees each
    // event after the window's handlers, in the order the parts were added.
    void AddItem(WindowItem& item) { items_.push_back(&item); }

protected:
    virtual Level Init();
    virtual void Open();
    virtual void Ask();
    virtual Level Kill();
    virtual Level TakeEvent();
    virtual Level TakeWindowEvent();
    virtual Level TakeFieldEvent();
    virtual Level TakeAccepted(int feq);
    virtual Level TakeSelected(int feq);
    virtual Level TakeNewSelection(int feq);
    virtual Level TakeCompleted();
    // The procedure behind Run(number, request); by default there is none
    // and the request counts as cancelled.
    virtual void CallProcedure(int number);

    // Makes `name` the error manager's current procedure until Kill.
    void SetProcedureName(const QString& name);
    // The buttons whose press completes or cancels the window.
    void SetOkControl(int feq) { okControl_ = feq; }
    int OkControl() const { return okControl_; }
    // The cancel control is also what Esc presses.
    void SetCancelControl(int feq) {
        cancelControl_ = feq;
        window_->SetCancel(feq);
    }
    // Screen to variables and variables to screen.
    bool Update() { return window_->Update(); }
    void Reset(bool force = false);
    void Select(int feq) { window_->Select(feq); }
    bool Opened() const { return opened_; }

private:
    struct Pending {
        int event, feq, key;
    };
    void Dispatch(const Pending& pending);
    QWidget* ShownCaller() const;
    void ScheduleFlush();

    std::unique_ptr<::Window> window_;
    std::vector<WindowItem*> items_;
    QString procedureName_;
    bool nameSet_ = false;
    std::deque<Pending> queue_;
    WindowManager* caller_ = nullptr;   // the procedure running when this one started
    bool asking_ = false;
    bool opened_ = false;
    bool ending_ = false;
    bool flushing_ = false;
    bool flushScheduled_ = false;
    int event_ = 0, field_ = 0, keycode_ = 0;
    int request_ = 0, response_ = 0;
    int okControl_ = 0, cancelControl_ = 0;
};
