#pragma once
// LINEAS (prefix LIN). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct LINEAS {
    using Record = LINEAS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<LINEAS>("LINEAS", "LIN")
            .Surrogate("ID", &LINEAS::ID, "KEYID");
        return def;
    }
    static LINEAS& Buffer();
};

inline thread_local LINEAS LIN;
inline LINEAS& LINEAS::Buffer() { return LIN; }
