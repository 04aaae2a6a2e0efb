#pragma once
// CAJAM (prefix CAM). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CAJAM {
    using Record = CAJAM;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CAJAM>("CAJAM", "CAM")
            .Surrogate("ID", &CAJAM::ID, "KEYID");
        return def;
    }
    static CAJAM& Buffer();
};

inline thread_local CAJAM CAM;
inline CAJAM& CAJAM::Buffer() { return CAM; }
