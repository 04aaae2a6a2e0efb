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

// Holds the temporary just made at `path` and open as `fd`. False when the
// name no longer leads to it, because a later run took it for a leftover
// before the hold: the caller makes another. A file system without these
// locks holds nothing, and then no run removes anything from it either.
bool HoldTemporary(int fd, const QByteArray& path);

// Removes the entries of `folder` whose whole name `ownName` matches, that
// this user owns and that nobody holds: a file, or a folder with all it holds.
void RemoveLeftTemporaries(const QString& folder, const QRegularExpression& ownName);
