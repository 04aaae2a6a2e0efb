#pragma once
// TEMPGIROS (prefix TGI). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPGIROS {
    using Record = TEMPGIROS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPGIROS>("TEMPGIROS", "TGI")
            .Surrogate("ID", &TEMPGIROS::ID, "KEYID");
        return def;
    }
    static TEMPGIROS& Buffer();
};

inline thread_local TEMPGIROS TGI;
inline TEMPGIROS& TEMPGIROS::Buffer() { return TGI; }
