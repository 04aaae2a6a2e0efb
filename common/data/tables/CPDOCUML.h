#pragma once
// CPDOCUML (prefix CPD): payable (side 0, a supplier's) and receivable
// (side 1, a client's) documents. Rows have no natural identity of their
// own, so a surrogate key identifies them.
#include "common/data/TableDef.h"

struct CPDOCUML {
    using Record = CPDOCUML;

    Long ID = 0;
    Byte TIPOPRO = 0;
    CString<26> CODPROCLI;
    CString<11> TIPODOC;
    Long FECHAEMI = 0;
    CString<21> NUMERO;
    CString<21> NUMERONOTA;
    CString<21> NUMEROMOV;
    CString<101> NOMBRE;
    CString<21> RIF;
    CString<21> NUMCOMPROBANTE;
    Byte ESTATUS = 0;
    Byte MARCA = 0;
    Byte MARCA2 = 0;
    Dec<17, 2> MONTO;
    Dec<17, 2> MONTOEXENTO;
    Dec<17, 2> BASEIMPONIBLE;
    Dec<7, 2> ALICUOTA;
    Dec<17, 2> MONTOIVA;
    Dec<17, 2> RETIVA;
    CString<21> SERIALIMPFISCAL;
    Long NUMEROFISCAL = 0;
    CString<21> DATOIMPFISCAL;
    Long NUMEROFISCAL2 = 0;
    CString<21> NUMEROREF;      // the document a return refers to
    Long FECHAVEN = 0;
    Dec<17, 2> SALDO;
    Dec<17, 2> EFECTIVO;
    Dec<17, 2> CHEQUE;
    Dec<17, 2> TARJETA;
    Dec<17, 2> OTROS1;
    Dec<17, 2> OTROS2;
    Dec<17, 2> MONTOPA;
    Dec<17, 2> RETISLR;
    Dec<17, 2> DESCUENTO1;
    Dec<17, 2> DESCUENTO2;

    static inline const KeyName KEYID{"KEYID"};
    // Every document in ascending issue date, whatever its side and type:
    // the books start at the first date and end past the last.
    static inline const KeyName KEYCPD08{"KEYCPD08"};
    // One side's documents, party by party: every document of side 0 comes
    // before any of side 1.
    static inline const KeyName KEYCPD06{"KEYCPD06"};
    // One side's documents of one type in ascending issue date: the
    // invoices of a date range lie together.
    static inline const KeyName KEYCPD21{"KEYCPD21"};
    // One side's documents in ascending issue date, then movement number.
    static inline const KeyName KEYCPD20{"KEYCPD20"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<CPDOCUML>("CPDOCUML", "CPD")
            .Surrogate("ID", &CPDOCUML::ID, "KEYID")
            .Field("TIPOPRO", &CPDOCUML::TIPOPRO)
            .Field("CODPROCLI", &CPDOCUML::CODPROCLI)
            .Field("TIPODOC", &CPDOCUML::TIPODOC)
            .Field("FECHAEMI", &CPDOCUML::FECHAEMI)
            .Field("NUMERO", &CPDOCUML::NUMERO)
            .Field("NUMERONOTA", &CPDOCUML::NUMERONOTA)
            .Field("NUMEROMOV", &CPDOCUML::NUMEROMOV)
            .Field("NOMBRE", &CPDOCUML::NOMBRE)
            .Field("RIF", &CPDOCUML::RIF)
            .Field("NUMCOMPROBANTE", &CPDOCUML::NUMCOMPROBANTE)
            .Field("ESTATUS", &CPDOCUML::ESTATUS)
            .Field("MARCA", &CPDOCUML::MARCA)
            .Field("MARCA2", &CPDOCUML::MARCA2)
            .Field("MONTO", &CPDOCUML::MONTO)
            .Field("MONTOEXENTO", &CPDOCUML::MONTOEXENTO)
            .Field("BASEIMPONIBLE", &CPDOCUML::BASEIMPONIBLE)
            .Field("ALICUOTA", &CPDOCUML::ALICUOTA)
            .Field("MONTOIVA", &CPDOCUML::MONTOIVA)
            .Field("RETIVA", &CPDOCUML::RETIVA)
            .Field("SERIALIMPFISCAL", &CPDOCUML::SERIALIMPFISCAL)
            .Field("NUMEROFISCAL", &CPDOCUML::NUMEROFISCAL)
            .Field("DATOIMPFISCAL", &CPDOCUML::DATOIMPFISCAL)
            .Field("NUMEROFISCAL2", &CPDOCUML::NUMEROFISCAL2)
            .Field("NUMEROREF", &CPDOCUML::NUMEROREF)
            .Field("FECHAVEN", &CPDOCUML::FECHAVEN)
            .Field("SALDO", &CPDOCUML::SALDO)
            .Field("EFECTIVO", &CPDOCUML::EFECTIVO)
            .Field("CHEQUE", &CPDOCUML::CHEQUE)
            .Field("TARJETA", &CPDOCUML::TARJETA)
            .Field("OTROS1", &CPDOCUML::OTROS1)
            .Field("OTROS2", &CPDOCUML::OTROS2)
            .Field("MONTOPA", &CPDOCUML::MONTOPA)
            .Field("RETISLR", &CPDOCUML::RETISLR)
            .Field("DESCUENTO1", &CPDOCUML::DESCUENTO1)
            .Field("DESCUENTO2", &CPDOCUML::DESCUENTO2)
            .Key("KEYCPD08", {"FECHAEMI"}, KeyKind::Duplicates)
            .Key("KEYCPD06", {"TIPOPRO", "CODPROCLI", "TIPODOC", "NUMERO"}, KeyKind::Duplicates)
            .Key("KEYCPD21", {"TIPOPRO", "TIPODOC", "FECHAEMI"}, KeyKind::Duplicates)
            .Key("KEYCPD20", {"TIPOPRO", "FECHAEMI", "NUMEROMOV"}, KeyKind::Duplicates);
        return def;
    }
    static CPDOCUML& Buffer();
};

inline thread_local CPDOCUML CPD;
inline CPDOCUML& CPDOCUML::Buffer() { return CPD; }
