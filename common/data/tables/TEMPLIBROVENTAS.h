/*
 * Ties one in-memory row of the sales book to the table's columns and keys. Def() builds the
 * description once, pairing each column name with a member pointer, and Buffer() hands out the
 * calling thread's own row, LIBV. All threads share the description but not the row, so values
 * placed in LIBV on one thread are not seen on another.
 */
#pragma once
// TEMPLIBROVENTAS (prefix LIBV): the detailed sales book between its
// collection and its sheet, one row per document. Each row carries the
// workstation that made it, so that two stations making the book at once
// empty and read only their own rows.
#include "common/data/TableDef.h"

struct TEMPLIBROVENTAS {
    using Record = TEMPLIBROVENTAS;

    Long ID = 0;
    CString<7> ESTACION;
    Byte LIBRO = 0;
    Long FECHA = 0;
    CString<21> CAJA;
    CString<21> DATOIMPFISCAL;
    CString<21> SERIAL;
    Long ENTERO1 = 0;
    Long ENTERO2 = 0;
    Long NUMEROFISCAL2 = 0;
    CString<21> TEXTO1;
    CString<21> TEXTO2;
    CString<21> NUMEROFISCAL;
    Byte CLASE = 0;
    CString<21> NUMEROREF;
    CString<21> TIPOCONTRIBUYENTE;
    CString<62> NOMBRE;
    CString<21> RIF;
    // The same seven amounts stand twice, first with the ending CONT and then with CF, so a row
    // has a separate place for each set.
    Dec<17, 2> EXENTOCONT;
    Dec<17, 2> BASEACONT;
    Dec<17, 2> IMPACONT;
    Dec<17, 2> TOTALACONT;
    Dec<17, 2> BASEBCONT;
    Dec<17, 2> IMPBCONT;
    Dec<17, 2> TOTALBCONT;
    Dec<17, 2> EXENTOCF;
    Dec<17, 2> BASEACF;
    Dec<17, 2> IMPACF;
    Dec<17, 2> TOTALACF;
    Dec<17, 2> BASEBCF;
    Dec<17, 2> IMPBCF;
    Dec<17, 2> TOTALBCF;
    Dec<17, 2> RETENIDO;
    CString<12> TIPODOC;

    // These texts must match the key names in Def() letter for letter, and the compiler does not
    // compare them; KEYLIB04 has no V, unlike KEYLIBV01.
    static inline const KeyName KEYID{"KEYID"};
    // A station's rows by fiscal number.
    static inline const KeyName KEYLIBV01{"KEYLIBV01"};
    // A station's rows in the order of the book: issue date, fiscal number.
    static inline const KeyName KEYLIB04{"KEYLIB04"};

    static const TableDef& Def() {
        // Built on the first call; C++ lets only one thread run the initialization. A new column
        // needs both a member and a Field line here, and key columns must be spelled as in their
        // Field lines. Both keys start with ESTACION, which groups a station's rows, and both
        // admit duplicates, so one station may hold two rows with the same fiscal number.
        static const TableDef def = TableDef::Of<TEMPLIBROVENTAS>("TEMPLIBROVENTAS", "LIBV")
            .Surrogate("ID", &TEMPLIBROVENTAS::ID, "KEYID")
            .Field("ESTACION", &TEMPLIBROVENTAS::ESTACION)
            .Field("LIBRO", &TEMPLIBROVENTAS::LIBRO)
            .Field("FECHA", &TEMPLIBROVENTAS::FECHA)
            .Field("CAJA", &TEMPLIBROVENTAS::CAJA)
            .Field("DATOIMPFISCAL", &TEMPLIBROVENTAS::DATOIMPFISCAL)
            .Field("SERIAL", &TEMPLIBROVENTAS::SERIAL)
            .Field("ENTERO1", &TEMPLIBROVENTAS::ENTERO1)
            .Field("ENTERO2", &TEMPLIBROVENTAS::ENTERO2)
            .Field("NUMEROFISCAL2", &TEMPLIBROVENTAS::NUMEROFISCAL2)
            .Field("TEXTO1", &TEMPLIBROVENTAS::TEXTO1)
            .Field("TEXTO2", &TEMPLIBROVENTAS::TEXTO2)
            .Field("NUMEROFISCAL", &TEMPLIBROVENTAS::NUMEROFISCAL)
            .Field("CLASE", &TEMPLIBROVENTAS::CLASE)
            .Field("NUMEROREF", &TEMPLIBROVENTAS::NUMEROREF)
            .Field("TIPOCONTRIBUYENTE", &TEMPLIBROVENTAS::TIPOCONTRIBUYENTE)
            .Field("NOMBRE", &TEMPLIBROVENTAS::NOMBRE)
            .Field("RIF", &TEMPLIBROVENTAS::RIF)
            .Field("EXENTOCONT", &TEMPLIBROVENTAS::EXENTOCONT)
            .Field("BASEACONT", &TEMPLIBROVENTAS::BASEACONT)
            .Field("IMPACONT", &TEMPLIBROVENTAS::IMPACONT)
            .Field("TOTALACONT", &TEMPLIBROVENTAS::TOTALACONT)
            .Field("BASEBCONT", &TEMPLIBROVENTAS::BASEBCONT)
            .Field("IMPBCONT", &TEMPLIBROVENTAS::IMPBCONT)
            .Field("TOTALBCONT", &TEMPLIBROVENTAS::TOTALBCONT)
            .Field("EXENTOCF", &TEMPLIBROVENTAS::EXENTOCF)
            .Field("BASEACF", &TEMPLIBROVENTAS::BASEACF)
            .Field("IMPACF", &TEMPLIBROVENTAS::IMPACF)
            .Field("TOTALACF", &TEMPLIBROVENTAS::TOTALACF)
            .Field("BASEBCF", &TEMPLIBROVENTAS::BASEBCF)
            .Field("IMPBCF", &TEMPLIBROVENTAS::IMPBCF)
            .Field("TOTALBCF", &TEMPLIBROVENTAS::TOTALBCF)
            .Field("RETENIDO", &TEMPLIBROVENTAS::RETENIDO)
            .Field("TIPODOC", &TEMPLIBROVENTAS::TIPODOC)
            .Key("KEYLIBV01", {"ESTACION", "NUMEROFISCAL"}, KeyKind::Duplicates)
            .Key("KEYLIB04", {"ESTACION", "FECHA", "NUMEROFISCAL"}, KeyKind::Duplicates);
        return def;
    }
    static TEMPLIBROVENTAS& Buffer();
};

inline thread_local TEMPLIBROVENTAS LIBV;
// Defined after the struct because LIBV can only be declared once the type is complete.
inline TEMPLIBROVENTAS& TEMPLIBROVENTAS::Buffer() { return LIBV; }
