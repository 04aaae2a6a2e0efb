/*
 * Maps one configuration row to a plain struct. Def() pairs each column name with the member that
 * holds it and names the key, while Buffer() hands out the calling thread's own CFI record. Code
 * that fills CFI on one thread leaves the CFI of other threads unchanged.
 */
#pragma once
// CONFIGFISCAL (prefix CFI): the fiscal printer's configuration; the programs
// use the record whose code is "1".
#include "common/data/TableDef.h"

struct CONFIGFISCAL {
    using Record = CONFIGFISCAL;

    // The row's identity: this table declares no surrogate key, and KEYCFI01 on this column is
    // unique.
    CString<16> CODIGO;
    Long NROCOLUMNAS = 0;
    Byte ESSERIAL = 0;
    Byte PUERTOSERIAL = 0;
    Byte BAUDIOS = 0;
    Byte PARIDAD = 0;
    Byte BITSPARADA = 0;
    Byte BITSDATOS = 0;
    Byte BITSGAVETA = 0;
    Byte MODELOIMPFISCAL = 0;
    String<20> MODELOIMP;
    CString<20> SERIALIMP;
    String<20> STRGAVETA;
    Byte IMPRIMECODPRODU = 0;
    Byte DOSLINEASDESCRIP = 0;
    Byte IMPRESIONFACTURAS = 0;
    Byte USACAJON = 0;

    static inline const KeyName KEYCFI01{"KEYCFI01"};

    static const TableDef& Def() {
        // Built on the first call and shared by all threads afterwards; C++ makes that first
        // initialization thread-safe. A new column needs both a member above and a Field line
        // here, since the member alone is not part of the definition.
        static const TableDef def = TableDef::Of<CONFIGFISCAL>("CONFIGFISCAL", "CFI")
            .Field("CODIGO", &CONFIGFISCAL::CODIGO)
            .Field("NROCOLUMNAS", &CONFIGFISCAL::NROCOLUMNAS)
            .Field("ESSERIAL", &CONFIGFISCAL::ESSERIAL)
            .Field("PUERTOSERIAL", &CONFIGFISCAL::PUERTOSERIAL)
            .Field("BAUDIOS", &CONFIGFISCAL::BAUDIOS)
            .Field("PARIDAD", &CONFIGFISCAL::PARIDAD)
            .Field("BITSPARADA", &CONFIGFISCAL::BITSPARADA)
            .Field("BITSDATOS", &CONFIGFISCAL::BITSDATOS)
            .Field("BITSGAVETA", &CONFIGFISCAL::BITSGAVETA)
            .Field("MODELOIMPFISCAL", &CONFIGFISCAL::MODELOIMPFISCAL)
            .Field("MODELOIMP", &CONFIGFISCAL::MODELOIMP)
            .Field("SERIALIMP", &CONFIGFISCAL::SERIALIMP)
            .Field("STRGAVETA", &CONFIGFISCAL::STRGAVETA)
            .Field("IMPRIMECODPRODU", &CONFIGFISCAL::IMPRIMECODPRODU)
            .Field("DOSLINEASDESCRIP", &CONFIGFISCAL::DOSLINEASDESCRIP)
            .Field("IMPRESIONFACTURAS", &CONFIGFISCAL::IMPRESIONFACTURAS)
            .Field("USACAJON", &CONFIGFISCAL::USACAJON)
            .Key("KEYCFI01", {"CODIGO"}, KeyKind::Unique);
        return def;
    }
    // Only declared here, because CFI can be defined only once the struct is complete.
    static CONFIGFISCAL& Buffer();
};

inline thread_local CONFIGFISCAL CFI;
inline CONFIGFISCAL& CONFIGFISCAL::Buffer() { return CFI; }
