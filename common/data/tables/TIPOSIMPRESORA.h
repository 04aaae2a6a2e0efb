#pragma once
// TIPOSIMPRESORA (prefix TIMP): the fiscal printer types a station may have;
// the station's fiscal record names its type by the model code.
#include "common/data/TableDef.h"

struct TIPOSIMPRESORA {
    using Record = TIPOSIMPRESORA;

    Byte MODELOIMPFISCAL = 0;
    CString<61> NOMBREIMPFISCAL;
    CString<61> PAISIMPFISCAL;
    CString<61> FABRICANTE;

    static inline const KeyName KEYTIMP01{"KEYTIMP01"};   // model, unique
    static inline const KeyName KEYTIMP02{"KEYTIMP02"};   // name
    static inline const KeyName KEYTIMP03{"KEYTIMP03"};   // country, name
    static inline const KeyName KEYTIMP04{"KEYTIMP04"};   // manufacturer, name

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPOSIMPRESORA>("TIPOSIMPRESORA", "TIMP")
            .Field("MODELOIMPFISCAL", &TIPOSIMPRESORA::MODELOIMPFISCAL)
            .Field("NOMBREIMPFISCAL", &TIPOSIMPRESORA::NOMBREIMPFISCAL)
            .Field("PAISIMPFISCAL", &TIPOSIMPRESORA::PAISIMPFISCAL)
            .Field("FABRICANTE", &TIPOSIMPRESORA::FABRICANTE)
            .Key("KEYTIMP01", {"MODELOIMPFISCAL"}, KeyKind::Unique)
            .Key("KEYTIMP02", {"NOMBREIMPFISCAL"}, KeyKind::Duplicates)
            .Key("KEYTIMP03", {"PAISIMPFISCAL", "NOMBREIMPFISCAL"}, KeyKind::Duplicates)
            .Key("KEYTIMP04", {"FABRICANTE", "NOMBREIMPFISCAL"}, KeyKind::Duplicates);
        return def;
    }
    static TIPOSIMPRESORA& Buffer();
};

inline thread_local TIPOSIMPRESORA TIMP;
inline TIPOSIMPRESORA& TIPOSIMPRESORA::Buffer() { return TIMP; }
