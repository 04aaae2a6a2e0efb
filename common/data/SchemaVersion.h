#pragma once
// The schema a database holds, named by one version: a digest of the tables
// the dictionary declares (columns, their types, keys). Opening a database
// whose stored versions include the program's needs one query; only a
// database that lacks it is checked table by table and upgraded in place.
//
// The database keeps every version that was ever brought in (table
// MERIDAN_ESQUEMA), not just the last one: upgrades only add tables,
// columns and keys, so a schema once complete stays complete, and an older
// program that opens a database a newer one upgraded finds its own version
// there and leaves it alone. Two programs or stations that find the version
// missing at the same time upgrade one after the other: on SQLite under the
// file's write lock, on a server under a named lock of the database.
// Used only inside common/data.
#include "common/data/Database.h"
#include "common/data/SchemaDigest.h"
#include "common/data/TableDef.h"

#include <QByteArray>
#include <functional>
#include <vector>

namespace sql {

// The tables of a version, asked for only when the database lacks it.
using TableList = std::function<const std::vector<const TableDef*>&()>;

// Creates what is missing of `tables` unless the database already holds
// `version` (their SchemaVersion()), and then records it. False (error
// status set) when the database cannot be read or upgraded.
bool BringSchemaUpToDate(Database& db, const QByteArray& version, const TableList& tables);

}  // namespace sql
