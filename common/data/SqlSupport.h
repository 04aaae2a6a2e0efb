#pragma once
// What the data layer's units share about SQL: identifiers, value
// conversions per driver, prepared statements per thread, and the mapping of
// driver errors to the runtime's error numbers. Used only inside common/data.
#include "common/data/Database.h"
#include "common/data/TableDef.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

QString Quote(const Database& db, const QString& name);
QString Table(const Database& db, const TableDef& def);
QString ColumnList(const Database& db, const TableDef& def);

// Canonical field values to and from what the driver binds and returns.
QVariant ToDb(const Database& db, const FieldDef& field, const FieldValue& value);
FieldValue FromDb(const Database& db, const FieldDef& field, const QVariant& value);
FieldValue Canonical(const FieldDef& field, const QVariant& value, bool* ok);
// The marker a value of `field` is bound to. Decimals travel to the server
// as their exact text, and MySQL compares text with a number through a
// double, which cannot tell apart amounts of more than 15 digits: the text
// is cast to the column's own type, so every server compares decimals.
QString Placeholder(const Database& db, const FieldDef& field);

// A statement prepared once per thread and connection, ready for binding.
// Null (error status set) when the connection or the statement fails.
QSqlQuery* Prepared(Database& db, const QString& statement);
// Runs a prepared statement with its values; false (error status set) on failure.
bool Exec(QSqlQuery& query, const QVariantList& values);

// Finishes a statement when the work with it is done, so that SQLite never
// keeps an old read snapshot open between operations.
struct Finisher {
    QSqlQuery& query;
    ~Finisher() { query.finish(); }
};

// The same on SQLite's own handle of the thread's connection (SQLite only).
sqlite3_stmt* SqlitePrepared(Database& db, const QString& statement);

// One row of a read in progress.
class RowReader {
public:
    // A column as Qt SQL's driver returns it (on the server, decimals as their exact text).
    virtual QVariant Value(int column) const = 0;
    // A column as the canonical value of its field, FromDb(Value(column)).
    virtual FieldValue Field(const FieldDef& field, int column) const = 0;

protected:
    ~RowReader() = default;
};

// Runs a read and hands every row to `row`; false (error status set) on
// failure. On SQLite the read goes straight through its C API, values
// converted directly into field values: on short reads Qt SQL's per-value
// conversions would cost more than the read itself.
bool Select(Database& db, const QString& statement, const QVariantList& values,
            const std::function<void(const RowReader& row)>& row);

// The rows of a read with their columns' values; nullopt (error status set) on failure.
using Values = std::vector<QVariant>;
std::optional<std::vector<Values>> SelectRows(Database& db, const QString& statement, const QVariantList& values,
                                              int columns);

// Sets the error status from a driver error: duplicates 40, locks 32/43,
// anything else 90, with the driver's words as detail.
void SetDriverError(const Database& db, const QSqlError& error);
// The same from a result code of SQLite's C API on a connection.
void SetSqliteError(sqlite3* handle, int code);

// Creates missing tables, columns and indexes; never drops anything.
bool ApplySchema(Database& db, QSqlDatabase& connection, const std::vector<const TableDef*>& tables);

}  // namespace sql
