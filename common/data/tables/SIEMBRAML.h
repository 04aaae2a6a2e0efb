#pragma once
// SIEMBRAML (prefix SIE): the mark the portal leaves when it has seeded the
// company database with its first company and user; one row, NUMERO 1. A
// database is seeded once in its life: a users table that becomes empty
// later is never seeded again, and Quillon opens only a marked database.
#include "common/data/TableDef.h"

struct SIEMBRAML {
    using Record = SIEMBRAML;

    Short NUMERO = 0;
    Long FECHA = 0;   // the day the portal seeded the database

    static inline const KeyName KEYSIE01{"KEYSIE01"};   // NUMERO, unique

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SIEMBRAML>("SIEMBRAML", "SIE")
            .Field("NUMERO", &SIEMBRAML::NUMERO)
            .Field("FECHA", &SIEMBRAML::FECHA)
            .Key("KEYSIE01", {"NUMERO"}, KeyKind::Unique);
        return def;
    }
    static SIEMBRAML& Buffer();
};

inline thread_local SIEMBRAML SIE;
inline SIEMBRAML& SIEMBRAML::Buffer() { return SIE; }
