#pragma once
// CUENTAS (prefix CUE). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CUENTAS {
    using Record = CUENTAS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CUENTAS>("CUENTAS", "CUE")
            .Surrogate("ID", &CUENTAS::ID, "KEYID");
        return def;
    }
    static CUENTAS& Buffer();
};

inline thread_local CUENTAS CUE;
inline CUENTAS& CUENTAS::Buffer() { return CUE; }
