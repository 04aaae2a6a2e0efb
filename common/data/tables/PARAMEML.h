#pragma once
// PARAMEML (prefix PAR): the company parameters; record 1 is the company.
// Its first field, the record number, is the key.
#include "common/data/TableDef.h"

struct PARAMEML {
    using Record = PARAMEML;

    Long CODIGO = 0;
    CString<101> NOMBRE;
    CString<41> DIRECC1;
    CString<41> DIRECC2;
    CString<41> NUMTEL;
    CString<9> IDFISCAL;
    CString<31> NUMFISCAL;
    Long FECCIERRE = 0;

    static inline const KeyName KEYPAR01{"KEYPAR01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<PARAMEML>("PARAMEML", "PAR")
            .Field("CODIGO", &PARAMEML::CODIGO)
            .Field("NOMBRE", &PARAMEML::NOMBRE)
            .Field("DIRECC1", &PARAMEML::DIRECC1)
            .Field("DIRECC2", &PARAMEML::DIRECC2)
            .Field("NUMTEL", &PARAMEML::NUMTEL)
            .Field("IDFISCAL", &PARAMEML::IDFISCAL)
            .Field("NUMFISCAL", &PARAMEML::NUMFISCAL)
            .Field("FECCIERRE", &PARAMEML::FECCIERRE)
            .Key("KEYPAR01", {"CODIGO"}, KeyKind::Unique);
        return def;
    }
    static PARAMEML& Buffer();
};

inline thread_local PARAMEML PAR;
inline PARAMEML& PARAMEML::Buffer() { return PAR; }
