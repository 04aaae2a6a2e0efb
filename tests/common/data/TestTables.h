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

// A column of each kind at each width, for values at the very edge of what
// a column holds. Only a decimal member holds more than its column; so that
// a write can carry one value past the other columns too, the last four
// fields are declared narrower than their members: a text of 10
// characters, and whole numbers of one byte (unsigned and signed) and two.
struct TSTANCHOS {
    using Record = TSTANCHOS;

    CString<11> CODIGO;
    CString<41> TEXTO;
    Byte OCTETO = 0;
    Short CORTO = 0;
    Long LARGO = 0;
    Dec<5, 2> PORCENTAJE;
    Dec<17, 2> MONTO;
    Dec<18, 2> SALDO;
    Dec<18, 0> ENTERO;
    CString<41> TEXTO10;
    Long OCTETO1 = 0;
    Long CHICO1 = 0;
    Long CORTO2 = 0;

    static inline const KeyName KEYANC01{"KEYANC01"};   // CODIGO, unique

    static const TableDef& Def() {
        static const TableDef def = [] {
            const TableDef members = TableDef::Of<TSTANCHOS>("TSTANCHOS", "ANC")
                                         .Field("CODIGO", &TSTANCHOS::CODIGO)
                                         .Field("TEXTO", &TSTANCHOS::TEXTO)
                                         .Field("OCTETO", &TSTANCHOS::OCTETO)
                                         .Field("CORTO", &TSTANCHOS::CORTO)
                                         .Field("LARGO", &TSTANCHOS::LARGO)
                                         .Field("PORCENTAJE", &TSTANCHOS::PORCENTAJE)
                                         .Field("MONTO", &TSTANCHOS::MONTO)
                                         .Field("SALDO", &TSTANCHOS::SALDO)
                                         .Field("ENTERO", &TSTANCHOS::ENTERO)
                                         .Field("TEXTO10", &TSTANCHOS::TEXTO10)
                                         .Field("OCTETO1", &TSTANCHOS::OCTETO1)
                                         .Field("CHICO1", &TSTANCHOS::CHICO1)
                                         .Field("CORTO2", &TSTANCHOS::CORTO2);
            struct Narrower {
                const char* field;
                int length;
                bool isUnsigned;
            };
            const Narrower narrower[] = {{"TEXTO10", 10, false}, {"OCTETO1", 1, true}, {"CHICO1", 1, false},
                                         {"CORTO2", 2, false}};
            TableDef narrowed(members.Name(), members.Prefix());
            for (FieldDef f : members.Fields()) {
                for (const Narrower& n : narrower) {
                    if (f.name != QLatin1String(n.field)) continue;
                    f.length = n.length;
                    f.isUnsigned = n.isUnsigned;
                }
                narrowed.AddField(std::move(f));
            }
            narrowed.AddKey(QStringLiteral("KEYANC01"), {"CODIGO"}, KeyKind::Unique);
            return narrowed;
        }();
        return def;
    }
    static TSTANCHOS& Buffer();
};
inline thread_local TSTANCHOS ANC;
inline TSTANCHOS& TSTANCHOS::Buffer() { return ANC; }
