/*
 * Turns the compile-time table list into one vector of definitions, built once on first use, which
 * FindTable scans in order, ignoring case; an unknown name gives null.
 */
#include "common/data/Dictionary.h"

#include "common/data/DictionaryTables.h"

const std::vector<const TableDef*>& AllTables() {
    static const std::vector<const TableDef*> tables = []<class... Table>(TableList<Table...>) {
        return std::vector<const TableDef*>{&Table::Def()...};
    }(DictionaryTables{});
    return tables;
}

const TableDef* FindTable(const QString& name) {
    for (const TableDef* t : AllTables())
        if (t->Name().compare(name, Qt::CaseInsensitive) == 0) return t;
    return nullptr;
}
