#pragma once
// ENTIDADGEO2 (prefix ENG2): second level of the geographic entities, each
// under a first-level name.
#include "common/data/TableDef.h"

struct ENTIDADGEO2 {
    using Record = ENTIDADGEO2;

    Long ID = 0;
    CString<41> NOMBREEGEO1;
    CString<41> NOMBREEGEO2;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO2>("ENTIDADGEO2", "ENG2")
            .Surrogate("ID", &ENTIDADGEO2::ID, "KEYID")
            .Field("NOMBREEGEO1", &ENTIDADGEO2::NOMBREEGEO1)
            .Field("NOMBREEGEO2", &ENTIDADGEO2::NOMBREEGEO2);
        return def;
    }
    static ENTIDADGEO2& Buffer();
};

inline thread_local ENTIDADGEO2 ENG2;
inline ENTIDADGEO2& ENTIDADGEO2::Buffer() { return ENG2; }
