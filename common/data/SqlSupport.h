#pragma once
// What the data layer's units share about SQL: identifiers, value
// conversions per driver, prepared statements per thread, and the mapping of
// driver errors to the runtime's error numbers. Used only inside common/data.
#include "common/data/Database.h"
#include "common/data/TableDef.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace sql {

QString Quote(const Database& db, const QString& name);
QString Table(const Database& db, const TableDef& def);
QString ColumnList(const Database& db, const TableDef& def);

// Canonical field values to and from what the driver binds and returns.
QVariant ToDb(const Database& db, const FieldDef& field, const FieldValue& value);
FieldValue FromDb(const Database& db, const FieldDef& field, const QVariant& value);
FieldValue Canonical(const FieldDef& field, const QVariant& value, bool* ok);

// A statement prepared once per thread and connection, ready for binding.
// Null (error status set) when the connection or the statement fails.
QSqlQuery* Prepared(Database& db, const QString& statement);
// Runs a prepared statement with its values; false (error status set) on failure.
bool Exec(QSqlQuery& query, const QVariantList& values);

// Sets the error status from a driver error: duplicates 40, locks 32/43,
// anything else 90, with the driver's words as detail.
void SetDriverError(const Database& db, const QSqlError& error);

// Creates missing tables, columns and indexes; never drops anything.
bool ApplySchema(Database& db, QSqlDatabase& connection, const std::vector<const TableDef*>& tables);

}  // namespace sql
