#pragma once
// INVENTIM (prefix INVI). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct INVENTIM {
    using Record = INVENTIM;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<INVENTIM>("INVENTIM", "INVI")
            .Surrogate("ID", &INVENTIM::ID, "KEYID");
        return def;
    }
    static INVENTIM& Buffer();
};

inline thread_local INVENTIM INVI;
inline INVENTIM& INVENTIM::Buffer() { return INVI; }
