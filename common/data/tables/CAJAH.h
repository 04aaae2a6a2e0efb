#pragma once
// CAJAH (prefix CAH). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CAJAH {
    using Record = CAJAH;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CAJAH>("CAJAH", "CAH")
            .Surrogate("ID", &CAJAH::ID, "KEYID");
        return def;
    }
    static CAJAH& Buffer();
};

inline thread_local CAJAH CAH;
inline CAJAH& CAJAH::Buffer() { return CAH; }
