#pragma once
// Event numbers of the window layer. Field events (below 0x200) name the
// control they happened on; window events do not. Numbers from 0x400 up are
// free for events that other parts of the program post to a window.
#include <Qt>

namespace Event {
enum : int {
    None = 0,
    Accepted = 0x01,       // a control was completed, pressed or chosen
    NewSelection = 0x02,   // the choice of a list, drop list, sheet or radio group moved
    AlertKey = 0x101,      // an alert key (as a field event when the control alerted it)
    Selected = 0x102,      // a control received the focus
    FocusLost = 0x103,     // a control lost the focus
    CloseWindow = 0x201,   // someone asks the window to close (vetoable)
    CloseDown = 0x202,     // the window must close
    OpenWindow = 0x203,    // the window has opened
    Timer = 0x204,         // the window's timer ticked
    LoseFocus = 0x205,     // another window took the focus
    GainFocus = 0x206,
    User = 0x400,          // first number free for the program's own events
};
}  // namespace Event

// Alert keys are Qt key combinations (Qt::ALT | Qt::Key_F, Qt::Key_F5) or
// one of the mouse buttons below, none of which is a keyboard key.
namespace Keys {
inline constexpr int Enter = Qt::Key_Return;
inline constexpr int Esc = Qt::Key_Escape;
inline constexpr int MouseLeft = 0x01f10001;
inline constexpr int MouseLeft2 = 0x01f10002;   // double click
inline constexpr int MouseRight = 0x01f10003;
inline constexpr int ShiftTab = (Qt::SHIFT | Qt::Key_Backtab).toCombined();
inline constexpr int Tab = Qt::Key_Tab;
}  // namespace Keys
