#pragma once
// GRUPOS (prefix GRU): product groups.
#include "common/data/TableDef.h"

struct GRUPOS {
    using Record = GRUPOS;

    Long ID = 0;
    CString<20> DESCRIP;

    static inline const KeyName KEYID{"KEYID"};
    // A group is known by its name alone: the name is its code.
    static inline const KeyName KEYGRU01{"KEYGRU01"};   // DESCRIP

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<GRUPOS>("GRUPOS", "GRU")
            .Surrogate("ID", &GRUPOS::ID, "KEYID")
            .Field("DESCRIP", &GRUPOS::DESCRIP)
            .Key("KEYGRU01", {"DESCRIP"}, KeyKind::Duplicates);
        return def;
    }
    static GRUPOS& Buffer();
};

inline thread_local GRUPOS GRU;
inline GRUPOS& GRUPOS::Buffer() { return GRU; }
