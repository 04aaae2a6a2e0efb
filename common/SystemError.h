#pragma once
// The operating system's reason for a failed call, in the words of the
// suite's users. The system's own messages (strerror, and Qt's texts built
// on them) are in English on most desktops, and a Spanish system locale is
// not something the suite can count on being installed.
#include <QByteArray>
#include <QString>

#include <optional>

class QLibrary;

// The reason for `error`, an errno value: a sentence in Spanish without a
// final stop, as it follows a message's "Error: ".
QString SystemErrorText(int error);

// The whole content of the file at `path`. A folder is refused, as the
// system refuses to read one. On failure nothing, and `reason` is the
// system's reason.
std::optional<QByteArray> ReadWholeFile(const QString& path, QString* reason);

// Why `library` could not be loaded: the loader's own words are English.
// A library named without a folder is looked for among those installed.
QString LibraryLoadFailure(const QLibrary& library);
