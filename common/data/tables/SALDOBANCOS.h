#pragma once
// SALDOBANCOS (prefix SBA). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct SALDOBANCOS {
    using Record = SALDOBANCOS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SALDOBANCOS>("SALDOBANCOS", "SBA")
            .Surrogate("ID", &SALDOBANCOS::ID, "KEYID");
        return def;
    }
    static SALDOBANCOS& Buffer();
};

inline thread_local SALDOBANCOS SBA;
inline SALDOBANCOS& SALDOBANCOS::Buffer() { return SBA; }
