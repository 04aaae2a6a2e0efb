#pragma once
// SECUSUDNOTIFY (prefix SECD): the subscriptions of each notification
// recipient, one row per event of a module, with an optional validation by
// quantity or amount (POR_MAS_MENOS 0 none, 1 more than, 2 less than).
#include "common/data/TableDef.h"

struct SECUSUDNOTIFY {
    using Record = SECUSUDNOTIFY;

    CString<11> CODUSER;
    CString<21> TIPOMODULO;
    Long NROSUSCRIPCION = 0;
    CString<61> EVENTOSUSCRIPCION;
    Byte POR_MAS_MENOS = 0;
    Dec<17, 2> MONTOAVALIDAR;

    static inline const KeyName KEYSECD01{"KEYSECD01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SECUSUDNOTIFY>("SECUSUDNOTIFY", "SECD")
            .Field("CODUSER", &SECUSUDNOTIFY::CODUSER)
            .Field("TIPOMODULO", &SECUSUDNOTIFY::TIPOMODULO)
            .Field("NROSUSCRIPCION", &SECUSUDNOTIFY::NROSUSCRIPCION)
            .Field("EVENTOSUSCRIPCION", &SECUSUDNOTIFY::EVENTOSUSCRIPCION)
            .Field("POR_MAS_MENOS", &SECUSUDNOTIFY::POR_MAS_MENOS)
            .Field("MONTOAVALIDAR", &SECUSUDNOTIFY::MONTOAVALIDAR)
            .Key("KEYSECD01", {"CODUSER", "TIPOMODULO", "NROSUSCRIPCION"}, KeyKind::Unique);
        return def;
    }
    static SECUSUDNOTIFY& Buffer();
};

inline thread_local SECUSUDNOTIFY SECD;
inline SECUSUDNOTIFY& SECUSUDNOTIFY::Buffer() { return SECD; }
