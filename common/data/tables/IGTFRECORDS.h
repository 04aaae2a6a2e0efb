#pragma once
// IGTFRECORDS (prefix IGTR). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct IGTFRECORDS {
    using Record = IGTFRECORDS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<IGTFRECORDS>("IGTFRECORDS", "IGTR")
            .Surrogate("ID", &IGTFRECORDS::ID, "KEYID");
        return def;
    }
    static IGTFRECORDS& Buffer();
};

inline thread_local IGTFRECORDS IGTR;
inline IGTFRECORDS& IGTFRECORDS::Buffer() { return IGTR; }
