#pragma once
// LINEAS (prefix LIN): product lines.
#include "common/data/TableDef.h"

struct LINEAS {
    using Record = LINEAS;

    Long ID = 0;
    CString<20> DESCRIP;

    static inline const KeyName KEYID{"KEYID"};
    // A line is known by its name alone: the name is its code.
    static inline const KeyName KEYLIN01{"KEYLIN01"};   // DESCRIP

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<LINEAS>("LINEAS", "LIN")
            .Surrogate("ID", &LINEAS::ID, "KEYID")
            .Field("DESCRIP", &LINEAS::DESCRIP)
            .Key("KEYLIN01", {"DESCRIP"}, KeyKind::Duplicates);
        return def;
    }
    static LINEAS& Buffer();
};

inline thread_local LINEAS LIN;
inline LINEAS& LINEAS::Buffer() { return LIN; }
