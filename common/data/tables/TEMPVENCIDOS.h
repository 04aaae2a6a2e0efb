#pragma once
// TEMPVENCIDOS (prefix TVEN). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPVENCIDOS {
    using Record = TEMPVENCIDOS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPVENCIDOS>("TEMPVENCIDOS", "TVEN")
            .Surrogate("ID", &TEMPVENCIDOS::ID, "KEYID");
        return def;
    }
    static TEMPVENCIDOS& Buffer();
};

inline thread_local TEMPVENCIDOS TVEN;
inline TEMPVENCIDOS& TEMPVENCIDOS::Buffer() { return TVEN; }
