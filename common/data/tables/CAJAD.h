#pragma once
// CAJAD (prefix CAD). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CAJAD {
    using Record = CAJAD;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CAJAD>("CAJAD", "CAD")
            .Surrogate("ID", &CAJAD::ID, "KEYID");
        return def;
    }
    static CAJAD& Buffer();
};

inline thread_local CAJAD CAD;
inline CAJAD& CAJAD::Buffer() { return CAD; }
