#pragma once
// TIPTRAN (prefix TIP): the suite's transaction types (document kinds), each
// a primary document (TIPDOC 1) or one that applies to another (TIPDOC 2).
#include "common/data/TableDef.h"

struct TIPTRAN {
    using Record = TIPTRAN;

    // Column TIPTRAN: a member cannot carry its struct's name.
    CString<11> TIPTRAN_;
    CString<61> NOMBRE;
    Byte TIPDOC = 0;

    static inline const KeyName KEYTIP01{"KEYTIP01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPTRAN>("TIPTRAN", "TIP")
            .Field("TIPTRAN", &TIPTRAN::TIPTRAN_)
            .Field("NOMBRE", &TIPTRAN::NOMBRE)
            .Field("TIPDOC", &TIPTRAN::TIPDOC)
            .Key("KEYTIP01", {"TIPTRAN"}, KeyKind::Unique);
        return def;
    }
    static TIPTRAN& Buffer();
};

inline thread_local TIPTRAN TIP;
inline TIPTRAN& TIPTRAN::Buffer() { return TIP; }
