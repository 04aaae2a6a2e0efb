#pragma once
// PRODREEMPLAZOS (prefix PRE). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct PRODREEMPLAZOS {
    using Record = PRODREEMPLAZOS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<PRODREEMPLAZOS>("PRODREEMPLAZOS", "PRE")
            .Surrogate("ID", &PRODREEMPLAZOS::ID, "KEYID");
        return def;
    }
    static PRODREEMPLAZOS& Buffer();
};

inline thread_local PRODREEMPLAZOS PRE;
inline PRODREEMPLAZOS& PRODREEMPLAZOS::Buffer() { return PRE; }
