#pragma once
// PFMENRPT (prefix PFM): the reports menu as the report-format administrator
// keeps it. A record with no item code is a sub-menu of "&Reportes"; the
// records that follow it with codes are its report items. The programs read
// it in file order, which the surrogate key keeps (the order rows were added).
#include "common/data/TableDef.h"

struct PFMENRPT {
    using Record = PFMENRPT;

    Long ID = 0;
    Long NIVELM = 0;            // group: shared by a menu and its items
    String<20> NIVELP;          // a second number, kept as text
    CString<65> NOMPROC;        // caption of the menu or item
    CString<13> CODIGO;         // empty for a menu, filled for a report item
    String<255> NOMRPTLARGO;    // report file, relative to the reports folder
    String<32> TIPORPT;

    static inline const KeyName KEYID{"KEYID"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<PFMENRPT>("PFMENRPT", "PFM")
            .Surrogate("ID", &PFMENRPT::ID, "KEYID")
            .Field("NIVELM", &PFMENRPT::NIVELM)
            .Field("NIVELP", &PFMENRPT::NIVELP)
            .Field("NOMPROC", &PFMENRPT::NOMPROC)
            .Field("CODIGO", &PFMENRPT::CODIGO)
            .Field("NOMRPTLARGO", &PFMENRPT::NOMRPTLARGO)
            .Field("TIPORPT", &PFMENRPT::TIPORPT);
        return def;
    }
    static PFMENRPT& Buffer();
};

inline thread_local PFMENRPT PFM;
inline PFMENRPT& PFMENRPT::Buffer() { return PFM; }
