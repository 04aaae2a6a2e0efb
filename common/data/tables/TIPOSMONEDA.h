#pragma once
// TIPOSMONEDA (prefix TMO): the currencies the company works in, each with
// its sign and exchange factor.
#include "common/data/TableDef.h"

struct TIPOSMONEDA {
    using Record = TIPOSMONEDA;

    CString<16> CODIGO;
    Dec<17, 2> FACTORCAMBIO;

    static inline const KeyName KEYTMO01{"KEYTMO01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPOSMONEDA>("TIPOSMONEDA", "TMO")
            .Field("CODIGO", &TIPOSMONEDA::CODIGO)
            .Field("FACTORCAMBIO", &TIPOSMONEDA::FACTORCAMBIO)
            .Key("KEYTMO01", {"CODIGO"}, KeyKind::Unique);
        return def;
    }
    static TIPOSMONEDA& Buffer();
};

inline thread_local TIPOSMONEDA TMO;
inline TIPOSMONEDA& TIPOSMONEDA::Buffer() { return TMO; }
