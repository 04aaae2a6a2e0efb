/*
 * Keeps temporaries of living runs apart from leftovers by means of an flock on an open handle.
 * Making a held folder first sweeps the temporary folder for names of the same kind, then creates,
 * opens and locks a new one. Since a sweep by another run can fall between creating and locking,
 * both sides check after locking that the name still leads to the entry they hold.
 */
#include "common/OwnTemporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Compares device and inode of the handle with those of the name; lstat keeps a symbolic link from
// passing for its target.
bool StillNamed(int fd, const QByteArray& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && SameEntry(open, named);
}

// Only a file or folder of this user that the hold was taken on, still
// under its name once held, was left by a run that has ended.
bool LeftByAnEndedRun(int fd, const QByteArray& path, const struct stat& entry) {
    // Owner and type come first, so foreign entries are never locked. LOCK_NB gives up at once on
    // an entry a living run holds, instead of waiting for that run to end.
    return entry.st_uid == ::geteuid() && (S_ISREG(entry.st_mode) || S_ISDIR(entry.st_mode)) &&
           ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path);
}

void RemoveIfLeft(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a named pipe from stalling the
    // sweep.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat entry {};
    if (::fstat(fd, &entry) == 0 && LeftByAnEndedRun(fd, name, entry)) {
        if (S_ISDIR(entry.st_mode)) QDir(path).removeRecursively();
        else ::unlink(name.constData());
    }
    ::close(fd);
}

QString FolderPrefix(const QString& kind) {
    return QCoreApplication::applicationName() + QLatin1Char('-') + kind + QLatin1Char('-');
}

QRegularExpression FolderNames(const QString& prefix) {
    // Anchored to the whole name: for the prefix "App-pdf-", "App-pdf-a1B2c3" matches and
    // "App-pdf-a1B2c3d" does not.
    const QString pattern = QRegularExpression::escape(prefix) + QStringLiteral("[A-Za-z0-9]{6}");
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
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

HeldTemporaryFolder::HeldTemporaryFolder(const QString& kind) {
    const QDir temporaries(QDir::tempPath());
    const QString prefix = FolderPrefix(kind);
    RemoveLeftTemporaries(temporaries.path(), FolderNames(prefix));
    // Another run may take a new folder for a leftover before it is held.
    for (int attempt = 0; attempt < 10 && !folder_; ++attempt) {
        auto folder = std::make_unique<QTemporaryDir>(temporaries.filePath(prefix + QStringLiteral("XXXXXX")));
        if (!folder->isValid()) return;
        const QByteArray path = QFile::encodeName(folder->path());
        // O_CLOEXEC keeps a started program from inheriting the handle, which would prolong the
        // hold beyond this run.
        held_ = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (held_ >= 0 && HoldTemporary(held_, path)) {
            folder_ = std::move(folder);
        } else if (held_ >= 0) {
            ::close(held_);
            held_ = -1;
        }
    }
}

HeldTemporaryFolder::~HeldTemporaryFolder() {
    // Removed while still held, so that no other run takes it for a leftover.
    folder_.reset();
    if (held_ >= 0) ::close(held_);
}
