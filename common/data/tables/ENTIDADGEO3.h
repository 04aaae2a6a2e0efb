#pragma once
// ENTIDADGEO3 (prefix ENG3): third level of the geographic entities, each
// under a second-level name.
#include "common/data/TableDef.h"

struct ENTIDADGEO3 {
    using Record = ENTIDADGEO3;

    CString<41> NOMBREEGEO2;
    CString<41> NOMBREEGEO3;

    static inline const KeyName KEYENG301{"KEYENG301"};   // the name, unique under its parent

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO3>("ENTIDADGEO3", "ENG3")
            .Field("NOMBREEGEO2", &ENTIDADGEO3::NOMBREEGEO2)
            .Field("NOMBREEGEO3", &ENTIDADGEO3::NOMBREEGEO3)
            .Key("KEYENG301", {"NOMBREEGEO2", "NOMBREEGEO3"}, KeyKind::Unique);
        return def;
    }
    static ENTIDADGEO3& Buffer();
};

inline thread_local ENTIDADGEO3 ENG3;
inline ENTIDADGEO3& ENTIDADGEO3::Buffer() { return ENG3; }
