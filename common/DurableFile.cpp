#include "common/DurableFile.h"

#include "common/OwnTemporaries.h"
#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// rename() that never replaces a file already under the new name. File
// systems without the flag get a hard link, which never replaces either;
// those without hard links a check just before a plain rename.
int RenameNoReplace(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (::link(from, to) == 0) return ::unlink(from);
    if (errno != EPERM && errno != EOPNOTSUPP) return -1;
    struct stat existing {};
    if (::lstat(to, &existing) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

// The finished file reaches the disk before it takes a name the user
// looks for: a failing device it reports leaves that name free.
bool FlushToDisk(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return flushed;
}

// The hidden temporary a save of `name` writes, ".<name>.<8 hex digits>",
// and the pattern of every such name, by which a later save of the same
// file knows what a killed one left.
QString TemporaryName(const QString& name, quint32 tag) {
    return QStringLiteral(".%1.%2").arg(name).arg(tag, 8, 16, QLatin1Char('0'));
}

QRegularExpression TemporaryNames(const QString& name) {
    const QString pattern = QStringLiteral("\\.") + QRegularExpression::escape(name) + QStringLiteral("\\.[0-9a-f]{8}");
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

}  // namespace

DurableFile::DurableFile(QString path) : path_(std::move(path)) {}

DurableFile::~DurableFile() { Cancel(); }

bool DurableFile::Open(Rights rights) {
    Cancel();
    error_.clear();
    nameTaken_ = false;
    const QFileInfo target(path_);
    const QByteArray name = QFile::encodeName(path_);
    struct stat earlier {};
    const bool replaces = ::stat(name.constData(), &earlier) == 0;
    if (replaces && S_ISDIR(earlier.st_mode)) {
        error_ = SystemErrorText(EISDIR);
        return false;
    }
    RemoveLeftTemporaries(target.dir().path(), TemporaryNames(target.fileName()));
    // A new name at each try: another program may be saving the same file,
    // or may have taken this temporary for a leftover before it was held.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const quint32 tag = QRandomGenerator::global()->generate();
        temporary_ = QFile::encodeName(target.dir().filePath(TemporaryName(target.fileName(), tag)));
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
        if (fd_ >= 0 && !HoldTemporary(fd_, temporary_)) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    // The hold lasts until the file has its name, past the close that Store checks.
    if (fd_ >= 0) held_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) {
        temporary_.clear();
        error_ = SystemErrorText(errno);
        return false;
    }
    if (rights == Rights::OwnerOnly && ::fchmod(fd_, S_IRUSR | S_IWUSR) != 0) return Fail();
    if (rights == Rights::Kept && replaces && ::fchmod(fd_, earlier.st_mode & 07777) != 0) return Fail();
    return true;
}

bool DurableFile::Write(QByteArrayView bytes) {
    if (fd_ < 0) return false;
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, at, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail();
        }
        at += written;
        left -= written;
    }
    return true;
}

// What the writes left in the system's memory reaches the disk: a full disk
// or a failing device that no write reported is reported here, or by the
// close.
bool DurableFile::Store() {
    if (fd_ < 0) return false;
    if (::fsync(fd_) != 0 || ::fstat(fd_, &stored_) != 0) return Fail();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return Fail();
    return true;
}

bool DurableFile::Commit() {
    if (!Store()) return false;
    if (::rename(temporary_.constData(), QFile::encodeName(path_).constData()) != 0) return Fail();
    temporary_.clear();
    LetGo();
    return true;
}

bool DurableFile::CommitAsNew() {
    if (!Store()) return false;
    if (RenameNoReplace(temporary_.constData(), QFile::encodeName(path_).constData()) != 0) {
        nameTaken_ = errno == EEXIST;
        return Fail();
    }
    temporary_.clear();
    LetGo();
    return true;
}

void DurableFile::Cancel() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    temporary_.clear();
    LetGo();
}

void DurableFile::LetGo() {
    if (held_ >= 0) ::close(held_);
    held_ = -1;
}

bool DurableFile::Fail() {
    error_ = SystemErrorText(errno);
    Cancel();
    return false;
}

namespace {

// A copy of the open file `in` that takes the name `to` only while no file
// has it.
MoveResult CopyAsNew(int in, const QString& to, QString* reason) {
    DurableFile out(to);
    if (!out.Open()) {
        *reason = out.ErrorString();
        return MoveResult::Failed;
    }
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t read = ::read(in, block.data(), block.size());
        if (read == 0) break;
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            *reason = SystemErrorText(errno);
            return MoveResult::Failed;
        }
        if (!out.Write(QByteArrayView(block.data(), read))) {
            *reason = out.ErrorString();
            return MoveResult::Failed;
        }
    }
    if (out.CommitAsNew()) return MoveResult::Moved;
    if (out.NameTaken()) return MoveResult::NameTaken;
    *reason = out.ErrorString();
    return MoveResult::Failed;
}

}  // namespace

MoveResult MoveIntoPlace(const QString& from, const QString& to, QString* reason) {
    const QByteArray source = QFile::encodeName(from);
    if (!FlushToDisk(source)) {
        *reason = SystemErrorText(errno);
        return MoveResult::Failed;
    }
    if (RenameNoReplace(source.constData(), QFile::encodeName(to).constData()) == 0) return MoveResult::Moved;
    if (errno == EEXIST) return MoveResult::NameTaken;
    if (errno != EXDEV) {
        *reason = SystemErrorText(errno);
        return MoveResult::Failed;
    }
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        *reason = SystemErrorText(errno);
        return MoveResult::Failed;
    }
    const MoveResult copied = CopyAsNew(in, to, reason);
    ::close(in);
    if (copied == MoveResult::Moved) ::unlink(source.constData());   // the book is in its place: what is left is a copy
    return copied;
}

bool RestrictToOwner(const QString& path, QString* reason) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT) return true;
    } else if ((info.st_mode & 077) == 0 || ::chmod(name.constData(), info.st_mode & 07700) == 0) {
        return true;
    }
    if (reason) *reason = SystemErrorText(errno);
    return false;
}
