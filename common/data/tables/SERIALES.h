#pragma once
// SERIALES (prefix SER). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct SERIALES {
    using Record = SERIALES;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SERIALES>("SERIALES", "SER")
            .Surrogate("ID", &SERIALES::ID, "KEYID");
        return def;
    }
    static SERIALES& Buffer();
};

inline thread_local SERIALES SER;
inline SERIALES& SERIALES::Buffer() { return SER; }
