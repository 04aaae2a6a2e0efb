#pragma once
// TIPOSTAR (prefix TTAR). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TIPOSTAR {
    using Record = TIPOSTAR;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPOSTAR>("TIPOSTAR", "TTAR")
            .Surrogate("ID", &TIPOSTAR::ID, "KEYID");
        return def;
    }
    static TIPOSTAR& Buffer();
};

inline thread_local TIPOSTAR TTAR;
inline TIPOSTAR& TIPOSTAR::Buffer() { return TTAR; }
