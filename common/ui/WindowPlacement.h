#pragma once
// Where a window opens on the desktop.
class QWidget;

// Lays `window` out at its own size, as showing it would, and puts its frame
// (title bar included) centred over `caller`, the window that opened it (the
// screen when there is none or it is hidden), whole within the screen's free
// area as far as it fits. Called before the window first shows, when a
// position given is the frame's. A caller shown but not yet framed by the
// desktop (one that opens the window as it opens itself) has the window
// placed again when its frame comes.
void PlaceCentredOver(QWidget& window, const QWidget* caller);
