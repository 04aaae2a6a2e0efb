#pragma once
// FECORREL (prefix FEC). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct FECORREL {
    using Record = FECORREL;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<FECORREL>("FECORREL", "FEC")
            .Surrogate("ID", &FECORREL::ID, "KEYID");
        return def;
    }
    static FECORREL& Buffer();
};

inline thread_local FECORREL FEC;
inline FECORREL& FECORREL::Buffer() { return FEC; }
