#pragma once
// The data dictionary: every table of the company database, declared once.
// A new table is a header under common/data/tables/ and one entry in
// DictionaryTables.h; the schema of the database follows this list.
#include "common/data/TableDef.h"

#include <vector>

const std::vector<const TableDef*>& AllTables();
const TableDef* FindTable(const QString& name);
