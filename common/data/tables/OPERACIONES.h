#pragma once
// OPERACIONES (prefix OPE). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct OPERACIONES {
    using Record = OPERACIONES;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<OPERACIONES>("OPERACIONES", "OPE")
            .Surrogate("ID", &OPERACIONES::ID, "KEYID");
        return def;
    }
    static OPERACIONES& Buffer();
};

inline thread_local OPERACIONES OPE;
inline OPERACIONES& OPERACIONES::Buffer() { return OPE; }
