#pragma once
// ENTIDADGEO2 (prefix ENG2). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct ENTIDADGEO2 {
    using Record = ENTIDADGEO2;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO2>("ENTIDADGEO2", "ENG2")
            .Surrogate("ID", &ENTIDADGEO2::ID, "KEYID");
        return def;
    }
    static ENTIDADGEO2& Buffer();
};

inline thread_local ENTIDADGEO2 ENG2;
inline ENTIDADGEO2& ENTIDADGEO2::Buffer() { return ENG2; }
