#pragma once
// BENEFICIARIOS (prefix BEN). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct BENEFICIARIOS {
    using Record = BENEFICIARIOS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<BENEFICIARIOS>("BENEFICIARIOS", "BEN")
            .Surrogate("ID", &BENEFICIARIOS::ID, "KEYID");
        return def;
    }
    static BENEFICIARIOS& Buffer();
};

inline thread_local BENEFICIARIOS BEN;
inline BENEFICIARIOS& BENEFICIARIOS::Buffer() { return BEN; }
