#pragma once
// MOVPROD (prefix MOV). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct MOVPROD {
    using Record = MOVPROD;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<MOVPROD>("MOVPROD", "MOV")
            .Surrogate("ID", &MOVPROD::ID, "KEYID");
        return def;
    }
    static MOVPROD& Buffer();
};

inline thread_local MOVPROD MOV;
inline MOVPROD& MOVPROD::Buffer() { return MOV; }
