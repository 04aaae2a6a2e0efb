#pragma once
// A run's temporary files and folders, told apart from those a cut run left.
// While a run lives it holds each of its temporaries (the system's flock on
// an open handle), and the system lets go of them when the run ends, killed
// too. A later run removes what was left, and only that: an entry with the
// exact name the program gives its temporaries, of this user, held by
// nobody. A temporary another run is still writing is never touched.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// Holds the temporary just made at `path` and open as `fd`. False when the
// name no longer leads to it, because a later run took it for a leftover
// before the hold: the caller makes another. A file system without these
// locks holds nothing, and then no run removes anything from it either.
bool HoldTemporary(int fd, const QByteArray& path);

// Removes the entries of `folder` whose whole name `ownName` matches, that
// this user owns and that nobody holds: a file, or a folder with all it holds.
void RemoveLeftTemporaries(const QString& folder, const QRegularExpression& ownName);

// A folder of the run's own in the system's temporary folder, named
// "<program>-<kind>-" and six letters or digits, held while it lives and
// removed with all it holds when it goes. Each kind has its own name, so
// that only folders certainly of that kind are taken for leftovers: those
// that ended runs left go when the next folder of the kind is made.
class HeldTemporaryFolder {
public:
    explicit HeldTemporaryFolder(const QString& kind);
    ~HeldTemporaryFolder();
    HeldTemporaryFolder(const HeldTemporaryFolder&) = delete;
    HeldTemporaryFolder& operator=(const HeldTemporaryFolder&) = delete;

    // False when no folder could be made.
    bool IsValid() const { return folder_ != nullptr; }
    QString Path() const { return folder_ ? folder_->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    int held_ = -1;   // the open handle the hold is on
};
