#pragma once
// SECUSUBNOTIFY (prefix SECB): the catalogue of events a notification
// recipient may subscribe to, by module ("TABLAS", "COMPRAS", "VENTAS",
// "CXC", "CXP", "BANCOS") and event number. The programs only read it; the
// catalogue comes with the installation.
#include "common/data/TableDef.h"

struct SECUSUBNOTIFY {
    using Record = SECUSUBNOTIFY;

    CString<21> TIPOMODULO;
    Long NROSUSCRIPCION = 0;
    CString<61> EVENTOSUSCRIPCION;
    Byte POR_MAS_MENOS = 0;   // 0 no validation, 1 more than the amount, 2 less than it
    Dec<17, 2> MONTOAVALIDAR;

    static inline const KeyName KEYSECB01{"KEYSECB01"};   // module, event number

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SECUSUBNOTIFY>("SECUSUBNOTIFY", "SECB")
            .Field("TIPOMODULO", &SECUSUBNOTIFY::TIPOMODULO)
            .Field("NROSUSCRIPCION", &SECUSUBNOTIFY::NROSUSCRIPCION)
            .Field("EVENTOSUSCRIPCION", &SECUSUBNOTIFY::EVENTOSUSCRIPCION)
            .Field("POR_MAS_MENOS", &SECUSUBNOTIFY::POR_MAS_MENOS)
            .Field("MONTOAVALIDAR", &SECUSUBNOTIFY::MONTOAVALIDAR)
            .Key("KEYSECB01", {"TIPOMODULO", "NROSUSCRIPCION"}, KeyKind::Unique);
        return def;
    }
    static SECUSUBNOTIFY& Buffer();
};

inline thread_local SECUSUBNOTIFY SECB;
inline SECUSUBNOTIFY& SECUSUBNOTIFY::Buffer() { return SECB; }
