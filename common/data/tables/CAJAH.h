#pragma once
// CAJAH (prefix CAH): the users' cash registers, one per cashier code.
#include "common/data/TableDef.h"

struct CAJAH {
    using Record = CAJAH;

    Long ID = 0;
    CString<16> CODIGO;   // the cashier's user code

    static inline const KeyName KEYID{"KEYID"};
    static inline const KeyName KEYCAJ01{"KEYCAJ01"};   // CODIGO

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CAJAH>("CAJAH", "CAH")
            .Surrogate("ID", &CAJAH::ID, "KEYID")
            .Field("CODIGO", &CAJAH::CODIGO)
            .Key("KEYCAJ01", {"CODIGO"}, KeyKind::Duplicates);
        return def;
    }
    static CAJAH& Buffer();
};

inline thread_local CAJAH CAH;
inline CAJAH& CAJAH::Buffer() { return CAH; }
