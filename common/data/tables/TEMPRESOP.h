#pragma once
// TEMPRESOP (prefix TRES). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPRESOP {
    using Record = TEMPRESOP;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPRESOP>("TEMPRESOP", "TRES")
            .Surrogate("ID", &TEMPRESOP::ID, "KEYID");
        return def;
    }
    static TEMPRESOP& Buffer();
};

inline thread_local TEMPRESOP TRES;
inline TEMPRESOP& TEMPRESOP::Buffer() { return TRES; }
