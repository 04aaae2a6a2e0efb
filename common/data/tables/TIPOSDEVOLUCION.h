/*
 * Describes the return reasons table and gives each thread its own current row, TDEV, through
 * Buffer().
 */
#pragma once
// TIPOSDEVOLUCION (prefix TDEV): reasons for returns.
#include "common/data/TableDef.h"

struct TIPOSDEVOLUCION {
    using Record = TIPOSDEVOLUCION;

    Long ID = 0;
    CString<16> CODIGO;
    CString<61> DESCRIPCION;

    static inline const KeyName KEYID{"KEYID"};

    // CODIGO has no key here: ID alone identifies a row, and the definition does not stop two
    // reasons from sharing a code.
    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TIPOSDEVOLUCION>("TIPOSDEVOLUCION", "TDEV")
            .Surrogate("ID", &TIPOSDEVOLUCION::ID, "KEYID")
            .Field("CODIGO", &TIPOSDEVOLUCION::CODIGO)
            .Field("DESCRIPCION", &TIPOSDEVOLUCION::DESCRIPCION);
        return def;
    }
    static TIPOSDEVOLUCION& Buffer();
};

inline thread_local TIPOSDEVOLUCION TDEV;
inline TIPOSDEVOLUCION& TIPOSDEVOLUCION::Buffer() { return TDEV; }
