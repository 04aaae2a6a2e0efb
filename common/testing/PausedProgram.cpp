#include "common/testing/PausedProgram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QThreadPool>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The forked program has only the thread that forks it: a lock another
// thread of the test held at that moment (the memory allocator's, say)
// would stay held there for good. Qt's pool ends its idle threads (they
// paint large areas), and the fork waits, a few seconds at most, until the
// threads that are ending have ended.
qsizetype Threads() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

void EndOtherThreads() {
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer deadline(5000);
    while (Threads() > 1 && !deadline.hasExpired()) QThread::msleep(5);
}

}  // namespace

PausedProgram::PausedProgram(const std::function<bool()>& first, const std::function<bool()>& rest)
    : PausedProgram([&first, &rest](const std::function<bool()>& pause) { return first() && pause() && rest(); }) {}

PausedProgram::PausedProgram(const std::function<bool(const std::function<bool()>& pause)>& work) {
    EndOtherThreads();
    int told[2], go[2];
    if (::pipe(told) != 0) return;
    if (::pipe(go) != 0) {
        ::close(told[0]);
        ::close(told[1]);
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(told[0]);
        ::close(go[1]);
        const auto pause = [&told, &go] {
            char letGo = 0;
            return ::write(told[1], "p", 1) == 1 && ::read(go[0], &letGo, 1) == 1;
        };
        // _exit: the test process's own objects are the parent's to end.
        ::_exit(work(pause) ? 0 : 1);
    }
    ::close(told[1]);
    ::close(go[0]);
    char paused = 0;
    paused_ = pid_ > 0 && ::read(told[0], &paused, 1) == 1;
    ::close(told[0]);
    go_ = go[1];
}

PausedProgram::~PausedProgram() { Kill(); }

void PausedProgram::Kill() {
    if (go_ >= 0) ::close(go_);
    go_ = -1;
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool PausedProgram::Finish() {
    if (pid_ <= 0 || !paused_ || ::write(go_, "g", 1) != 1) return false;
    ::close(go_);
    go_ = -1;
    int status = 0;
    const bool ended = ::waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
