#pragma once
// CIERREDIARIO (prefix CID). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CIERREDIARIO {
    using Record = CIERREDIARIO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CIERREDIARIO>("CIERREDIARIO", "CID")
            .Surrogate("ID", &CIERREDIARIO::ID, "KEYID");
        return def;
    }
    static CIERREDIARIO& Buffer();
};

inline thread_local CIERREDIARIO CID;
inline CIERREDIARIO& CIERREDIARIO::Buffer() { return CID; }
