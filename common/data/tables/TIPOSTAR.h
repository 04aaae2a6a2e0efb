/*
 * Binds the payment instruments table to a row buffer, TTAR, of which each thread has its own
 * copy.
 */
#pragma once
// TIPOSTAR (prefix TTAR): payment instruments (cards, deposits, transfers,
// vouchers) with their kind.
#include "common/data/TableDef.h"

struct TIPOSTAR {
    using Record = TIPOSTAR;

    Long ID = 0;
    CString<16> CODIGO;
    CString<61> DESCRIPCION;
    Byte TIPO = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        // Created at the first call and reused afterwards. A member without a Field line here
        // would not be part of the description.
        static const TableDef def = TableDef::Of<TIPOSTAR>("TIPOSTAR", "TTAR")
            .Surrogate("ID", &TIPOSTAR::ID, "KEYID")
            .Field("CODIGO", &TIPOSTAR::CODIGO)
            .Field("DESCRIPCION", &TIPOSTAR::DESCRIPCION)
            .Field("TIPO", &TIPOSTAR::TIPO);
        return def;
    }
    static TIPOSTAR& Buffer();
};

inline thread_local TIPOSTAR TTAR;
inline TIPOSTAR& TIPOSTAR::Buffer() { return TTAR; }
