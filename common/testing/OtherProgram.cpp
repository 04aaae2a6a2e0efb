#include "common/testing/OtherProgram.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

OtherProgram::OtherProgram(std::function<bool()> part) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[1]);
        char go = 0;
        const bool told = ::read(fds[0], &go, 1) == 1;
        // _exit: the test process's own objects are the parent's to end.
        ::_exit(told && part() ? 0 : 1);
    }
    ::close(fds[0]);
    go_ = fds[1];
}

OtherProgram::~OtherProgram() {
    if (go_ >= 0) ::close(go_);   // a child still waiting reads the end and quits
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool OtherProgram::Start() {
    if (pid_ <= 0 || go_ < 0) return false;
    const bool told = ::write(go_, "x", 1) == 1;
    ::close(go_);
    go_ = -1;
    return told;
}

bool OtherProgram::Wait() {
    if (pid_ <= 0) return false;
    int status = 0;
    const bool ended = ::waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
