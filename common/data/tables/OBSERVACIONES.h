#pragma once
// OBSERVACIONES (prefix OBS). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct OBSERVACIONES {
    using Record = OBSERVACIONES;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<OBSERVACIONES>("OBSERVACIONES", "OBS")
            .Surrogate("ID", &OBSERVACIONES::ID, "KEYID");
        return def;
    }
    static OBSERVACIONES& Buffer();
};

inline thread_local OBSERVACIONES OBS;
inline OBSERVACIONES& OBSERVACIONES::Buffer() { return OBS; }
