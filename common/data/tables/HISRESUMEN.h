#pragma once
// HISRESUMEN (prefix HRE). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct HISRESUMEN {
    using Record = HISRESUMEN;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<HISRESUMEN>("HISRESUMEN", "HRE")
            .Surrogate("ID", &HISRESUMEN::ID, "KEYID");
        return def;
    }
    static HISRESUMEN& Buffer();
};

inline thread_local HISRESUMEN HRE;
inline HISRESUMEN& HISRESUMEN::Buffer() { return HRE; }
