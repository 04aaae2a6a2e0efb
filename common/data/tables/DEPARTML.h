#pragma once
// DEPARTML (prefix DEP). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct DEPARTML {
    using Record = DEPARTML;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<DEPARTML>("DEPARTML", "DEP")
            .Surrogate("ID", &DEPARTML::ID, "KEYID");
        return def;
    }
    static DEPARTML& Buffer();
};

inline thread_local DEPARTML DEP;
inline DEPARTML& DEPARTML::Buffer() { return DEP; }
