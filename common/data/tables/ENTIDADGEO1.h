#pragma once
// ENTIDADGEO1 (prefix ENG1): first level of the geographic entities.
#include "common/data/TableDef.h"

struct ENTIDADGEO1 {
    using Record = ENTIDADGEO1;

    Long ID = 0;
    CString<41> NOMBREEGEO1;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO1>("ENTIDADGEO1", "ENG1")
            .Surrogate("ID", &ENTIDADGEO1::ID, "KEYID")
            .Field("NOMBREEGEO1", &ENTIDADGEO1::NOMBREEGEO1);
        return def;
    }
    static ENTIDADGEO1& Buffer();
};

inline thread_local ENTIDADGEO1 ENG1;
inline ENTIDADGEO1& ENTIDADGEO1::Buffer() { return ENG1; }
