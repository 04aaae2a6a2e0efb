#pragma once
// What the data layer's units share about SQL: identifiers, value
// conversions per engine, reads of any statement, and the mapping of the
// engines' errors to the runtime's error numbers. Used only inside common/data.
#include "common/data/Connection.h"
#include "common/data/Database.h"
#include "common/data/TableDef.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

namespace sql {

QString Quote(const Database& db, const QString& name);
QString Table(const Database& db, const TableDef& def);
QString ColumnList(const Database& db, const TableDef& def);
// The name of the index that serves `key`: the table's primary key (the
// server's PRIMARY) for a surrogate key, which is never created apart.
bool IsPrimaryKey(const TableDef& def, const KeyDef& key);
QString IndexName(const TableDef& def, const KeyDef& key);

// A field's value as the engine stores it: texts without trailing blanks,
// whole numbers, and decimals as whole units on SQLite or as their exact
// text on the server.
DbValue ToDb(const Database& db, const FieldDef& field, const void* record);
DbValue ToDb(const Database& db, const FieldDef& field, const FieldValue& value);
// Why the value of `field` in `record` does not fit the column the
// dictionary declares for it (a text of `length` characters, a whole number
// in the range of its type, a decimal of `length` digits at `places`), in
// words that name the field; empty when it fits. Neither engine can be left
// to refuse it: SQLite keeps any 64-bit number and any text, and a server
// that is not strict cuts what does not fit.
QString Misfit(const TableDef& def, const FieldDef& field, const void* record);
// A column's value as the canonical value of its field.
FieldValue FromDb(const Database& db, const FieldDef& field, const QVariant& value);
FieldValue Canonical(const FieldDef& field, const QVariant& value, bool* ok);
// The marker a value of `field` is bound to. Decimals travel to the server
// as their exact text, and MySQL compares text with a number through a
// double, which cannot tell apart amounts of more than 15 digits: the text
// is cast to the column's own type, so every server compares decimals.
QString Placeholder(const Database& db, const FieldDef& field);

// One row of a read in progress.
class RowReader {
public:
    RowReader(const Database& db, const Statement& statement) : db_(db), statement_(statement) {}
    // A column as Qt SQL's drivers return it (on the server, decimals as their exact text).
    QVariant Value(int column) const;
    // A column as the canonical value of its field, FromDb(Value(column)).
    FieldValue Field(const FieldDef& field, int column) const;

private:
    const Database& db_;
    const Statement& statement_;
};

// Runs a read and hands every row to `row`; false (error status set) on failure.
bool Select(Database& db, const QString& statement, const QVariantList& values,
            const std::function<void(const RowReader& row)>& row);

// The rows of a read with their columns' values; nullopt (error status set) on failure.
using Values = std::vector<QVariant>;
std::optional<std::vector<Values>> SelectRows(Database& db, const QString& statement, const QVariantList& values,
                                              int columns);

// The error status from an engine's error: duplicates 40, locks 32/43,
// anything else 90, with the engine's reason as detail (SQLite's in the
// suite's words, as it has no Spanish of its own); a disk with no room
// left is told as such (SetDiskFull).
void SetSqliteError(sqlite3* handle, int code);
void SetServerError(unsigned code, const QString& text);
// The reason given when the server cannot be reached, at the start and
// when a lost connection cannot be opened again.
QString UnreachableText(const QString& reason);

// Creates missing tables, columns and indexes; never drops anything.
bool ApplySchema(Database& db, const std::vector<const TableDef*>& tables);

// The connections of each engine (Database::Link chooses).
std::unique_ptr<Connection> OpenSqlite(const QString& path);
// Both programs open the file at once: a statement waits this long for the
// other's write instead of failing at the first lock.
inline constexpr int kSqliteLockWaitMs = 5000;
// The names beside the database file that SQLite keeps its log and journal under.
inline constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};
// What every connection to the embedded file does first, ours and Qt
// SQL's: the file and its side files made their owner's only, our text
// collation, the write-ahead log kept when the connection closes, WAL mode.
// False, with the error status set, on failure.
bool PrepareSqliteHandle(sqlite3* handle, const QString& path);
std::unique_ptr<Connection> OpenMariaDb(const ConnectionSettings& settings, QString* collation);

}  // namespace sql
