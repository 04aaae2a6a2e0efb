#pragma once
// VARAGENDA (prefix VARAG): the portal users' agenda, one dated message per
// row, owned by the user who wrote it. Rows have no natural identity, so a
// surrogate key identifies them.
#include "common/data/TableDef.h"

struct VARAGENDA {
    using Record = VARAGENDA;

    Long ID = 0;
    // The whole user code: a shorter owner would hand a user's entries to
    // whoever's code starts the same way.
    CString<11> CODUSER;
    Long FECHAAGENDA = 0;
    CString<61> TEXTOAGENDA;
    Byte NOTIFICAR = 0;   // 1: remind the owner when the day has come

    static inline const KeyName KEYID{"KEYID"};
    // The owner's entries by day: the agenda list.
    static inline const KeyName KEYVARAG01{"KEYVARAG01"};
    // The owner's entries to remind of, by day: the start-up reminder.
    static inline const KeyName KEYVARAG02{"KEYVARAG02"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<VARAGENDA>("VARAGENDA", "VARAG")
            .Surrogate("ID", &VARAGENDA::ID, "KEYID")
            .Field("CODUSER", &VARAGENDA::CODUSER)
            .Field("FECHAAGENDA", &VARAGENDA::FECHAAGENDA)
            .Field("TEXTOAGENDA", &VARAGENDA::TEXTOAGENDA)
            .Field("NOTIFICAR", &VARAGENDA::NOTIFICAR)
            .Key("KEYVARAG01", {"CODUSER", "FECHAAGENDA"}, KeyKind::Duplicates)
            .Key("KEYVARAG02", {"CODUSER", "NOTIFICAR", "FECHAAGENDA"}, KeyKind::Duplicates);
        return def;
    }
    static VARAGENDA& Buffer();
};

inline thread_local VARAGENDA VARAG;
inline VARAGENDA& VARAGENDA::Buffer() { return VARAG; }
