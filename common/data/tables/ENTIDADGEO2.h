#pragma once
// ENTIDADGEO2 (prefix ENG2): second level of the geographic entities, each
// under a first-level name.
#include "common/data/TableDef.h"

struct ENTIDADGEO2 {
    using Record = ENTIDADGEO2;

    CString<41> NOMBREEGEO1;
    CString<41> NOMBREEGEO2;

    static inline const KeyName KEYENG201{"KEYENG201"};   // the name, unique under its parent

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO2>("ENTIDADGEO2", "ENG2")
            .Field("NOMBREEGEO1", &ENTIDADGEO2::NOMBREEGEO1)
            .Field("NOMBREEGEO2", &ENTIDADGEO2::NOMBREEGEO2)
            .Key("KEYENG201", {"NOMBREEGEO1", "NOMBREEGEO2"}, KeyKind::Unique);
        return def;
    }
    static ENTIDADGEO2& Buffer();
};

inline thread_local ENTIDADGEO2 ENG2;
inline ENTIDADGEO2& ENTIDADGEO2::Buffer() { return ENG2; }
