#pragma once
// ALMACEN (prefix ALM). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct ALMACEN {
    using Record = ALMACEN;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ALMACEN>("ALMACEN", "ALM")
            .Surrogate("ID", &ALMACEN::ID, "KEYID");
        return def;
    }
    static ALMACEN& Buffer();
};

inline thread_local ALMACEN ALM;
inline ALMACEN& ALMACEN::Buffer() { return ALM; }
