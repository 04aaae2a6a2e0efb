#pragma once
// ENTIDADGEO1 (prefix ENG1). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct ENTIDADGEO1 {
    using Record = ENTIDADGEO1;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO1>("ENTIDADGEO1", "ENG1")
            .Surrogate("ID", &ENTIDADGEO1::ID, "KEYID");
        return def;
    }
    static ENTIDADGEO1& Buffer();
};

inline thread_local ENTIDADGEO1 ENG1;
inline ENTIDADGEO1& ENTIDADGEO1::Buffer() { return ENG1; }
