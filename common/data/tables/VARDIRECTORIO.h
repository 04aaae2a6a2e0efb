#pragma once
// VARDIRECTORIO (prefix VARDI): the portal users' contact directories, one
// contact per row, owned by the user who wrote it. Rows have no natural
// identity, so a surrogate key identifies them.
#include "common/data/TableDef.h"

struct VARDIRECTORIO {
    using Record = VARDIRECTORIO;

    Long ID = 0;
    // The whole user code, as in the agenda.
    CString<11> CODUSER;
    CString<61> NOMBREDIR;
    CString<61> EMPRESADIR;
    CString<61> TELF_DIR1;
    CString<61> TELF_DIR2;
    CString<61> CORREO_DIR;

    static inline const KeyName KEYID{"KEYID"};
    // The owner's contacts by name: the contact list and its search.
    static inline const KeyName KEYVARDI01{"KEYVARDI01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<VARDIRECTORIO>("VARDIRECTORIO", "VARDI")
            .Surrogate("ID", &VARDIRECTORIO::ID, "KEYID")
            .Field("CODUSER", &VARDIRECTORIO::CODUSER)
            .Field("NOMBREDIR", &VARDIRECTORIO::NOMBREDIR)
            .Field("EMPRESADIR", &VARDIRECTORIO::EMPRESADIR)
            .Field("TELF_DIR1", &VARDIRECTORIO::TELF_DIR1)
            .Field("TELF_DIR2", &VARDIRECTORIO::TELF_DIR2)
            .Field("CORREO_DIR", &VARDIRECTORIO::CORREO_DIR)
            .Key("KEYVARDI01", {"CODUSER", "NOMBREDIR"}, KeyKind::Duplicates);
        return def;
    }
    static VARDIRECTORIO& Buffer();
};

inline thread_local VARDIRECTORIO VARDI;
inline VARDIRECTORIO& VARDIRECTORIO::Buffer() { return VARDI; }
