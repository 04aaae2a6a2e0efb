#pragma once
// Someone who wants to know when a window procedure's window has opened and
// when it has closed: the test harness's scripted user, or the report of a
// program's start (StartReport.h) when one is asked for.
class WindowManager;

class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    // The window is shown and its opening event has been handled.
    virtual void Opened(WindowManager& window) = 0;
    virtual void Closed(WindowManager& window) = 0;

    static WindowObserver* Current();
    static void Install(WindowObserver* observer);
};
