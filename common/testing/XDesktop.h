#pragma once
// The desktop as the X server and its window manager hold it, for tests on
// a real display: which window another is transient for (what `xprop`
// shows as WM_TRANSIENT_FOR), how the window manager stacks the windows,
// and a click of the server's own pointer, which the window manager sees
// and acts on (raising, activating) before the window under it gets it.
#include <QPoint>

class QWidget;

namespace XDesktop {

// The X window `window` is transient for; 0 for none.
unsigned TransientFor(const QWidget& window);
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

}  // namespace XDesktop
