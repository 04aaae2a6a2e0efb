#pragma once
// CONFIGFACTELEC (prefix CFE). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct CONFIGFACTELEC {
    using Record = CONFIGFACTELEC;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CONFIGFACTELEC>("CONFIGFACTELEC", "CFE")
            .Surrogate("ID", &CONFIGFACTELEC::ID, "KEYID");
        return def;
    }
    static CONFIGFACTELEC& Buffer();
};

inline thread_local CONFIGFACTELEC CFE;
inline CONFIGFACTELEC& CONFIGFACTELEC::Buffer() { return CFE; }
