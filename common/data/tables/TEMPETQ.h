#pragma once
// TEMPETQ (prefix TETQ). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPETQ {
    using Record = TEMPETQ;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPETQ>("TEMPETQ", "TETQ")
            .Surrogate("ID", &TEMPETQ::ID, "KEYID");
        return def;
    }
    static TEMPETQ& Buffer();
};

inline thread_local TEMPETQ TETQ;
inline TEMPETQ& TEMPETQ::Buffer() { return TETQ; }
