#pragma once
// TIPOSMONEDA (prefix TMO). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TIPOSMONEDA {
    using Record = TIPOSMONEDA;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPOSMONEDA>("TIPOSMONEDA", "TMO")
            .Surrogate("ID", &TIPOSMONEDA::ID, "KEYID");
        return def;
    }
    static TIPOSMONEDA& Buffer();
};

inline thread_local TIPOSMONEDA TMO;
inline TIPOSMONEDA& TIPOSMONEDA::Buffer() { return TMO; }
