#pragma once
// The desktop as the X server and its window manager hold it, for tests on
// a real display: which window another is transient for (what `xprop`
// shows as WM_TRANSIENT_FOR), how the window manager stacks the windows,
// and a click of the server's own pointer, which the window manager sees
// and acts on (raising, activating) before the window under it gets it.
// The pointer a person sees, as the server draws it.
#include <QImage>
#include <QPoint>
#include <QString>
#include <initializer_list>

class QWidget;
struct xcb_connection_t;

namespace XDesktop {

// The X window `window` is transient for; 0 for none.
unsigned TransientFor(const QWidget& window);
// The name the window manager shows in the title bar of a shown window (what
// `xprop` shows as _NET_WM_NAME).
QString TitleBar(const QWidget& window);
// The X window of a shown window.
unsigned XWindow(const QWidget& window);
// Clicks the left button at `at` (screen coordinates) as a person's mouse
// does, and returns once this program has received the click, so that what
// the window manager did with it has been done; false when it never came.
bool Click(QPoint at);
// A point of `caller` that `over` does not cover, where a person clicks to
// reach the caller.
QPoint UncoveredPoint(const QWidget& caller, const QWidget& over);
// Whether the window manager stacks `upper` above `lower`.
bool StackedAbove(const QWidget& upper, const QWidget& lower);

// Moves the server's pointer to `at` (screen coordinates), as a person's
// mouse does.
void MovePointer(QPoint at);
// Holds down the keys of `keysyms` (X key symbols, <X11/keysym.h>) one
// after the other and lets them go, as a person's fingers do, through the
// server: the window manager's own shortcuts (Alt+F4) act on them. False
// when the keyboard has no such key.
bool PressTogether(std::initializer_list<unsigned> keysyms);

// The pointer as the server draws it: its picture and the point of it that
// points.
struct Pointer {
    QImage picture;
    QPoint hotSpot;
    bool operator==(const Pointer&) const = default;
};

// Reads the pointer on a connection of its own, so that it is read from a
// thread of its own while the program's thread is busy and serves nothing.
// One thread at a time uses a reader.
class PointerReader {
public:
    PointerReader();
    ~PointerReader();
    PointerReader(const PointerReader&) = delete;
    PointerReader& operator=(const PointerReader&) = delete;

    // The pointer now; a null picture when the server cannot tell.
    Pointer Read();

private:
    xcb_connection_t* connection_;
};

}  // namespace XDesktop
