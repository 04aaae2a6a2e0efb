#pragma once
// A witness of a program's start for the tests and benchmarks that start the
// real program as its own process and cannot look inside it. It is inert
// unless the environment variable MERIDAN_TESTIGO_ARRANQUE names a file.
// Then the program writes its process id there as it starts ("pid=N"), and
// as each window opens it adds the procedure names of the windows opened so
// far ("ventanas=A,B"). Once the window that ends the start has opened it
// adds the logged-in user's code ("usuario=X", blank before a login) and
// ends that window, so that the program closes by itself. It writes no
// password and changes no setting or record.
#include <QString>

// Call once at start, before any window opens; `ventanaFinal` is the
// procedure name of the window that ends the start (Quillon's main frame,
// the portal's login).
void IniciaTestigoArranque(const QString& ventanaFinal);
