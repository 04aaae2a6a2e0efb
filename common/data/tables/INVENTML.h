/*
 * Maps one product or service row between memory and the table. Def() pairs the column names with
 * the members behind them, adds the two keys, and is built once, on the first call. Buffer() gives
 * the calling thread's own INV, so a record read in one thread is not seen by another.
 */
#pragma once
// INVENTML (prefix INV): products and services.
#include "common/data/TableDef.h"

struct INVENTML {
    using Record = INVENTML;

    CString<16> CODPRO;
    CString<16> CODIGO;
    CString<61> DESCRIP1;
    CString<4> UNIDAD;
    Dec<15, 3> FACTORUNIDAD;
    CString<20> CODGRU;
    CString<26> CODREF;
    Dec<17, 2> COSACT;
    Dec<17, 2> COSPRO;
    Dec<17, 2> PRECIO1;
    Dec<17, 2> PRECIO2;
    Dec<17, 2> PRECIO3;
    Dec<7, 2> UTILIDAD1;
    Dec<7, 2> UTILIDAD2;
    Dec<7, 2> UTILIDAD3;
    // Three decimal places here against two in the costs and prices, so 1.125 is kept whole in
    // EXISTEN1 but would not fit COSACT.
    Dec<17, 3> EXISTEN1;
    Dec<17, 3> EXISTEN2;
    Dec<17, 3> EXISTEN3;
    Dec<17, 3> EXISTEN4;
    Dec<17, 3> EXISTEN5;
    Dec<17, 3> EXISTENANT;
    Dec<7, 2> IMPPOR;
    Byte TIPINV = 0;   // 1 service, 0 product
    CString<20> CODLIN;
    CString<61> DESCRIP2;
    CString<61> DESCRIP3;
    Byte EXENTO = 0;
    Byte USASERIAL = 0;
    Byte EXCLUYE2 = 0;   // 1: left out of the accounting product's files

    // Unique, so one CODPRO finds at most one record; KEYINV04 allows duplicates, and a search on
    // it may meet several.
    static inline const KeyName KEYINV01{"KEYINV01"};
    static inline const KeyName KEYINV04{"KEYINV04"};   // TIPINV, CODIGO

    // A member added above without its own Field line here stays unknown to the table definition.
    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<INVENTML>("INVENTML", "INV")
            .Field("CODPRO", &INVENTML::CODPRO)
            .Field("CODIGO", &INVENTML::CODIGO)
            .Field("DESCRIP1", &INVENTML::DESCRIP1)
            .Field("UNIDAD", &INVENTML::UNIDAD)
            .Field("FACTORUNIDAD", &INVENTML::FACTORUNIDAD)
            .Field("CODGRU", &INVENTML::CODGRU)
            .Field("CODREF", &INVENTML::CODREF)
            .Field("COSACT", &INVENTML::COSACT)
            .Field("COSPRO", &INVENTML::COSPRO)
            .Field("PRECIO1", &INVENTML::PRECIO1)
            .Field("PRECIO2", &INVENTML::PRECIO2)
            .Field("PRECIO3", &INVENTML::PRECIO3)
            .Field("UTILIDAD1", &INVENTML::UTILIDAD1)
            .Field("UTILIDAD2", &INVENTML::UTILIDAD2)
            .Field("UTILIDAD3", &INVENTML::UTILIDAD3)
            .Field("EXISTEN1", &INVENTML::EXISTEN1)
            .Field("EXISTEN2", &INVENTML::EXISTEN2)
            .Field("EXISTEN3", &INVENTML::EXISTEN3)
            .Field("EXISTEN4", &INVENTML::EXISTEN4)
            .Field("EXISTEN5", &INVENTML::EXISTEN5)
            .Field("EXISTENANT", &INVENTML::EXISTENANT)
            .Field("IMPPOR", &INVENTML::IMPPOR)
            .Field("TIPINV", &INVENTML::TIPINV)
            .Field("CODLIN", &INVENTML::CODLIN)
            .Field("DESCRIP2", &INVENTML::DESCRIP2)
            .Field("DESCRIP3", &INVENTML::DESCRIP3)
            .Field("EXENTO", &INVENTML::EXENTO)
            .Field("USASERIAL", &INVENTML::USASERIAL)
            .Field("EXCLUYE2", &INVENTML::EXCLUYE2)
            .Key("KEYINV01", {"CODPRO"}, KeyKind::Unique)
            .Key("KEYINV04", {"TIPINV", "CODIGO"}, KeyKind::Duplicates);
        return def;
    }
    // Only declared here: the body needs INV, which cannot be defined until the struct is
    // complete.
    static INVENTML& Buffer();
};

inline thread_local INVENTML INV;
inline INVENTML& INVENTML::Buffer() { return INV; }
