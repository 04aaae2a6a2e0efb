#pragma once
// Tables of the data-layer tests: one with a unique text key, a non-unique
// whole-number key and an exact amount, and a narrower older version of it.
#include "common/data/TableDef.h"

struct TSTCODES {
    using Record = TSTCODES;

    CString<21> CODIGO;
    CString<41> NOMBRE;
    Long GRUPO = 0;
    Dec<17, 2> MONTO;
    Long FECHA = 0;
    Byte ACTIVO = 0;

    static inline const KeyName KEYTST01{"KEYTST01"};   // CODIGO, unique
    static inline const KeyName KEYTST02{"KEYTST02"};   // GRUPO, duplicates

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TSTCODES>("TSTCODES", "TST")
                                        .Field("CODIGO", &TSTCODES::CODIGO)
                                        .Field("NOMBRE", &TSTCODES::NOMBRE)
                                        .Field("GRUPO", &TSTCODES::GRUPO)
                                        .Field("MONTO", &TSTCODES::MONTO)
                                        .Field("FECHA", &TSTCODES::FECHA)
                                        .Field("ACTIVO", &TSTCODES::ACTIVO)
                                        .Key("KEYTST01", {"CODIGO"}, KeyKind::Unique)
                                        .Key("KEYTST02", {"GRUPO"}, KeyKind::Duplicates);
        return def;
    }
    static TSTCODES& Buffer();
};
inline thread_local TSTCODES TST;
inline TSTCODES& TSTCODES::Buffer() { return TST; }

// The same table as an older program created it: fewer columns.
struct TSTCODESOLD {
    using Record = TSTCODESOLD;

    CString<21> CODIGO;
    CString<41> NOMBRE;

    static inline const KeyName KEYTST01{"KEYTST01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TSTCODESOLD>("TSTCODES", "TSTO")
                                        .Field("CODIGO", &TSTCODESOLD::CODIGO)
                                        .Field("NOMBRE", &TSTCODESOLD::NOMBRE)
                                        .Key("KEYTST01", {"CODIGO"}, KeyKind::Unique);
        return def;
    }
    static TSTCODESOLD& Buffer();
};
inline thread_local TSTCODESOLD TSTO;
inline TSTCODESOLD& TSTCODESOLD::Buffer() { return TSTO; }

// Amounts as a key: bolívar amounts run beyond 32 bits of cents.
struct TSTMONTOS {
    using Record = TSTMONTOS;

    Dec<17, 2> MONTO;
    CString<11> CODIGO;

    static inline const KeyName KEYMON01{"KEYMON01"};   // MONTO, unique

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TSTMONTOS>("TSTMONTOS", "MON")
                                        .Field("MONTO", &TSTMONTOS::MONTO)
                                        .Field("CODIGO", &TSTMONTOS::CODIGO)
                                        .Key("KEYMON01", {"MONTO"}, KeyKind::Unique);
        return def;
    }
    static TSTMONTOS& Buffer();
};
inline thread_local TSTMONTOS MON;
inline TSTMONTOS& TSTMONTOS::Buffer() { return MON; }
