#pragma once
// BANCOS (prefix BAN). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct BANCOS {
    using Record = BANCOS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<BANCOS>("BANCOS", "BAN")
            .Surrogate("ID", &BANCOS::ID, "KEYID");
        return def;
    }
    static BANCOS& Buffer();
};

inline thread_local BANCOS BAN;
inline BANCOS& BANCOS::Buffer() { return BAN; }
