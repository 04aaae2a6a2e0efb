/*
 * Pairs a per-thread row, TULT, with a table description that is built once and shared by all
 * threads.
 */
#pragma once
// TEMPULTDOCUMENTO (prefix TULT): the last document number of each document kind.
#include "common/data/TableDef.h"

struct TEMPULTDOCUMENTO {
    using Record = TEMPULTDOCUMENTO;

    Long ID = 0;
    Byte TIPODOC = 0;
    CString<20> ULTDOCUMENTO;

    static inline const KeyName KEYID{"KEYID"};

    // The only key declared is the surrogate one on ID; TIPODOC has none, so nothing here keeps a
    // kind to one row.
    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TEMPULTDOCUMENTO>("TEMPULTDOCUMENTO", "TULT")
            .Surrogate("ID", &TEMPULTDOCUMENTO::ID, "KEYID")
            .Field("TIPODOC", &TEMPULTDOCUMENTO::TIPODOC)
            .Field("ULTDOCUMENTO", &TEMPULTDOCUMENTO::ULTDOCUMENTO);
        return def;
    }
    static TEMPULTDOCUMENTO& Buffer();
};

inline thread_local TEMPULTDOCUMENTO TULT;
inline TEMPULTDOCUMENTO& TEMPULTDOCUMENTO::Buffer() { return TULT; }
