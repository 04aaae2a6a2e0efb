#pragma once
// IGTFCONFIG (prefix IGT1): the reference currency of the tax on large
// financial transactions; record 1 is the company's. VALOR holds the value
// as text, TIPOOPERACION "1" when it multiplies and "2" when it divides.
#include "common/data/TableDef.h"

struct IGTFCONFIG {
    using Record = IGTFCONFIG;

    Long NUMERO = 0;
    CString<14> VALOR;
    CString<2> TIPOOPERACION;
    CString<25> DESCRIPCION;
    CString<3> CODIGO;

    static inline const KeyName KEY01{"KEY01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<IGTFCONFIG>("IGTFCONFIG", "IGT1")
            .Field("NUMERO", &IGTFCONFIG::NUMERO)
            .Field("VALOR", &IGTFCONFIG::VALOR)
            .Field("TIPOOPERACION", &IGTFCONFIG::TIPOOPERACION)
            .Field("DESCRIPCION", &IGTFCONFIG::DESCRIPCION)
            .Field("CODIGO", &IGTFCONFIG::CODIGO)
            .Key("KEY01", {"NUMERO"}, KeyKind::Unique);
        return def;
    }
    static IGTFCONFIG& Buffer();
};

inline thread_local IGTFCONFIG IGT1;
inline IGTFCONFIG& IGTFCONFIG::Buffer() { return IGT1; }
