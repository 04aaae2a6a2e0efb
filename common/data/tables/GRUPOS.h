#pragma once
// GRUPOS (prefix GRU). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct GRUPOS {
    using Record = GRUPOS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<GRUPOS>("GRUPOS", "GRU")
            .Surrogate("ID", &GRUPOS::ID, "KEYID");
        return def;
    }
    static GRUPOS& Buffer();
};

inline thread_local GRUPOS GRU;
inline GRUPOS& GRUPOS::Buffer() { return GRU; }
