#pragma once
// PRODEQUIVALENCIAS (prefix PEQ). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct PRODEQUIVALENCIAS {
    using Record = PRODEQUIVALENCIAS;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<PRODEQUIVALENCIAS>("PRODEQUIVALENCIAS", "PEQ")
            .Surrogate("ID", &PRODEQUIVALENCIAS::ID, "KEYID");
        return def;
    }
    static PRODEQUIVALENCIAS& Buffer();
};

inline thread_local PRODEQUIVALENCIAS PEQ;
inline PRODEQUIVALENCIAS& PRODEQUIVALENCIAS::Buffer() { return PEQ; }
