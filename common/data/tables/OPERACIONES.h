/*
 * Holds one commerce type as a surrogate ID and its NOMBRE; Def() describes the table once for all
 * threads, while Buffer() returns the OPE record that belongs to the calling thread.
 */
#pragma once
// OPERACIONES (prefix OPE): commerce types that classify documents.
#include "common/data/TableDef.h"

struct OPERACIONES {
    using Record = OPERACIONES;

    Long ID = 0;
    CString<31> NOMBRE;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<OPERACIONES>("OPERACIONES", "OPE")
            .Surrogate("ID", &OPERACIONES::ID, "KEYID")
            .Field("NOMBRE", &OPERACIONES::NOMBRE);
        return def;
    }
    static OPERACIONES& Buffer();
};

inline thread_local OPERACIONES OPE;
inline OPERACIONES& OPERACIONES::Buffer() { return OPE; }
