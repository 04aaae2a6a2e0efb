#include "common/testing/FailingFlush.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

namespace {

std::atomic<bool> failing{false};
std::atomic<int> failed{0};

// The C library's own function, which the program calls while no object
// is alive.
template <class Function>
Function Library(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool Fails() {
    if (!failing.load()) return false;
    ++failed;
    errno = EIO;
    return true;
}

}  // namespace

// A test program that links this file flushes through these, its own and
// its libraries' calls alike (the program's definitions come first).
extern "C" int fsync(int fd) {
    static const auto flush = Library<int (*)(int)>("fsync");
    return Fails() ? -1 : flush(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto flush = Library<int (*)(int)>("fdatasync");
    return Fails() ? -1 : flush(fd);
}

FailingFlush::FailingFlush() {
    failed = 0;
    failing = true;
}

FailingFlush::~FailingFlush() { failing = false; }

int FailingFlush::Failed() const { return failed.load(); }
