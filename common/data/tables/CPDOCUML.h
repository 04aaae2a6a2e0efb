#pragma once
// CPDOCUML (prefix CPD). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CPDOCUML {
    using Record = CPDOCUML;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CPDOCUML>("CPDOCUML", "CPD")
            .Surrogate("ID", &CPDOCUML::ID, "KEYID");
        return def;
    }
    static CPDOCUML& Buffer();
};

inline thread_local CPDOCUML CPD;
inline CPDOCUML& CPDOCUML::Buffer() { return CPD; }
