#pragma once
// HISPRO (prefix HPR). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct HISPRO {
    using Record = HISPRO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<HISPRO>("HISPRO", "HPR")
            .Surrogate("ID", &HISPRO::ID, "KEYID");
        return def;
    }
    static HISPRO& Buffer();
};

inline thread_local HISPRO HPR;
inline HISPRO& HISPRO::Buffer() { return HPR; }
