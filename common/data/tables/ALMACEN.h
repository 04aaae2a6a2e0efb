/*
 * Ties the warehouse record's members to their column names in a definition built once, and gives
 * each thread its own current record, reached as ALM or through Buffer().
 */
#pragma once
// ALMACEN (prefix ALM): warehouses.
#include "common/data/TableDef.h"

struct ALMACEN {
    using Record = ALMACEN;

    Long ID = 0;
    CString<16> CODIGO;
    CString<61> DESCRIPCION;

    static inline const KeyName KEYID{"KEYID"};
    static inline const KeyName KEYALM01{"KEYALM01"};   // CODIGO

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ALMACEN>("ALMACEN", "ALM")
            .Surrogate("ID", &ALMACEN::ID, "KEYID")
            .Field("CODIGO", &ALMACEN::CODIGO)
            .Field("DESCRIPCION", &ALMACEN::DESCRIPCION)
            .Key("KEYALM01", {"CODIGO"}, KeyKind::Duplicates);
        return def;
    }
    static ALMACEN& Buffer();
};

inline thread_local ALMACEN ALM;
inline ALMACEN& ALMACEN::Buffer() { return ALM; }
