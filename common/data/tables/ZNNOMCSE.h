#pragma once
// ZNNOMCSE (prefix CSE): the companies of the payroll program that each of
// its users may work in, one row per user and company. The portal gives the
// installation's first user the first three companies.
#include "common/data/TableDef.h"

struct ZNNOMCSE {
    using Record = ZNNOMCSE;

    CString<9> CODUSER;
    Short EMPRESA = 0;

    static inline const KeyName KEYCSE01{"KEYCSE01"};   // CODUSER, EMPRESA, unique

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ZNNOMCSE>("ZNNOMCSE", "CSE")
            .Field("CODUSER", &ZNNOMCSE::CODUSER)
            .Field("EMPRESA", &ZNNOMCSE::EMPRESA)
            .Key("KEYCSE01", {"CODUSER", "EMPRESA"}, KeyKind::Unique);
        return def;
    }
    static ZNNOMCSE& Buffer();
};

inline thread_local ZNNOMCSE CSE;
inline ZNNOMCSE& ZNNOMCSE::Buffer() { return CSE; }
