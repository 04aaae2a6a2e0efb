#pragma once
// TEMPDETSERIALES (prefix TDS). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPDETSERIALES {
    using Record = TEMPDETSERIALES;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPDETSERIALES>("TEMPDETSERIALES", "TDS")
            .Surrogate("ID", &TEMPDETSERIALES::ID, "KEYID");
        return def;
    }
    static TEMPDETSERIALES& Buffer();
};

inline thread_local TEMPDETSERIALES TDS;
inline TEMPDETSERIALES& TEMPDETSERIALES::Buffer() { return TDS; }
