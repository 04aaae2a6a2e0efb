#pragma once
// PFMENRPT (prefix PFM). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct PFMENRPT {
    using Record = PFMENRPT;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<PFMENRPT>("PFMENRPT", "PFM")
            .Surrogate("ID", &PFMENRPT::ID, "KEYID");
        return def;
    }
    static PFMENRPT& Buffer();
};

inline thread_local PFMENRPT PFM;
inline PFMENRPT& PFMENRPT::Buffer() { return PFM; }
