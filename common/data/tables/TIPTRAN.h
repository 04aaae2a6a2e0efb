#pragma once
// TIPTRAN (prefix TIP). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TIPTRAN {
    using Record = TIPTRAN;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPTRAN>("TIPTRAN", "TIP")
            .Surrogate("ID", &TIPTRAN::ID, "KEYID");
        return def;
    }
    static TIPTRAN& Buffer();
};

inline thread_local TIPTRAN TIP;
inline TIPTRAN& TIPTRAN::Buffer() { return TIP; }
