#pragma once
// A witness of the program's start for the end-to-end test of the portal,
// which starts the real Quillon as its own process and cannot look inside it.
// It is inert unless the environment variable MERIDAN_TESTIGO_ARRANQUE names
// a file. Then Quillon writes its process id there as it starts ("pid=N"),
// and as each window opens it adds the procedure names of the windows opened
// so far ("ventanas=A,B"). Once the main frame has opened it adds the
// logged-in user's code ("usuario=X") and ends the frame, so that the program
// closes by itself. It writes no password and changes no setting or record.
namespace admin {
// Call once at start, before any window opens.
void IniciaTestigoArranque();
}
