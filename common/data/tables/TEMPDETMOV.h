#pragma once
// TEMPDETMOV (prefix TDM). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPDETMOV {
    using Record = TEMPDETMOV;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPDETMOV>("TEMPDETMOV", "TDM")
            .Surrogate("ID", &TEMPDETMOV::ID, "KEYID");
        return def;
    }
    static TEMPDETMOV& Buffer();
};

inline thread_local TEMPDETMOV TDM;
inline TEMPDETMOV& TEMPDETMOV::Buffer() { return TDM; }
