#pragma once
// SECUSUNOTIFY (prefix SECN). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct SECUSUNOTIFY {
    using Record = SECUSUNOTIFY;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SECUSUNOTIFY>("SECUSUNOTIFY", "SECN")
            .Surrogate("ID", &SECUSUNOTIFY::ID, "KEYID");
        return def;
    }
    static SECUSUNOTIFY& Buffer();
};

inline thread_local SECUSUNOTIFY SECN;
inline SECUSUNOTIFY& SECUSUNOTIFY::Buffer() { return SECN; }
