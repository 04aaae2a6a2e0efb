#pragma once
// ENTIDADGEO3 (prefix ENG3): third level of the geographic entities, each
// under a second-level name.
#include "common/data/TableDef.h"

struct ENTIDADGEO3 {
    using Record = ENTIDADGEO3;

    Long ID = 0;
    CString<41> NOMBREEGEO2;
    CString<41> NOMBREEGEO3;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO3>("ENTIDADGEO3", "ENG3")
            .Surrogate("ID", &ENTIDADGEO3::ID, "KEYID")
            .Field("NOMBREEGEO2", &ENTIDADGEO3::NOMBREEGEO2)
            .Field("NOMBREEGEO3", &ENTIDADGEO3::NOMBREEGEO3);
        return def;
    }
    static ENTIDADGEO3& Buffer();
};

inline thread_local ENTIDADGEO3 ENG3;
inline ENTIDADGEO3& ENTIDADGEO3::Buffer() { return ENG3; }
