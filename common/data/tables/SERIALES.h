#pragma once
// SERIALES (prefix SER): the serial numbers recorded for products. Rows have
// no identity of their own, so a surrogate key identifies them.
#include "common/data/TableDef.h"

struct SERIALES {
    using Record = SERIALES;

    Long ID = 0;
    CString<16> CODPRO;
    CString<31> SERIAL;

    static inline const KeyName KEYID{"KEYID"};
    static inline const KeyName KEYSER05{"KEYSER05"};   // CODPRO, SERIAL

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SERIALES>("SERIALES", "SER")
            .Surrogate("ID", &SERIALES::ID, "KEYID")
            .Field("CODPRO", &SERIALES::CODPRO)
            .Field("SERIAL", &SERIALES::SERIAL)
            .Key("KEYSER05", {"CODPRO", "SERIAL"}, KeyKind::Duplicates);
        return def;
    }
    static SERIALES& Buffer();
};

inline thread_local SERIALES SER;
inline SERIALES& SERIALES::Buffer() { return SER; }
