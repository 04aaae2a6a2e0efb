#pragma once
// SECUSUNOTIFY (prefix SECN): the users of the suite who receive the
// notification service's alerts. A recipient is known by its user code (one
// row per code); NROREGISTRO is its number at the service, 0 while it is
// only kept here. CLAVE is its password at the service, never shown.
#include "common/data/TableDef.h"

struct SECUSUNOTIFY {
    using Record = SECUSUNOTIFY;

    CString<11> CODUSER;
    CString<61> DESCRIP;
    CString<11> CLAVE;
    CString<61> CORREOUSU;
    CString<61> TELEFONOUSU;
    Byte MEDIA_SMS = 0;
    Byte MEDIA_EMAIL = 0;
    Byte MEDIA_IPHONE = 0;
    Long NROREGISTRO = 0;

    static inline const KeyName KEYSECN01{"KEYSECN01"};
    static inline const KeyName KEYSECN02{"KEYSECN02"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<SECUSUNOTIFY>("SECUSUNOTIFY", "SECN")
            .Field("CODUSER", &SECUSUNOTIFY::CODUSER)
            .Field("DESCRIP", &SECUSUNOTIFY::DESCRIP)
            .Field("CLAVE", &SECUSUNOTIFY::CLAVE)
            .Field("CORREOUSU", &SECUSUNOTIFY::CORREOUSU)
            .Field("TELEFONOUSU", &SECUSUNOTIFY::TELEFONOUSU)
            .Field("MEDIA_SMS", &SECUSUNOTIFY::MEDIA_SMS)
            .Field("MEDIA_EMAIL", &SECUSUNOTIFY::MEDIA_EMAIL)
            .Field("MEDIA_IPHONE", &SECUSUNOTIFY::MEDIA_IPHONE)
            .Field("NROREGISTRO", &SECUSUNOTIFY::NROREGISTRO)
            .Key("KEYSECN01", {"CODUSER"}, KeyKind::Unique)
            .Key("KEYSECN02", {"DESCRIP"}, KeyKind::Duplicates);
        return def;
    }
    static SECUSUNOTIFY& Buffer();
};

inline thread_local SECUSUNOTIFY SECN;
inline SECUSUNOTIFY& SECUSUNOTIFY::Buffer() { return SECN; }
