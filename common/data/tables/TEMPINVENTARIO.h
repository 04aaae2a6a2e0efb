#pragma once
// TEMPINVENTARIO (prefix TINV). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPINVENTARIO {
    using Record = TEMPINVENTARIO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPINVENTARIO>("TEMPINVENTARIO", "TINV")
            .Surrogate("ID", &TEMPINVENTARIO::ID, "KEYID");
        return def;
    }
    static TEMPINVENTARIO& Buffer();
};

inline thread_local TEMPINVENTARIO TINV;
inline TEMPINVENTARIO& TEMPINVENTARIO::Buffer() { return TINV; }
