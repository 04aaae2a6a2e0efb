#pragma once
// The report of a program's start, for what starts the program as a process
// of its own and cannot look inside it: the start-up benchmark on Qt's
// offscreen platform, where no display server sees a window appear, and the
// end-to-end tests. Nothing is written unless the environment variable
// MERIDAN_START_REPORT names a file. Then the program writes its process id
// there as it starts ("pid=N"), and as each window opens it adds the
// procedure names of the windows opened so far ("ventanas=A,B"). Once the
// window that ends the start has opened it adds the logged-in user's code
// ("usuario=X", blank before a login) and ends that window once it has
// been painted the first time, so that the program closes by itself. It writes no password and changes no setting or
// record.
#include <QString>

// Call once at start, before any window opens; `lastWindow` is the
// procedure name of the window that ends the start (Quillon's main frame,
// the portal's login).
void ReportStart(const QString& lastWindow);
