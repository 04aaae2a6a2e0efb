#pragma once
// The runtime's error status: one per thread. Every file operation leaves its
// error number here, with the Spanish text the windows show after "Error: ".
#include "common/Level.h"

#include <QString>
#include <functional>

namespace FileError {
enum : int {
    None = 0,
    FileNotFound = 2,
    AccessDenied = 5,
    IsLocked = 32,
    RecordNotAvailable = 33,   // also the end of a sequential read
    RecordNotFound = 35,
    FileNotOpen = 37,
    DuplicateKey = 40,
    RecordHeld = 43,
    RecordMismatch = 47,
    TransactionActive = 56,
    RollbackFailed = 65,
    Unsupported = 80,
    RecordChanged = 89,
    DriverError = 90,
};
}  // namespace FileError

// The Spanish text of a runtime error number; numbers the runtime does not
// translate keep a generic text naming the number.
QString ErrorText(int code);

// This thread's last error: its number and its text (0 and "" after success).
int ErrorCode();
QString LastErrorText();
// What the database driver said about the last error, for logs; empty when
// the error was not the driver's.
QString LastErrorDetail();
// The text followed, on a line of its own, by the database's reason when it
// gave one ("FileDriver: Error|file is not a database"), for messages.
QString LastErrorAndReason();

void SetError(int code, const QString& detail = {});
// An error whose reason the user must read: its text names the reason on a
// line of its own ("El registro no coincide con su definicion|El valor ...
// de TST:MONTO no cabe en su columna ..."), so that every window that shows
// a failure after "Error: " says it.
void SetErrorWithReason(int code, const QString& reason);
void ClearError();
// A database server that cannot be reached: error 90 with the server's
// reason, in the words of the start ("El servidor de base de datos no
// respondió (...)") and in its text, marked so that a window can keep what
// it shows instead of treating the failed read as missing data.
void SetUnreachable(const QString& detail);
bool DatabaseUnreachable();
// The disk that holds the embedded database has no room left: error 90 with
// the reason in its text, marked so that the start does not take the file
// for damaged (it is whole once there is room again).
void SetDiskFull(const QString& reason);
bool DiskFull();

// The error manager of the window layer may install a reporter: operations
// that report their failures (Fetch, Insert, Update, Delete, Open) call it;
// their Try* forms never do. Without a reporter nothing is shown.
using FileErrorReporter = std::function<void(const QString& table, int code, const QString& text)>;
void SetFileErrorReporter(FileErrorReporter reporter);
void ReportFileError(const QString& table);
