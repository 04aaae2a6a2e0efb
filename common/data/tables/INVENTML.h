#pragma once
// INVENTML (prefix INV): products and services.
#include "common/data/TableDef.h"

struct INVENTML {
    using Record = INVENTML;

    CString<16> CODPRO;
    CString<16> CODIGO;
    CString<61> DESCRIP1;
    CString<4> UNIDAD;
    Dec<15, 3> FACTORUNIDAD;
    CString<20> GRUPO;

    static inline const KeyName KEYINV01{"KEYINV01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<INVENTML>("INVENTML", "INV")
            .Field("CODPRO", &INVENTML::CODPRO)
            .Field("CODIGO", &INVENTML::CODIGO)
            .Field("DESCRIP1", &INVENTML::DESCRIP1)
            .Field("UNIDAD", &INVENTML::UNIDAD)
            .Field("FACTORUNIDAD", &INVENTML::FACTORUNIDAD)
            .Field("GRUPO", &INVENTML::GRUPO)
            .Key("KEYINV01", {"CODPRO"}, KeyKind::Unique);
        return def;
    }
    static INVENTML& Buffer();
};

inline thread_local INVENTML INV;
inline INVENTML& INVENTML::Buffer() { return INV; }
