#pragma once
// CONCEPTOSRET (prefix RET). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CONCEPTOSRET {
    using Record = CONCEPTOSRET;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CONCEPTOSRET>("CONCEPTOSRET", "RET")
            .Surrogate("ID", &CONCEPTOSRET::ID, "KEYID");
        return def;
    }
    static CONCEPTOSRET& Buffer();
};

inline thread_local CONCEPTOSRET RET;
inline CONCEPTOSRET& CONCEPTOSRET::Buffer() { return RET; }
