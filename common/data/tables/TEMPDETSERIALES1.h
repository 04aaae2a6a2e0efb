#pragma once
// TEMPDETSERIALES1 (prefix TDS1). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPDETSERIALES1 {
    using Record = TEMPDETSERIALES1;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPDETSERIALES1>("TEMPDETSERIALES1", "TDS1")
            .Surrogate("ID", &TEMPDETSERIALES1::ID, "KEYID");
        return def;
    }
    static TEMPDETSERIALES1& Buffer();
};

inline thread_local TEMPDETSERIALES1 TDS1;
inline TEMPDETSERIALES1& TEMPDETSERIALES1::Buffer() { return TDS1; }
