#include "common/OwnTemporaries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool StillNamed(int fd, const QByteArray& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && SameEntry(open, named);
}

// Only a file or folder of this user that the hold was taken on, still
// under its name once held, was left by a run that has ended.
bool LeftByAnEndedRun(int fd, const QByteArray& path, const struct stat& entry) {
    return entry.st_uid == ::geteuid() && (S_ISREG(entry.st_mode) || S_ISDIR(entry.st_mode)) &&
           ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path);
}

void RemoveIfLeft(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat entry {};
    if (::fstat(fd, &entry) == 0 && LeftByAnEndedRun(fd, name, entry)) {
        if (S_ISDIR(entry.st_mode)) QDir(path).removeRecursively();
        else ::unlink(name.constData());
    }
    ::close(fd);
}

}  // namespace

bool HoldTemporary(int fd, const QByteArray& path) {
    if (::flock(fd, LOCK_EX) != 0) return true;
    return StillNamed(fd, path);
}

void RemoveLeftTemporaries(const QString& folder, const QRegularExpression& ownName) {
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        if (ownName.match(entries.fileName()).hasMatch()) RemoveIfLeft(entries.filePath());
    }
}
