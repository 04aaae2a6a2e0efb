#pragma once
// CPDOCUAUX (prefix CPDA). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CPDOCUAUX {
    using Record = CPDOCUAUX;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CPDOCUAUX>("CPDOCUAUX", "CPDA")
            .Surrogate("ID", &CPDOCUAUX::ID, "KEYID");
        return def;
    }
    static CPDOCUAUX& Buffer();
};

inline thread_local CPDOCUAUX CPDA;
inline CPDOCUAUX& CPDOCUAUX::Buffer() { return CPDA; }
