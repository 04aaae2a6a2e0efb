#pragma once
// SERVIDORES (prefix SRV). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct SERVIDORES {
    using Record = SERVIDORES;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SERVIDORES>("SERVIDORES", "SRV")
            .Surrogate("ID", &SERVIDORES::ID, "KEYID");
        return def;
    }
    static SERVIDORES& Buffer();
};

inline thread_local SERVIDORES SRV;
inline SERVIDORES& SERVIDORES::Buffer() { return SRV; }
