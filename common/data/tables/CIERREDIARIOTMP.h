#pragma once
// CIERREDIARIOTMP (prefix CIDT). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CIERREDIARIOTMP {
    using Record = CIERREDIARIOTMP;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CIERREDIARIOTMP>("CIERREDIARIOTMP", "CIDT")
            .Surrogate("ID", &CIERREDIARIOTMP::ID, "KEYID");
        return def;
    }
    static CIERREDIARIOTMP& Buffer();
};

inline thread_local CIERREDIARIOTMP CIDT;
inline CIERREDIARIOTMP& CIERREDIARIOTMP::Buffer() { return CIDT; }
