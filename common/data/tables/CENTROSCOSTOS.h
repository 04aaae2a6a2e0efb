#pragma once
// CENTROSCOSTOS (prefix CCO). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CENTROSCOSTOS {
    using Record = CENTROSCOSTOS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CENTROSCOSTOS>("CENTROSCOSTOS", "CCO")
            .Surrogate("ID", &CENTROSCOSTOS::ID, "KEYID");
        return def;
    }
    static CENTROSCOSTOS& Buffer();
};

inline thread_local CENTROSCOSTOS CCO;
inline CENTROSCOSTOS& CENTROSCOSTOS::Buffer() { return CCO; }
