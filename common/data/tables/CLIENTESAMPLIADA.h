#pragma once
// CLIENTESAMPLIADA (prefix CLA). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CLIENTESAMPLIADA {
    using Record = CLIENTESAMPLIADA;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CLIENTESAMPLIADA>("CLIENTESAMPLIADA", "CLA")
            .Surrogate("ID", &CLIENTESAMPLIADA::ID, "KEYID");
        return def;
    }
    static CLIENTESAMPLIADA& Buffer();
};

inline thread_local CLIENTESAMPLIADA CLA;
inline CLIENTESAMPLIADA& CLIENTESAMPLIADA::Buffer() { return CLA; }
