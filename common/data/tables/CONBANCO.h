#pragma once
// CONBANCO (prefix CBA). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CONBANCO {
    using Record = CONBANCO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CONBANCO>("CONBANCO", "CBA")
            .Surrogate("ID", &CONBANCO::ID, "KEYID");
        return def;
    }
    static CONBANCO& Buffer();
};

inline thread_local CONBANCO CBA;
inline CONBANCO& CONBANCO::Buffer() { return CBA; }
