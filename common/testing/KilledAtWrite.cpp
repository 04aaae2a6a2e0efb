/*
 * Forks the work into a child process and steps it with ptrace from one system call stop to the
 * next. The parent counts the entries into writing calls and kills the child at the n-th, or
 * reports how the child ended.
 */
#include "common/testing/KilledAtWrite.h"

#include <csignal>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool IsWrite(unsigned long long call) {
    switch (call) {
    case SYS_write: case SYS_pwrite64: case SYS_writev: case SYS_pwritev: case SYS_pwritev2:
    case SYS_sendto: case SYS_sendmsg: return true;
    default: return false;
    }
}

// A traced call stops the child twice, on entry and on exit. Counting entries alone makes each
// write count once.
bool EntersAWrite(pid_t child) {
    __ptrace_syscall_info info{};
    return ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) > 0 &&
           info.op == PTRACE_SYSCALL_INFO_ENTRY && IsWrite(info.entry.nr);
}

}  // namespace

Cut KillBeforeWrite(int n, const std::function<bool()>& prepare, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child < 0) return Cut::Failed;
    if (child == 0) {
        // _exit: the test process's own objects are the parent's to end.
        if (!prepare() || ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(1);
        ::raise(SIGSTOP);
        work();
        ::_exit(0);
    }
    // The first stop is the child's own SIGSTOP, raised after prepare, so writes made by prepare
    // are not counted. A child whose prepare failed exits instead of stopping, which gives Failed.
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return Cut::Failed;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int signal = 0;   // one the child got, passed on
    for (int writes = 0;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        if (::waitpid(child, &status, 0) != child) return Cut::Failed;
        if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? Cut::Finished : Cut::Failed;
        if (!WIFSTOPPED(status)) return Cut::Failed;
        // PTRACE_O_TRACESYSGOOD adds 0x80 to the signal of a system call stop, which tells it from
        // a real SIGTRAP.
        const bool call = WSTOPSIG(status) == (SIGTRAP | 0x80);
        signal = call ? 0 : WSTOPSIG(status);
        // The stop comes before the kernel runs the call, so with n = 3 two writes were made and
        // the third was not. With n below 1 the count never matches and the work runs to its end.
        if (call && EntersAWrite(child) && ++writes == n) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return Cut::Killed;
        }
    }
}
