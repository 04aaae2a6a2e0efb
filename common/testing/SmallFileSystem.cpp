#include "common/testing/SmallFileSystem.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kUnavailable = 2;

bool WriteProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    return ::close(fd) == 0 && written;
}

// A user namespace where this process is root gives it a mount namespace
// of its own without privileges; a process that is already root needs only
// the mount namespace.
bool OwnMountNamespace() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
        return WriteProcFile("/proc/self/setgroups", "deny") &&
               WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
               WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    return ::unshare(CLONE_NEWNS) == 0;
}

}  // namespace

ChildOutcome InSmallFileSystem(const QString& folder, long long bytes, const std::function<bool()>& part) {
    const QByteArray mountPoint = QFile::encodeName(folder);
    const std::string options = "size=" + std::to_string(bytes);
    const pid_t child = ::fork();
    if (child < 0) return ChildOutcome::Unavailable;
    if (child == 0) {
        // Private, so that the mount never shows in the test's own view.
        if (!OwnMountNamespace() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("meridan-test", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
            ::_exit(kUnavailable);
        ::_exit(part() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return ChildOutcome::Failed;
    if (WEXITSTATUS(status) == kUnavailable) return ChildOutcome::Unavailable;
    return WEXITSTATUS(status) == 0 ? ChildOutcome::Passed : ChildOutcome::Failed;
}
