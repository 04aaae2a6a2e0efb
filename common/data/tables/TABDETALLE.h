#pragma once
// TABDETALLE (prefix TBD). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TABDETALLE {
    using Record = TABDETALLE;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TABDETALLE>("TABDETALLE", "TBD")
            .Surrogate("ID", &TABDETALLE::ID, "KEYID");
        return def;
    }
    static TABDETALLE& Buffer();
};

inline thread_local TABDETALLE TBD;
inline TABDETALLE& TABDETALLE::Buffer() { return TBD; }
