#pragma once
// CWCONUSU (prefix PWD): the accounting program's users. The portal keeps a
// row there for each user it creates; NIVEL 9 is the accounting program's
// administrator, 8 an ordinary user, and ACC01 to ACC11 its eleven menus.
#include "common/data/TableDef.h"

struct CWCONUSU {
    using Record = CWCONUSU;

    CString<11> CODUSER;
    CString<11> CLAVE;
    CString<61> DESCRIP;
    Byte NIVEL = 0;
    Byte ACC01 = 0, ACC02 = 0, ACC03 = 0, ACC04 = 0, ACC05 = 0, ACC06 = 0, ACC07 = 0, ACC08 = 0, ACC09 = 0,
         ACC10 = 0, ACC11 = 0;

    static inline const KeyName KEYPWD01{"KEYPWD01"};   // CODUSER, unique

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CWCONUSU>("CWCONUSU", "PWD")
            .Field("CODUSER", &CWCONUSU::CODUSER)
            .Field("CLAVE", &CWCONUSU::CLAVE)
            .Field("DESCRIP", &CWCONUSU::DESCRIP)
            .Field("NIVEL", &CWCONUSU::NIVEL)
            .Field("ACC01", &CWCONUSU::ACC01)
            .Field("ACC02", &CWCONUSU::ACC02)
            .Field("ACC03", &CWCONUSU::ACC03)
            .Field("ACC04", &CWCONUSU::ACC04)
            .Field("ACC05", &CWCONUSU::ACC05)
            .Field("ACC06", &CWCONUSU::ACC06)
            .Field("ACC07", &CWCONUSU::ACC07)
            .Field("ACC08", &CWCONUSU::ACC08)
            .Field("ACC09", &CWCONUSU::ACC09)
            .Field("ACC10", &CWCONUSU::ACC10)
            .Field("ACC11", &CWCONUSU::ACC11)
            .Key("KEYPWD01", {"CODUSER"}, KeyKind::Unique);
        return def;
    }
    static CWCONUSU& Buffer();
};

inline thread_local CWCONUSU PWD;
inline CWCONUSU& CWCONUSU::Buffer() { return PWD; }
