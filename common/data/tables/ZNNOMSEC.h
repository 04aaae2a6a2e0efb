#pragma once
// ZNNOMSEC (prefix SEC1): the payroll program's users. The portal keeps each
// user's row there in step with SECUSUML; a password change copies the new
// password into it. The payroll program's other columns are unknown to this
// dictionary and survive every write.
#include "common/data/TableDef.h"

struct ZNNOMSEC {
    using Record = ZNNOMSEC;

    CString<9> CODUSER;
    CString<9> CLAVE;
    CString<61> DESCRIP;
    Byte ESTADO = 0;          // 1: active
    Long FECHAALTA = 0;       // date the user was added
    Short ACCEUSU = 0;        // may maintain the payroll program's users
    Short ACCESO2 = 0, ACCESO3 = 0, ACCESO4 = 0;
    CString<51> PERMISOS;     // one "1" or "0" per menu of the payroll program

    static inline const KeyName KEYSEC01{"KEYSEC01"};   // CODUSER, unique

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<ZNNOMSEC>("ZNNOMSEC", "SEC1")
            .Field("CODUSER", &ZNNOMSEC::CODUSER)
            .Field("CLAVE", &ZNNOMSEC::CLAVE)
            .Field("DESCRIP", &ZNNOMSEC::DESCRIP)
            .Field("ESTADO", &ZNNOMSEC::ESTADO)
            .Field("FECHAALTA", &ZNNOMSEC::FECHAALTA)
            .Field("ACCEUSU", &ZNNOMSEC::ACCEUSU)
            .Field("ACCESO2", &ZNNOMSEC::ACCESO2)
            .Field("ACCESO3", &ZNNOMSEC::ACCESO3)
            .Field("ACCESO4", &ZNNOMSEC::ACCESO4)
            .Field("PERMISOS", &ZNNOMSEC::PERMISOS)
            .Key("KEYSEC01", {"CODUSER"}, KeyKind::Unique);
        return def;
    }
    static ZNNOMSEC& Buffer();
};

inline thread_local ZNNOMSEC SEC1;
inline ZNNOMSEC& ZNNOMSEC::Buffer() { return SEC1; }
