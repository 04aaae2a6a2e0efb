#pragma once
// DETSERIALES (prefix DSE). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct DETSERIALES {
    using Record = DETSERIALES;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<DETSERIALES>("DETSERIALES", "DSE")
            .Surrogate("ID", &DETSERIALES::ID, "KEYID");
        return def;
    }
    static DETSERIALES& Buffer();
};

inline thread_local DETSERIALES DSE;
inline DETSERIALES& DETSERIALES::Buffer() { return DSE; }
