#pragma once
// A part of a window with behaviour of its own (a list): it takes the events
// that the window's own handlers let through, so that a window procedure
// only writes what is particular to it.
#include "common/Level.h"

class WindowManager;

class WindowItem {
public:
    virtual ~WindowItem() = default;
    // Called for each event the window's handlers answered Benign; Notify
    // consumes the event, Fatal ends the window.
    virtual Level TakeEvent(WindowManager& window) = 0;
};
