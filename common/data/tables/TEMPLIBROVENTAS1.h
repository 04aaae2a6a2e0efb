#pragma once
// TEMPLIBROVENTAS1 (prefix LIBV1): the second temporary table of the
// detailed sales book. The book empties it at every run; nothing here
// writes or reads its rows, so it holds only the key they are deleted by.
#include "common/data/TableDef.h"

struct TEMPLIBROVENTAS1 {
    using Record = TEMPLIBROVENTAS1;

    Long ID = 0;

    static inline const KeyName KEYLIBV01{"KEYLIBV01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPLIBROVENTAS1>("TEMPLIBROVENTAS1", "LIBV1")
            .Surrogate("ID", &TEMPLIBROVENTAS1::ID, "KEYLIBV01");
        return def;
    }
    static TEMPLIBROVENTAS1& Buffer();
};

inline thread_local TEMPLIBROVENTAS1 LIBV1;
inline TEMPLIBROVENTAS1& TEMPLIBROVENTAS1::Buffer() { return LIBV1; }
