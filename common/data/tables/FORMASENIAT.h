#pragma once
// FORMASENIAT (prefix FSE). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct FORMASENIAT {
    using Record = FORMASENIAT;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<FORMASENIAT>("FORMASENIAT", "FSE")
            .Surrogate("ID", &FORMASENIAT::ID, "KEYID");
        return def;
    }
    static FORMASENIAT& Buffer();
};

inline thread_local FORMASENIAT FSE;
inline FORMASENIAT& FORMASENIAT::Buffer() { return FSE; }
