#pragma once
// The pointer a person sees while the program waits on the company
// database: for a record another program keeps locked, or for a server that
// is slow to answer or has stopped answering. The window takes no clicks
// meanwhile, so the pointer tells that the program is busy until the wait
// ends, however it ends, and is back as it was before any message about the
// wait is shown. Only a wait that lasts long enough to be noticed shows it:
// the calls that answer at once, nearly all of them, never touch the
// pointer. Used only inside common/data.
#include <chrono>

namespace sql {

// How long a wait lasts before a person notices it.
inline constexpr std::chrono::milliseconds kNoticedWait{100};

// Shows the busy pointer while it lives, over whatever pointer was set
// before, so that waits within waits give the pointers back in order.
// Nothing changes on a thread other than the windows' own, nor in a program
// without windows.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    bool shown_;
};

}  // namespace sql
