#pragma once
// TABHEADER (prefix TBH). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TABHEADER {
    using Record = TABHEADER;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TABHEADER>("TABHEADER", "TBH")
            .Surrogate("ID", &TABHEADER::ID, "KEYID");
        return def;
    }
    static TABHEADER& Buffer();
};

inline thread_local TABHEADER TBH;
inline TABHEADER& TABHEADER::Buffer() { return TBH; }
