#pragma once
// A program killed (SIGKILL) just before its n-th write to a file or to a
// server's socket: what a kill or a power cut at that point of its work
// leaves behind. The work runs in a process of its own, traced by the test
// from the moment `prepare` (untraced: opening the database, say) is done.
// Make it before the test opens anything a child must not inherit (an
// SQLite connection to the file the child will open).
#include <functional>

enum class Cut {
    Killed,     // killed before its n-th write
    Finished,   // the work ended before its n-th write
    Failed,     // `prepare` failed, or the process could not be run or traced
};

Cut KillBeforeWrite(int n, const std::function<bool()>& prepare, const std::function<void()>& work);
