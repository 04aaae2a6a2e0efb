#pragma once
// AMPLIADA (prefix AMP). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct AMPLIADA {
    using Record = AMPLIADA;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<AMPLIADA>("AMPLIADA", "AMP")
            .Surrogate("ID", &AMPLIADA::ID, "KEYID");
        return def;
    }
    static AMPLIADA& Buffer();
};

inline thread_local AMPLIADA AMP;
inline AMPLIADA& AMPLIADA::Buffer() { return AMP; }
