#pragma once
// HISPROCLI (prefix HPC). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct HISPROCLI {
    using Record = HISPROCLI;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<HISPROCLI>("HISPROCLI", "HPC")
            .Surrogate("ID", &HISPROCLI::ID, "KEYID");
        return def;
    }
    static HISPROCLI& Buffer();
};

inline thread_local HISPROCLI HPC;
inline HISPROCLI& HISPROCLI::Buffer() { return HPC; }
