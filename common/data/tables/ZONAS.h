#pragma once
// ZONAS (prefix ZON). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct ZONAS {
    using Record = ZONAS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ZONAS>("ZONAS", "ZON")
            .Surrogate("ID", &ZONAS::ID, "KEYID");
        return def;
    }
    static ZONAS& Buffer();
};

inline thread_local ZONAS ZON;
inline ZONAS& ZONAS::Buffer() { return ZON; }
