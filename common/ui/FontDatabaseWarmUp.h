#pragma once
// Fills Qt's font database on a thread of its own while the program goes on
// with its start (opening the company database, the login). Filling it is the
// largest single cost of a start: fontconfig reads and parses its whole
// configuration when the first text is measured. QFontDatabase is
// thread-safe, so the first measurement on the window thread waits only for
// what is left of that work, under Qt's own lock.
//
// Call once the application object exists and the suite's font is set, and
// keep the thread it gives until the program ends: it is joined when
// destroyed.
#include <thread>

std::jthread WarmUpFontDatabase();
