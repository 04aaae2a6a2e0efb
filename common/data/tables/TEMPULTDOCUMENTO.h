#pragma once
// TEMPULTDOCUMENTO (prefix TULT). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPULTDOCUMENTO {
    using Record = TEMPULTDOCUMENTO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPULTDOCUMENTO>("TEMPULTDOCUMENTO", "TULT")
            .Surrogate("ID", &TEMPULTDOCUMENTO::ID, "KEYID");
        return def;
    }
    static TEMPULTDOCUMENTO& Buffer();
};

inline thread_local TEMPULTDOCUMENTO TULT;
inline TEMPULTDOCUMENTO& TEMPULTDOCUMENTO::Buffer() { return TULT; }
