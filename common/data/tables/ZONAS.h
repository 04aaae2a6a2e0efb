/*
 * Describes the sales zones table and holds the calling thread's current zone in ZON.
 */
#pragma once
// ZONAS (prefix ZON): sales zones.
#include "common/data/TableDef.h"

struct ZONAS {
    using Record = ZONAS;

    Long ID = 0;
    CString<5> CODIGO;
    CString<41> NOMBRE;

    static inline const KeyName KEYID{"KEYID"};
    // Not unique: Def() admits duplicates, so code that looks a zone up by CODIGO may meet more
    // than one row.
    static inline const KeyName KEYZON01{"KEYZON01"};   // CODIGO

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ZONAS>("ZONAS", "ZON")
            .Surrogate("ID", &ZONAS::ID, "KEYID")
            .Field("CODIGO", &ZONAS::CODIGO)
            .Field("NOMBRE", &ZONAS::NOMBRE)
            .Key("KEYZON01", {"CODIGO"}, KeyKind::Duplicates);
        return def;
    }
    static ZONAS& Buffer();
};

inline thread_local ZONAS ZON;
inline ZONAS& ZONAS::Buffer() { return ZON; }
