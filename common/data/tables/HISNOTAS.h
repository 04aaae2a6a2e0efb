#pragma once
// HISNOTAS (prefix HNO). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct HISNOTAS {
    using Record = HISNOTAS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<HISNOTAS>("HISNOTAS", "HNO")
            .Surrogate("ID", &HISNOTAS::ID, "KEYID");
        return def;
    }
    static HISNOTAS& Buffer();
};

inline thread_local HISNOTAS HNO;
inline HISNOTAS& HISNOTAS::Buffer() { return HNO; }
