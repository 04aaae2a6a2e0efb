#pragma once
// ATRIBUTOSXPRODUCTO (prefix ATP). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct ATRIBUTOSXPRODUCTO {
    using Record = ATRIBUTOSXPRODUCTO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ATRIBUTOSXPRODUCTO>("ATRIBUTOSXPRODUCTO", "ATP")
            .Surrogate("ID", &ATRIBUTOSXPRODUCTO::ID, "KEYID");
        return def;
    }
    static ATRIBUTOSXPRODUCTO& Buffer();
};

inline thread_local ATRIBUTOSXPRODUCTO ATP;
inline ATRIBUTOSXPRODUCTO& ATRIBUTOSXPRODUCTO::Buffer() { return ATP; }
