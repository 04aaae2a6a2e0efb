#pragma once
// TEMPSERIALESPRO (prefix TSP). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct TEMPSERIALESPRO {
    using Record = TEMPSERIALESPRO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPSERIALESPRO>("TEMPSERIALESPRO", "TSP")
            .Surrogate("ID", &TEMPSERIALESPRO::ID, "KEYID");
        return def;
    }
    static TEMPSERIALESPRO& Buffer();
};

inline thread_local TEMPSERIALESPRO TSP;
inline TEMPSERIALESPRO& TEMPSERIALESPRO::Buffer() { return TSP; }
