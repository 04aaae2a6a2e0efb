/*
 * Describes the department record, identified by its code instead of a surrogate key, and keeps
 * one current record per thread in DEP.
 */
#pragma once
// DEPARTML (prefix DEP): product departments.
#include "common/data/TableDef.h"

struct DEPARTML {
    using Record = DEPARTML;

    CString<16> CODDEP;
    CString<101> DESCRIP;
    Long NUMERO = 0;

    static inline const KeyName KEYDEP01{"KEYDEP01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<DEPARTML>("DEPARTML", "DEP")
            .Field("CODDEP", &DEPARTML::CODDEP)
            .Field("DESCRIP", &DEPARTML::DESCRIP)
            .Field("NUMERO", &DEPARTML::NUMERO)
            .Key("KEYDEP01", {"CODDEP"}, KeyKind::Unique);
        return def;
    }
    static DEPARTML& Buffer();
};

inline thread_local DEPARTML DEP;
inline DEPARTML& DEPARTML::Buffer() { return DEP; }
