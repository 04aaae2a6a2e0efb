#pragma once
// A file that takes its name only once the system has stored all of it, so
// that a full disk or a failing device never leaves a cut file where the
// user looks, nor costs the file that was there.
//
// It is written under a hidden temporary name in the folder of its final
// name, held while it is written (OwnTemporaries.h), so that the next save
// of the same file removes what a killed save left there. Every write is
// checked (a short write is retried for the rest, so
// that the system says why it stopped), the data is flushed to the disk,
// the file is closed, and only then does it take its name. On a failure, or
// when the object goes unfinished, the temporary file is removed and a file
// already under the name stays as it was. ErrorString() is the system's
// reason, in Spanish (SystemErrorText).
#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

class DurableFile {
public:
    explicit DurableFile(QString path);
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // Kept: the rights of the file the new one replaces, or the usual ones
    // for a new name. OwnerOnly: readable and writable by its owner alone,
    // from before the first byte, for a file that holds secrets.
    enum class Rights { Kept, OwnerOnly };
    bool Open(Rights rights = Rights::Kept);
    bool Write(QByteArrayView bytes);
    // Takes the name, in place of the file that had it (whose permissions
    // the new one keeps).
    bool Commit();
    // Takes the name only while no file has it; false with NameTaken()
    // when one has, and then that file is left alone.
    bool CommitAsNew();
    bool NameTaken() const { return nameTaken_; }
    // The file as it was stored, once it took its name (its device, inode,
    // size and times, read from the file itself, never from the name,
    // which another program may have taken over since).
    const struct stat& Stored() const { return stored_; }
    // Drops what was written.
    void Cancel();

    const QString& Path() const { return path_; }
    const QString& ErrorString() const { return error_; }

private:
    bool Store();
    bool Fail();
    void LetGo();

    QString path_;
    QByteArray temporary_;
    int fd_ = -1;
    int held_ = -1;   // keeps the temporary held once fd_ is closed
    bool nameTaken_ = false;
    struct stat stored_ {};
    QString error_;
};

// Moves a finished file to `to` without ever replacing a file there: once
// the file is flushed to the disk, a rename on the same file system, else
// a checked copy through a DurableFile, after which the source goes. On failure no file is left
// under `to` and `reason` is the system's message.
enum class MoveResult { Moved, NameTaken, Failed };
MoveResult MoveIntoPlace(const QString& from, const QString& to, QString* reason);

// Takes the group's and others' rights off the file at `path`, for a file
// that holds secrets. True when it is its owner's only or does not exist;
// otherwise `reason` is the system's message.
bool RestrictToOwner(const QString& path, QString* reason);
