#pragma once
// DETMOVML (prefix DET). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct DETMOVML {
    using Record = DETMOVML;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<DETMOVML>("DETMOVML", "DET")
            .Surrogate("ID", &DETMOVML::ID, "KEYID");
        return def;
    }
    static DETMOVML& Buffer();
};

inline thread_local DETMOVML DET;
inline DETMOVML& DETMOVML::Buffer() { return DET; }
