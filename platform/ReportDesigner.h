#pragma once
// The report designer's desktop as the frame sees it: while the designer
// runs, FRB::DESKTOPTHREAD is not 0 and the designer listens for a
// close-down request, which it handles in its own time (the frame does not
// wait for it).
#include <functional>

namespace FRB {
// Set by the designer while it runs; cleared when it ends.
inline std::function<void()> DESKTOPCLOSEDOWN;
// Asks the running designer to close down; nothing when none listens.
inline void SendDesktopCloseDown() {
    if (DESKTOPCLOSEDOWN) DESKTOPCLOSEDOWN();
}
}  // namespace FRB
