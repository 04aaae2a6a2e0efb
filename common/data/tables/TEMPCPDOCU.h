#pragma once
// TEMPCPDOCU (prefix TCPD). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPCPDOCU {
    using Record = TEMPCPDOCU;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPCPDOCU>("TEMPCPDOCU", "TCPD")
            .Surrogate("ID", &TEMPCPDOCU::ID, "KEYID");
        return def;
    }
    static TEMPCPDOCU& Buffer();
};

inline thread_local TEMPCPDOCU TCPD;
inline TEMPCPDOCU& TEMPCPDOCU::Buffer() { return TCPD; }
