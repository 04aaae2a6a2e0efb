/*
 * Describes the sellers table, with a surrogate key and a key by code, and keeps one current row
 * per thread in VEN.
 */
#pragma once
// VENDEDORES (prefix VEN): sellers and collectors.
#include "common/data/TableDef.h"

struct VENDEDORES {
    using Record = VENDEDORES;

    Long ID = 0;
    CString<16> CODIGO;
    CString<41> NOMBRE;

    static inline const KeyName KEYID{"KEYID"};
    // Declared with duplicates in Def(), so a code may match several rows; only ID singles one
    // out.
    static inline const KeyName KEYVEN01{"KEYVEN01"};   // CODIGO

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<VENDEDORES>("VENDEDORES", "VEN")
            .Surrogate("ID", &VENDEDORES::ID, "KEYID")
            .Field("CODIGO", &VENDEDORES::CODIGO)
            .Field("NOMBRE", &VENDEDORES::NOMBRE)
            .Key("KEYVEN01", {"CODIGO"}, KeyKind::Duplicates);
        return def;
    }
    static VENDEDORES& Buffer();
};

inline thread_local VENDEDORES VEN;
inline VENDEDORES& VENDEDORES::Buffer() { return VEN; }
