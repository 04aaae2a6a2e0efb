#pragma once
// ENTIDADGEO3 (prefix ENG3). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct ENTIDADGEO3 {
    using Record = ENTIDADGEO3;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO3>("ENTIDADGEO3", "ENG3")
            .Surrogate("ID", &ENTIDADGEO3::ID, "KEYID");
        return def;
    }
    static ENTIDADGEO3& Buffer();
};

inline thread_local ENTIDADGEO3 ENG3;
inline ENTIDADGEO3& ENTIDADGEO3::Buffer() { return ENG3; }
