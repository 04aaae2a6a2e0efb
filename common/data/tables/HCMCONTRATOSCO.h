#pragma once
// HCMCONTRATOSCO (prefix HCM). The programs only open it so far, so it holds a
// surrogate key until the windows that use it declare its fields.
#include "common/data/TableDef.h"

struct HCMCONTRATOSCO {
    using Record = HCMCONTRATOSCO;

    Long ID = 0;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<HCMCONTRATOSCO>("HCMCONTRATOSCO", "HCM")
            .Surrogate("ID", &HCMCONTRATOSCO::ID, "KEYID");
        return def;
    }
    static HCMCONTRATOSCO& Buffer();
};

inline thread_local HCMCONTRATOSCO HCM;
inline HCMCONTRATOSCO& HCMCONTRATOSCO::Buffer() { return HCM; }
