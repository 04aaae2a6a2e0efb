#pragma once
// MOVBANCO (prefix MBA). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct MOVBANCO {
    using Record = MOVBANCO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<MOVBANCO>("MOVBANCO", "MBA")
            .Surrogate("ID", &MOVBANCO::ID, "KEYID");
        return def;
    }
    static MOVBANCO& Buffer();
};

inline thread_local MOVBANCO MBA;
inline MOVBANCO& MOVBANCO::Buffer() { return MBA; }
