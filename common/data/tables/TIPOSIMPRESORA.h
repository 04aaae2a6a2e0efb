#pragma once
// TIPOSIMPRESORA (prefix TIMP). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TIPOSIMPRESORA {
    using Record = TIPOSIMPRESORA;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPOSIMPRESORA>("TIPOSIMPRESORA", "TIMP")
            .Surrogate("ID", &TIPOSIMPRESORA::ID, "KEYID");
        return def;
    }
    static TIPOSIMPRESORA& Buffer();
};

inline thread_local TIPOSIMPRESORA TIMP;
inline TIPOSIMPRESORA& TIPOSIMPRESORA::Buffer() { return TIMP; }
