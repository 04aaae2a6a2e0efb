#pragma once
// VENDEDORES (prefix VEN). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct VENDEDORES {
    using Record = VENDEDORES;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<VENDEDORES>("VENDEDORES", "VEN")
            .Surrogate("ID", &VENDEDORES::ID, "KEYID");
        return def;
    }
    static VENDEDORES& Buffer();
};

inline thread_local VENDEDORES VEN;
inline VENDEDORES& VENDEDORES::Buffer() { return VEN; }
