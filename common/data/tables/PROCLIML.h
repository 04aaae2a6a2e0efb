#pragma once
// PROCLIML (prefix PRO). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct PROCLIML {
    using Record = PROCLIML;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<PROCLIML>("PROCLIML", "PRO")
            .Surrogate("ID", &PROCLIML::ID, "KEYID");
        return def;
    }
    static PROCLIML& Buffer();
};

inline thread_local PROCLIML PRO;
inline PROCLIML& PROCLIML::Buffer() { return PRO; }
