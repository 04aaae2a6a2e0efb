/*
 * Describes a record whose only column, the name, is also its unique key, with one current record
 * per thread in ENG1.
 */
#pragma once
// ENTIDADGEO1 (prefix ENG1): first level of the geographic entities.
#include "common/data/TableDef.h"

struct ENTIDADGEO1 {
    using Record = ENTIDADGEO1;

    CString<41> NOMBREEGEO1;

    static inline const KeyName KEYENG101{"KEYENG101"};   // the name, unique

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ENTIDADGEO1>("ENTIDADGEO1", "ENG1")
            .Field("NOMBREEGEO1", &ENTIDADGEO1::NOMBREEGEO1)
            .Key("KEYENG101", {"NOMBREEGEO1"}, KeyKind::Unique);
        return def;
    }
    static ENTIDADGEO1& Buffer();
};

inline thread_local ENTIDADGEO1 ENG1;
// Returns a reference, so changes made through it show in this thread's ENG1.
inline ENTIDADGEO1& ENTIDADGEO1::Buffer() { return ENG1; }
