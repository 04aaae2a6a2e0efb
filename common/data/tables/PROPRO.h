#pragma once
// PROPRO (prefix PPR). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct PROPRO {
    using Record = PROPRO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<PROPRO>("PROPRO", "PPR")
            .Surrogate("ID", &PROPRO::ID, "KEYID");
        return def;
    }
    static PROPRO& Buffer();
};

inline thread_local PROPRO PPR;
inline PROPRO& PROPRO::Buffer() { return PPR; }
