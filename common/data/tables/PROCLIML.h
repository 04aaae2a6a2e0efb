/*
 * Maps a PROCLIML row to a struct and describes that mapping to the data layer. Def() pairs column
 * names with members once, on its first call, and later calls return the same object. Buffer()
 * returns PRO, which is thread-local, so a row held there by one thread is not seen by another.
 */
#pragma once
// PROCLIML (prefix PRO): clients (kind 1) and suppliers.
#include "common/data/TableDef.h"

struct PROCLIML {
    using Record = PROCLIML;

    // First part of KEYPRO01, ahead of CODIGO. Uniqueness is on the pair, so (1, "X") and (0, "X")
    // can both exist and a code alone does not identify a row.
    Byte TIPO = 0;
    CString<26> CODIGO;
    CString<101> DESCRIP;
    Byte ESTATUS = 0;
    CString<16> VENDEDOR;
    CString<20> TIPOCONTRIBUYENTE;
    CString<5> ZONA;
    Byte TIPOPROVEEDOR = 0;   // supplier kind: 0 none, 1 "NR", 2 "ND"
    CString<101> DIRECC1;
    CString<41> NUMTEL;
    CString<21> RIF;
    Byte PRECIO = 0;    // price level
    Byte CREDITO = 0;

    static inline const KeyName KEYPRO01{"KEYPRO01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<PROCLIML>("PROCLIML", "PRO")
            .Field("TIPO", &PROCLIML::TIPO)
            .Field("CODIGO", &PROCLIML::CODIGO)
            .Field("DESCRIP", &PROCLIML::DESCRIP)
            .Field("ESTATUS", &PROCLIML::ESTATUS)
            .Field("VENDEDOR", &PROCLIML::VENDEDOR)
            .Field("TIPOCONTRIBUYENTE", &PROCLIML::TIPOCONTRIBUYENTE)
            .Field("ZONA", &PROCLIML::ZONA)
            .Field("TIPOPROVEEDOR", &PROCLIML::TIPOPROVEEDOR)
            .Field("DIRECC1", &PROCLIML::DIRECC1)
            .Field("NUMTEL", &PROCLIML::NUMTEL)
            .Field("RIF", &PROCLIML::RIF)
            .Field("PRECIO", &PROCLIML::PRECIO)
            .Field("CREDITO", &PROCLIML::CREDITO)
            .Key("KEYPRO01", {"TIPO", "CODIGO"}, KeyKind::Unique);
        return def;
    }
    static PROCLIML& Buffer();
};

inline thread_local PROCLIML PRO;
inline PROCLIML& PROCLIML::Buffer() { return PRO; }
