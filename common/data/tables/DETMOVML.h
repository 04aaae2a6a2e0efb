#pragma once
// DETMOVML (prefix DET): the lines of the documents, linked to their
// document by the operation number. Rows have no natural identity of their
// own, so a surrogate key identifies them.
#include "common/data/TableDef.h"

struct DETMOVML {
    using Record = DETMOVML;

    Long ID = 0;
    CString<21> NUMEROMOV;
    CString<17> CODIGO;
    Dec<17, 3> CANTIDAD;
    Dec<17, 2> PRECIO;
    Dec<7, 2> ALICUOTA;
    Dec<17, 2> MONTOIVA;
    Dec<17, 2> TOTAL;

    static inline const KeyName KEYID{"KEYID"};
    // The lines of one operation, by product code.
    static inline const KeyName KEYDET03{"KEYDET03"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<DETMOVML>("DETMOVML", "DET")
            .Surrogate("ID", &DETMOVML::ID, "KEYID")
            .Field("NUMEROMOV", &DETMOVML::NUMEROMOV)
            .Field("CODIGO", &DETMOVML::CODIGO)
            .Field("CANTIDAD", &DETMOVML::CANTIDAD)
            .Field("PRECIO", &DETMOVML::PRECIO)
            .Field("ALICUOTA", &DETMOVML::ALICUOTA)
            .Field("MONTOIVA", &DETMOVML::MONTOIVA)
            .Field("TOTAL", &DETMOVML::TOTAL)
            .Key("KEYDET03", {"NUMEROMOV", "CODIGO"}, KeyKind::Duplicates);
        return def;
    }
    static DETMOVML& Buffer();
};

inline thread_local DETMOVML DET;
inline DETMOVML& DETMOVML::Buffer() { return DET; }
