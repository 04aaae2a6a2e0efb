#pragma once
// The schema version of a list of tables: the digest of their description
// (columns, their types, keys) and of the rules the schema is built by
// (common/data/SchemaVersion.h says how a database keeps it).
#include "common/data/TableDef.h"

#include <QByteArray>
#include <vector>

namespace sql {

QByteArray SchemaVersion(const std::vector<const TableDef*>& tables);

// The version of the whole dictionary (AllTables()), digested when the suite
// is built (tools/VersionDiccionario.cpp): a start compares it with the
// database's without describing every table.
QByteArray DictionaryVersion();

}  // namespace sql
