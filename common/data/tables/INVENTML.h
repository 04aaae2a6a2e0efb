#pragma once
// INVENTML (prefix INV). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct INVENTML {
    using Record = INVENTML;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<INVENTML>("INVENTML", "INV")
            .Surrogate("ID", &INVENTML::ID, "KEYID");
        return def;
    }
    static INVENTML& Buffer();
};

inline thread_local INVENTML INV;
inline INVENTML& INVENTML::Buffer() { return INV; }
