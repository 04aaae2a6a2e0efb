#pragma once
// TIPOSDEVOLUCION (prefix TDEV). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TIPOSDEVOLUCION {
    using Record = TIPOSDEVOLUCION;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPOSDEVOLUCION>("TIPOSDEVOLUCION", "TDEV")
            .Surrogate("ID", &TIPOSDEVOLUCION::ID, "KEYID");
        return def;
    }
    static TIPOSDEVOLUCION& Buffer();
};

inline thread_local TIPOSDEVOLUCION TDEV;
inline TIPOSDEVOLUCION& TIPOSDEVOLUCION::Buffer() { return TDEV; }
