#pragma once
// Fills Qt's font database on a thread of its own while the program goes on
// with its start (opening the company database, the login). Filling it is the
// largest single cost of a start: fontconfig reads and parses its whole
// configuration when the first text is measured. QFontDatabase is
// thread-safe, so the first measurement on the window thread waits only for
// what is left of that work, under Qt's own lock.
//
// Make one once the application object exists and the suite's font is set,
// and keep it until the program ends: it waits for its thread when destroyed.
#include <memory>

class QThread;

class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

private:
    std::unique_ptr<QThread> thread_;
};
