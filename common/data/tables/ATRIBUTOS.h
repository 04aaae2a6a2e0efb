#pragma once
// ATRIBUTOS (prefix ATR). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct ATRIBUTOS {
    using Record = ATRIBUTOS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ATRIBUTOS>("ATRIBUTOS", "ATR")
            .Surrogate("ID", &ATRIBUTOS::ID, "KEYID");
        return def;
    }
    static ATRIBUTOS& Buffer();
};

inline thread_local ATRIBUTOS ATR;
inline ATRIBUTOS& ATRIBUTOS::Buffer() { return ATR; }
