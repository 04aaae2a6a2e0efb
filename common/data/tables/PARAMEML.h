/*
 * Keeps the company's settings, tax data, document counters and line lengths in one wide record,
 * and describes how it is stored. The members are declared first; Def() then names them again with
 * their columns, adds the checks on the line lengths and closes with the unique key. Code reaches
 * the record through PAR or Buffer(), which are the same object within a thread. A thread starts
 * with default values, so record 1 has to be loaded there before the settings mean anything.
 */
#pragma once
// PARAMEML (prefix PAR): the company parameters; record 1 is the company.
// Its first field, the company number, is the key.
#include "common/data/TableDef.h"

// The dictionary's rules of the line lengths that documents and products use.
constexpr bool LongitudObservacionValida(Long longitud) { return longitud >= 1 && longitud <= 60; }
// Both ends count as valid: 1 and 80 pass, 0 and 81 fail. An observation line stops at 60, so a
// length of 70 is valid here and not there. It stands outside the struct, where other code can
// apply the same limit as the rules.
constexpr bool LongitudDescripcionValida(Long longitud) { return longitud >= 1 && longitud <= 80; }

// Whole numbers and flags are given 0 explicitly, so a new record has known values before anything
// is read. That is a starting state and not a usable configuration: NUMEMPRESA 0 is not the
// company record, and a line length of 0 breaks its rule.
struct PARAMEML {
    using Record = PARAMEML;

    // The program sets this key: unlike ID in LINEAS, it is a plain Field and not a Surrogate. It
    // has to hold 1 when the company's row is looked up by KEYPAR01.
    Long NUMEMPRESA = 0;
    CString<101> NOMBRE;
    CString<41> DIRECC1;
    CString<41> DIRECC2;
    CString<41> NUMTEL;
    CString<9> IDFISCAL;
    CString<31> NUMFISCAL;
    CString<9> IDFISCAL2;
    CString<11> MONEDA;
    CString<9> IDIMPUESTO;
    Byte IMPVENTAS = 0;
    Byte IMPCOMPRAS = 0;
    // Five digits with two places hold up to 999.99. INVENTML has an IMPPOR of its own with seven
    // digits, up to 99999.99, so a value copied from a product can be too wide for this one.
    Dec<5, 2> IMPPOR;
    // FPRECIO, ACTPRECIO and TITPRECIO each come in three, numbered like PRECIO1 to PRECIO3 of
    // INVENTML. They are separate members and not arrays, so code that goes through the three must
    // name each one.
    CString<1000> FPRECIO1;
    Byte ACTPRECIO1 = 0;
    CString<1000> FPRECIO2;
    Byte ACTPRECIO2 = 0;
    CString<1000> FPRECIO3;
    Byte ACTPRECIO3 = 0;
    Byte CODPROAU = 0;
    Byte REDONDEO = 0;
    Long FECCIERRE = 0;
    Byte ACTIVARIVAREDUCIDO = 0;
    Dec<17, 2> MONTOMAXDCTOIVA;
    Dec<17, 2> MONTOMAXDCTOIVA2;
    CString<20> TITPRECIO1;
    CString<20> TITPRECIO2;
    CString<20> TITPRECIO3;
    Long DIASVEN = 0;
    Byte USACONTABILIDAD = 0;
    Byte CAT1 = 0;
    Byte CAT2 = 0;
    Byte CAT3 = 0;
    Byte CAT4 = 0;
    Byte CAT5 = 0;
    CString<21> NOMCAT1;
    CString<21> NOMCAT2;
    CString<21> NOMCAT3;
    CString<21> NOMCAT4;
    CString<21> NOMCAT5;
    Byte CONESPECIAL = 0;
    Dec<5, 2> PORRETIMP;
    Dec<5, 2> PORRETIMPCLI;
    // Second and third sets beside the unnumbered IDIMPUESTO and IMPPOR. ACTIMP2 and ACTIMP3 go
    // with these two; the first set has no such member, so code that treats the three alike needs
    // a special case for it.
    CString<9> IDIMPUESTO2;
    CString<9> IDIMPUESTO3;
    Dec<5, 2> IMPPOR2;
    Dec<5, 2> IMPPOR3;
    Byte ACTIMP2 = 0;
    Byte ACTIMP3 = 0;
    Byte NROAUTOSER = 0;
    Byte ACT_MSN = 0;
    Byte MSN_VENTAS_MENOS_COSTO = 0;
    Byte MSN_VENTAS_MENOS_MINIMO = 0;
    Byte MSN_CHE_MONTO_MAX = 0;
    Dec<17, 2> MSN_CHE_MONTO;
    Byte MSN_RES_VENTAS = 0;
    CString<5> PREFIJO_MOVIL1;
    CString<5> PREFIJO_MOVIL2;
    CString<11> NUMERO_MOVIL1;
    CString<11> NUMERO_MOVIL2;
    CString<33> USUARIO_SMS_EMP;
    CString<33> CLAVE_SMS_EMP;
    Byte APLICAESTADPROD = 0;
    // Kept as a whole number, like FECCIERRE, and not as text. No Rule compares it with
    // FEC_PER_FIN, so the code that sets both is responsible for their order.
    Long FEC_PER_INI = 0;
    Long FEC_PER_FIN = 0;
    Byte ACTIVARDRAVIK = 0;
    Long IDDRAVIK = 0;
    CString<101> HOSTNOTIFY;
    Long PUERTONOTIFY = 0;
    Byte FACXREGIMEN = 0;
    CString<21> NOMREGIMEN1;
    CString<21> NOMREGIMEN2;
    Byte RECONVERSION = 0;
    // Four places, where the amounts of this record have two. A factor such as 36.4215 is kept
    // whole, but a two-place decimal would have no room for its last two digits.
    Dec<15, 4> FACTORCONVERSION;
    CString<20> NOMBREMONEDA;
    Byte PRECIOVENTAD = 0;
    Byte USACAMPOSADD = 0;
    // NOMCAMPTEX runs from 01 to 06, yet the VERCAMPTEXTADD bytes below start at 02. Pair them by
    // number and not by position: the first byte, VERCAMPTEXTADD02, answers to NOMCAMPTEX02.
    CString<16> NOMCAMPTEX01;
    CString<16> NOMCAMPTEX02;
    CString<16> NOMCAMPTEX03;
    CString<16> NOMCAMPTEX04;
    CString<16> NOMCAMPTEX05;
    CString<16> NOMCAMPTEX06;
    CString<16> NOMCAMPFEC01;
    CString<16> NOMCAMPFEC02;
    CString<16> NOMCAMPNUM01;
    CString<16> NOMCAMPNUM02;
    Byte VERCAMPTEXTADD02 = 0;
    Byte VERCAMPTEXTADD03 = 0;
    Byte VERCAMPTEXTADD04 = 0;
    Byte VERCAMPTEXTADD05 = 0;
    Byte VERCAMPTEXTADD06 = 0;
    Byte VERCAMPFECADD01 = 0;
    Byte VERCAMPFECADD02 = 0;
    Byte VERCAMPNUMADD01 = 0;
    Byte VERCAMPNUMADD02 = 0;
    CString<16> NOMBRETABLAADIC;
    // The rules at the end of Def() accept 1 to 60, so the initial 0 has to be replaced in all ten
    // lengths before the record satisfies them, even for lines the company leaves unused. Each
    // length has its own rule: nine of 60 and one of 61 still break one.
    Long LNGOBS01 = 0;
    Long LNGOBS02 = 0;
    Long LNGOBS03 = 0;
    Long LNGOBS04 = 0;
    Long LNGOBS05 = 0;
    Long LNGOBS06 = 0;
    Long LNGOBS07 = 0;
    Long LNGOBS08 = 0;
    Long LNGOBS09 = 0;
    Long LNGOBS10 = 0;
    CString<2> MULTIPLICA_DIVIDE;
    CString<20> NOMDETDIR1;
    CString<20> NOMDETDIR2;
    CString<20> NOMDETDIR3;
    Byte USAOPERACIONES = 0;
    Byte OPEROBLIGA = 0;
    CString<11> MASKDECCANT;
    Byte ACTIVIDADAUTOMOTRIZ = 0;
    CString<251> LOGOEMPRESA;
    // Next numbers of the company's documents.
    Long NROINIFAC = 0;
    // The counters share the record with the settings, so a copy goes stale as soon as another
    // user takes a number. If NROINIPRE is read as 120, moves to 121 elsewhere, and the old copy
    // is then written back whole, the counter returns to 120. Code that saves settings has to
    // start from a fresh read.
    Long NROINIPRE = 0;
    Long NROINIDEV = 0;
    Long NROINIREC = 0;
    Long NROININC = 0;
    Long NROININD = 0;
    Long NROINITRA = 0;
    Long NROINIDES = 0;
    Long NROINICAR = 0;
    Long NROINIAJU = 0;
    Long NROINITRAS = 0;
    Long NROINIOTRO = 0;
    Long NROINIODC = 0;
    Long NROINISOL = 0;
    Long NROINIBANCHE = 0;
    Long NROINIBANDEP = 0;
    Long NROINIBANND = 0;
    Long NROINIBANNC = 0;
    Long NRORETIMP = 0;
    Long NRORETIMPISLR = 0;
    Long CONTADORCAJA = 0;
    Long CONTCIERREDIA = 0;
    Long NROPEDCLI = 0;
    Long NRO_NC_DEV_VENTAS = 0;
    Long NRO_ND_DEV_COMPRAS = 0;
    Long NROPAGOCXP = 0;
    // Fiscal numbering of the Dominican Republic receipt categories (final
    // consumer, taxpayer, government, special regime): prefix, next number
    // and range of invoices and of credit notes. The numbers are whole
    // numbers kept exactly; the places hold what other programs may store.
    CString<20> PREFAC_CONFIN;
    // Prefix and number are separate columns, so the number can be advanced without taking text
    // apart. Fifteen digits with two places leave thirteen for the whole part; adding 1 to 41
    // gives 42 with the places at zero.
    Dec<15, 2> NROFAC_CONFIN;
    CString<20> PRENC_CONFIN;
    Dec<15, 2> NRONC_CONFIN;
    CString<20> PREFAC_CONTRI;
    Dec<15, 2> NROFAC_CONTRI;
    CString<20> PRENC_CONTRI;
    Dec<15, 2> NRONC_CONTRI;
    // The _D and _H members form the range of the number with the same stem: NROFAC_CONFIN goes
    // with NROFAC_CONFIN_D and NROFAC_CONFIN_H. Here the _H members come before the _D ones, while
    // in GUBER and REGESP _D comes first, so assign them by name and not by order of declaration.
    Dec<15, 2> NROFAC_CONFIN_H;
    Dec<15, 2> NRONC_CONFIN_H;
    Dec<15, 2> NROFAC_CONTRI_H;
    Dec<15, 2> NRONC_CONTRI_H;
    Dec<15, 2> NROFAC_CONFIN_D;
    Dec<15, 2> NRONC_CONFIN_D;
    Dec<15, 2> NROFAC_CONTRI_D;
    Dec<15, 2> NRONC_CONTRI_D;
    CString<20> PREFAC_GUBER;
    Dec<15, 2> NROFAC_GUBER;
    Dec<15, 2> NROFAC_GUBER_D;
    Dec<15, 2> NROFAC_GUBER_H;
    CString<20> PRENC_GUBER;
    Dec<15, 2> NRONC_GUBER;
    Dec<15, 2> NRONC_GUBER_D;
    Dec<15, 2> NRONC_GUBER_H;
    CString<20> PREFAC_REGESP;
    Dec<15, 2> NROFAC_REGESP;
    Dec<15, 2> NROFAC_REGESP_D;
    Dec<15, 2> NROFAC_REGESP_H;
    CString<20> PRENC_REGESP;
    Dec<15, 2> NRONC_REGESP;
    Dec<15, 2> NRONC_REGESP_D;
    Dec<15, 2> NRONC_REGESP_H;
    Byte PVPMENOR = 0;
    // Ten texts under the same numbers as LNGOBS01 to LNGOBS10, though declared far from them. A
    // change in how many there are has to reach both groups, their Field lines and the LNGOBS
    // rules.
    CString<21> NOMOBSERV01;
    CString<21> NOMOBSERV02;
    CString<21> NOMOBSERV03;
    CString<21> NOMOBSERV04;
    CString<21> NOMOBSERV05;
    CString<21> NOMOBSERV06;
    CString<21> NOMOBSERV07;
    CString<21> NOMOBSERV08;
    CString<21> NOMOBSERV09;
    CString<21> NOMOBSERV10;
    // Line lengths of the extended description.
    Long DESAMP01 = 0;
    // Checked by LongitudDescripcionValida, so the limit is 80: a length of 75 is accepted here
    // and would be refused in LNGOBS02. As there, the starting 0 is not valid.
    Long DESAMP02 = 0;
    Long DESAMP03 = 0;
    Long DESAMP04 = 0;
    Long DESAMP05 = 0;
    Long DESAMP06 = 0;
    Long DESAMP07 = 0;
    Long DESAMP08 = 0;
    Long DESAMP09 = 0;
    Long DESAMP10 = 0;

    // Identity, automatic codes and the invoice counter of regime 2.
    CString<21> NUMFISCAL2;
    CString<21> NROESTABLECIMIENTO;
    Long CONTADORSER = 0;
    // A second series beside NROINIFAC: taking invoice 88 from here leaves NROINIFAC where it was.
    // Code that chooses a counter by regime has to write back the same one that it read.
    Long NROINIFAC2 = 0;
    Long NRO_ND_LIBRO_CXC = 0;
    Byte CONTRIFORMAL = 0;
    // Composite bar codes: which part of the product they match and where
    // the code and the quantity or price lie in them.
    CString<20> LEER_CAN_PRE_EN;
    // Position and length work as a pair, here for the code and below for the quantity or price. A
    // length of 0, the starting value, describes an empty slice, so both pairs have to be filled
    // before a composite code can be split. No Rule compares the two slices with each other.
    Byte POS_INICIAL_CODREF = 0;
    Byte LARGO_CODREF = 0;
    Byte POS_INICIAL_MEDIDA = 0;
    Byte LARGO_MEDIDA = 0;
    // The service added to invoices automatically, its warning and formula.
    CString<16> CODPRO;
    // The CODPRO before it has the same width as CODPRO in INVENTML, the unique key there, so a
    // product code fits whole. This definition declares no link between the two tables; the value
    // is a plain copy of the code.
    Byte CODPROALE = 0;
    CString<255> CODPROFOR;
    // The installation as the notification service knows it; set outside
    // the general-parameters form and sent when the program registers.
    CString<31> IDINSTALACION1;
    // A save that builds the record from the form's values alone would blank both identifiers,
    // because they are set elsewhere; carry them over from the record that was read.
    CString<31> IDINSTALACION2;

    // The text has to be the same as in the Key line of Def(), since the name is what ties this
    // constant to the definition. The compiler checks uses of the constant, but not that the two
    // strings agree.
    static inline const KeyName KEYPAR01{"KEYPAR01"};

    // Built on the first call and then shared: C++ runs the initialiser of a local static once,
    // even if several threads arrive together. It holds the layout and no record values, which is
    // why one definition serves all threads while PAR is separate in each.
    static const TableDef& Def() {
        // Each Field line joins a column name with a member pointer. The compiler checks the
        // pointer but not the text, so a misspelt column still compiles, and renaming a member
        // does not rename its column. The rules receive the record as r instead of reading PAR, so
        // they can check a record that is not the thread's buffer.
        static const TableDef def = TableDef::Of<PARAMEML>("PARAMEML", "PAR")
            .Field("NUMEMPRESA", &PARAMEML::NUMEMPRESA)
            .Field("NOMBRE", &PARAMEML::NOMBRE)
            .Field("DIRECC1", &PARAMEML::DIRECC1)
            .Field("DIRECC2", &PARAMEML::DIRECC2)
            .Field("NUMTEL", &PARAMEML::NUMTEL)
            .Field("IDFISCAL", &PARAMEML::IDFISCAL)
            .Field("NUMFISCAL", &PARAMEML::NUMFISCAL)
            .Field("IDFISCAL2", &PARAMEML::IDFISCAL2)
            .Field("MONEDA", &PARAMEML::MONEDA)
            .Field("IDIMPUESTO", &PARAMEML::IDIMPUESTO)
            .Field("IMPVENTAS", &PARAMEML::IMPVENTAS)
            .Field("IMPCOMPRAS", &PARAMEML::IMPCOMPRAS)
            .Field("IMPPOR", &PARAMEML::IMPPOR)
            .Field("FPRECIO1", &PARAMEML::FPRECIO1)
            .Field("ACTPRECIO1", &PARAMEML::ACTPRECIO1)
            .Field("FPRECIO2", &PARAMEML::FPRECIO2)
            .Field("ACTPRECIO2", &PARAMEML::ACTPRECIO2)
            .Field("FPRECIO3", &PARAMEML::FPRECIO3)
            .Field("ACTPRECIO3", &PARAMEML::ACTPRECIO3)
            .Field("CODPROAU", &PARAMEML::CODPROAU)
            .Field("REDONDEO", &PARAMEML::REDONDEO)
            .Field("FECCIERRE", &PARAMEML::FECCIERRE)
            .Field("ACTIVARIVAREDUCIDO", &PARAMEML::ACTIVARIVAREDUCIDO)
            .Field("MONTOMAXDCTOIVA", &PARAMEML::MONTOMAXDCTOIVA)
            .Field("MONTOMAXDCTOIVA2", &PARAMEML::MONTOMAXDCTOIVA2)
            .Field("TITPRECIO1", &PARAMEML::TITPRECIO1)
            .Field("TITPRECIO2", &PARAMEML::TITPRECIO2)
            .Field("TITPRECIO3", &PARAMEML::TITPRECIO3)
            .Field("DIASVEN", &PARAMEML::DIASVEN)
            .Field("USACONTABILIDAD", &PARAMEML::USACONTABILIDAD)
            .Field("CAT1", &PARAMEML::CAT1)
            .Field("CAT2", &PARAMEML::CAT2)
            .Field("CAT3", &PARAMEML::CAT3)
            .Field("CAT4", &PARAMEML::CAT4)
            .Field("CAT5", &PARAMEML::CAT5)
            .Field("NOMCAT1", &PARAMEML::NOMCAT1)
            .Field("NOMCAT2", &PARAMEML::NOMCAT2)
            .Field("NOMCAT3", &PARAMEML::NOMCAT3)
            .Field("NOMCAT4", &PARAMEML::NOMCAT4)
            .Field("NOMCAT5", &PARAMEML::NOMCAT5)
            .Field("CONESPECIAL", &PARAMEML::CONESPECIAL)
            .Field("PORRETIMP", &PARAMEML::PORRETIMP)
            .Field("PORRETIMPCLI", &PARAMEML::PORRETIMPCLI)
            .Field("IDIMPUESTO2", &PARAMEML::IDIMPUESTO2)
            .Field("IDIMPUESTO3", &PARAMEML::IDIMPUESTO3)
            .Field("IMPPOR2", &PARAMEML::IMPPOR2)
            .Field("IMPPOR3", &PARAMEML::IMPPOR3)
            .Field("ACTIMP2", &PARAMEML::ACTIMP2)
            .Field("ACTIMP3", &PARAMEML::ACTIMP3)
            .Field("NROAUTOSER", &PARAMEML::NROAUTOSER)
            .Field("ACT_MSN", &PARAMEML::ACT_MSN)
            .Field("MSN_VENTAS_MENOS_COSTO", &PARAMEML::MSN_VENTAS_MENOS_COSTO)
            .Field("MSN_VENTAS_MENOS_MINIMO", &PARAMEML::MSN_VENTAS_MENOS_MINIMO)
            .Field("MSN_CHE_MONTO_MAX", &PARAMEML::MSN_CHE_MONTO_MAX)
            .Field("MSN_CHE_MONTO", &PARAMEML::MSN_CHE_MONTO)
            .Field("MSN_RES_VENTAS", &PARAMEML::MSN_RES_VENTAS)
            .Field("PREFIJO_MOVIL1", &PARAMEML::PREFIJO_MOVIL1)
            .Field("PREFIJO_MOVIL2", &PARAMEML::PREFIJO_MOVIL2)
            .Field("NUMERO_MOVIL1", &PARAMEML::NUMERO_MOVIL1)
            .Field("NUMERO_MOVIL2", &PARAMEML::NUMERO_MOVIL2)
            .Field("USUARIO_SMS_EMP", &PARAMEML::USUARIO_SMS_EMP)
            .Field("CLAVE_SMS_EMP", &PARAMEML::CLAVE_SMS_EMP)
            .Field("APLICAESTADPROD", &PARAMEML::APLICAESTADPROD)
            .Field("FEC_PER_INI", &PARAMEML::FEC_PER_INI)
            .Field("FEC_PER_FIN", &PARAMEML::FEC_PER_FIN)
            .Field("ACTIVARDRAVIK", &PARAMEML::ACTIVARDRAVIK)
            .Field("IDDRAVIK", &PARAMEML::IDDRAVIK)
            .Field("HOSTNOTIFY", &PARAMEML::HOSTNOTIFY)
            .Field("PUERTONOTIFY", &PARAMEML::PUERTONOTIFY)
            .Field("FACXREGIMEN", &PARAMEML::FACXREGIMEN)
            .Field("NOMREGIMEN1", &PARAMEML::NOMREGIMEN1)
            .Field("NOMREGIMEN2", &PARAMEML::NOMREGIMEN2)
            .Field("RECONVERSION", &PARAMEML::RECONVERSION)
            .Field("FACTORCONVERSION", &PARAMEML::FACTORCONVERSION)
            .Field("NOMBREMONEDA", &PARAMEML::NOMBREMONEDA)
            .Field("PRECIOVENTAD", &PARAMEML::PRECIOVENTAD)
            .Field("USACAMPOSADD", &PARAMEML::USACAMPOSADD)
            .Field("NOMCAMPTEX01", &PARAMEML::NOMCAMPTEX01)
            .Field("NOMCAMPTEX02", &PARAMEML::NOMCAMPTEX02)
            .Field("NOMCAMPTEX03", &PARAMEML::NOMCAMPTEX03)
            .Field("NOMCAMPTEX04", &PARAMEML::NOMCAMPTEX04)
            .Field("NOMCAMPTEX05", &PARAMEML::NOMCAMPTEX05)
            .Field("NOMCAMPTEX06", &PARAMEML::NOMCAMPTEX06)
            .Field("NOMCAMPFEC01", &PARAMEML::NOMCAMPFEC01)
            .Field("NOMCAMPFEC02", &PARAMEML::NOMCAMPFEC02)
            .Field("NOMCAMPNUM01", &PARAMEML::NOMCAMPNUM01)
            .Field("NOMCAMPNUM02", &PARAMEML::NOMCAMPNUM02)
            .Field("VERCAMPTEXTADD02", &PARAMEML::VERCAMPTEXTADD02)
            .Field("VERCAMPTEXTADD03", &PARAMEML::VERCAMPTEXTADD03)
            .Field("VERCAMPTEXTADD04", &PARAMEML::VERCAMPTEXTADD04)
            .Field("VERCAMPTEXTADD05", &PARAMEML::VERCAMPTEXTADD05)
            .Field("VERCAMPTEXTADD06", &PARAMEML::VERCAMPTEXTADD06)
            .Field("VERCAMPFECADD01", &PARAMEML::VERCAMPFECADD01)
            .Field("VERCAMPFECADD02", &PARAMEML::VERCAMPFECADD02)
            .Field("VERCAMPNUMADD01", &PARAMEML::VERCAMPNUMADD01)
            .Field("VERCAMPNUMADD02", &PARAMEML::VERCAMPNUMADD02)
            .Field("NOMBRETABLAADIC", &PARAMEML::NOMBRETABLAADIC)
            .Field("LNGOBS01", &PARAMEML::LNGOBS01)
            .Field("LNGOBS02", &PARAMEML::LNGOBS02)
            .Field("LNGOBS03", &PARAMEML::LNGOBS03)
            .Field("LNGOBS04", &PARAMEML::LNGOBS04)
            .Field("LNGOBS05", &PARAMEML::LNGOBS05)
            .Field("LNGOBS06", &PARAMEML::LNGOBS06)
            .Field("LNGOBS07", &PARAMEML::LNGOBS07)
            .Field("LNGOBS08", &PARAMEML::LNGOBS08)
            .Field("LNGOBS09", &PARAMEML::LNGOBS09)
            .Field("LNGOBS10", &PARAMEML::LNGOBS10)
            .Field("MULTIPLICA_DIVIDE", &PARAMEML::MULTIPLICA_DIVIDE)
            .Field("NOMDETDIR1", &PARAMEML::NOMDETDIR1)
            .Field("NOMDETDIR2", &PARAMEML::NOMDETDIR2)
            .Field("NOMDETDIR3", &PARAMEML::NOMDETDIR3)
            .Field("USAOPERACIONES", &PARAMEML::USAOPERACIONES)
            .Field("OPEROBLIGA", &PARAMEML::OPEROBLIGA)
            .Field("MASKDECCANT", &PARAMEML::MASKDECCANT)
            .Field("ACTIVIDADAUTOMOTRIZ", &PARAMEML::ACTIVIDADAUTOMOTRIZ)
            .Field("LOGOEMPRESA", &PARAMEML::LOGOEMPRESA)
            .Field("NROINIFAC", &PARAMEML::NROINIFAC)
            .Field("NROINIPRE", &PARAMEML::NROINIPRE)
            .Field("NROINIDEV", &PARAMEML::NROINIDEV)
            .Field("NROINIREC", &PARAMEML::NROINIREC)
            .Field("NROININC", &PARAMEML::NROININC)
            .Field("NROININD", &PARAMEML::NROININD)
            .Field("NROINITRA", &PARAMEML::NROINITRA)
            .Field("NROINIDES", &PARAMEML::NROINIDES)
            .Field("NROINICAR", &PARAMEML::NROINICAR)
            .Field("NROINIAJU", &PARAMEML::NROINIAJU)
            .Field("NROINITRAS", &PARAMEML::NROINITRAS)
            .Field("NROINIOTRO", &PARAMEML::NROINIOTRO)
            .Field("NROINIODC", &PARAMEML::NROINIODC)
            .Field("NROINISOL", &PARAMEML::NROINISOL)
            .Field("NROINIBANCHE", &PARAMEML::NROINIBANCHE)
            .Field("NROINIBANDEP", &PARAMEML::NROINIBANDEP)
            .Field("NROINIBANND", &PARAMEML::NROINIBANND)
            .Field("NROINIBANNC", &PARAMEML::NROINIBANNC)
            .Field("NRORETIMP", &PARAMEML::NRORETIMP)
            .Field("NRORETIMPISLR", &PARAMEML::NRORETIMPISLR)
            .Field("CONTADORCAJA", &PARAMEML::CONTADORCAJA)
            .Field("CONTCIERREDIA", &PARAMEML::CONTCIERREDIA)
            .Field("NROPEDCLI", &PARAMEML::NROPEDCLI)
            .Field("NRO_NC_DEV_VENTAS", &PARAMEML::NRO_NC_DEV_VENTAS)
            .Field("NRO_ND_DEV_COMPRAS", &PARAMEML::NRO_ND_DEV_COMPRAS)
            .Field("NROPAGOCXP", &PARAMEML::NROPAGOCXP)
            .Field("PREFAC_CONFIN", &PARAMEML::PREFAC_CONFIN)
            .Field("NROFAC_CONFIN", &PARAMEML::NROFAC_CONFIN)
            .Field("PRENC_CONFIN", &PARAMEML::PRENC_CONFIN)
            .Field("NRONC_CONFIN", &PARAMEML::NRONC_CONFIN)
            .Field("PREFAC_CONTRI", &PARAMEML::PREFAC_CONTRI)
            .Field("NROFAC_CONTRI", &PARAMEML::NROFAC_CONTRI)
            .Field("PRENC_CONTRI", &PARAMEML::PRENC_CONTRI)
            .Field("NRONC_CONTRI", &PARAMEML::NRONC_CONTRI)
            .Field("NROFAC_CONFIN_H", &PARAMEML::NROFAC_CONFIN_H)
            .Field("NRONC_CONFIN_H", &PARAMEML::NRONC_CONFIN_H)
            .Field("NROFAC_CONTRI_H", &PARAMEML::NROFAC_CONTRI_H)
            .Field("NRONC_CONTRI_H", &PARAMEML::NRONC_CONTRI_H)
            .Field("NROFAC_CONFIN_D", &PARAMEML::NROFAC_CONFIN_D)
            .Field("NRONC_CONFIN_D", &PARAMEML::NRONC_CONFIN_D)
            .Field("NROFAC_CONTRI_D", &PARAMEML::NROFAC_CONTRI_D)
            .Field("NRONC_CONTRI_D", &PARAMEML::NRONC_CONTRI_D)
            .Field("PREFAC_GUBER", &PARAMEML::PREFAC_GUBER)
            .Field("NROFAC_GUBER", &PARAMEML::NROFAC_GUBER)
            .Field("NROFAC_GUBER_D", &PARAMEML::NROFAC_GUBER_D)
            .Field("NROFAC_GUBER_H", &PARAMEML::NROFAC_GUBER_H)
            .Field("PRENC_GUBER", &PARAMEML::PRENC_GUBER)
            .Field("NRONC_GUBER", &PARAMEML::NRONC_GUBER)
            .Field("NRONC_GUBER_D", &PARAMEML::NRONC_GUBER_D)
            .Field("NRONC_GUBER_H", &PARAMEML::NRONC_GUBER_H)
            .Field("PREFAC_REGESP", &PARAMEML::PREFAC_REGESP)
            .Field("NROFAC_REGESP", &PARAMEML::NROFAC_REGESP)
            .Field("NROFAC_REGESP_D", &PARAMEML::NROFAC_REGESP_D)
            .Field("NROFAC_REGESP_H", &PARAMEML::NROFAC_REGESP_H)
            .Field("PRENC_REGESP", &PARAMEML::PRENC_REGESP)
            .Field("NRONC_REGESP", &PARAMEML::NRONC_REGESP)
            .Field("NRONC_REGESP_D", &PARAMEML::NRONC_REGESP_D)
            .Field("NRONC_REGESP_H", &PARAMEML::NRONC_REGESP_H)
            .Field("PVPMENOR", &PARAMEML::PVPMENOR)
            .Field("NOMOBSERV01", &PARAMEML::NOMOBSERV01)
            .Field("NOMOBSERV02", &PARAMEML::NOMOBSERV02)
            .Field("NOMOBSERV03", &PARAMEML::NOMOBSERV03)
            .Field("NOMOBSERV04", &PARAMEML::NOMOBSERV04)
            .Field("NOMOBSERV05", &PARAMEML::NOMOBSERV05)
            .Field("NOMOBSERV06", &PARAMEML::NOMOBSERV06)
            .Field("NOMOBSERV07", &PARAMEML::NOMOBSERV07)
            .Field("NOMOBSERV08", &PARAMEML::NOMOBSERV08)
            .Field("NOMOBSERV09", &PARAMEML::NOMOBSERV09)
            .Field("NOMOBSERV10", &PARAMEML::NOMOBSERV10)
            .Field("DESAMP01", &PARAMEML::DESAMP01)
            .Field("DESAMP02", &PARAMEML::DESAMP02)
            .Field("DESAMP03", &PARAMEML::DESAMP03)
            .Field("DESAMP04", &PARAMEML::DESAMP04)
            .Field("DESAMP05", &PARAMEML::DESAMP05)
            .Field("DESAMP06", &PARAMEML::DESAMP06)
            .Field("DESAMP07", &PARAMEML::DESAMP07)
            .Field("DESAMP08", &PARAMEML::DESAMP08)
            .Field("DESAMP09", &PARAMEML::DESAMP09)
            .Field("DESAMP10", &PARAMEML::DESAMP10)
            .Field("NUMFISCAL2", &PARAMEML::NUMFISCAL2)
            .Field("NROESTABLECIMIENTO", &PARAMEML::NROESTABLECIMIENTO)
            .Field("CONTADORSER", &PARAMEML::CONTADORSER)
            .Field("NROINIFAC2", &PARAMEML::NROINIFAC2)
            .Field("NRO_ND_LIBRO_CXC", &PARAMEML::NRO_ND_LIBRO_CXC)
            .Field("CONTRIFORMAL", &PARAMEML::CONTRIFORMAL)
            .Field("LEER_CAN_PRE_EN", &PARAMEML::LEER_CAN_PRE_EN)
            .Field("POS_INICIAL_CODREF", &PARAMEML::POS_INICIAL_CODREF)
            .Field("LARGO_CODREF", &PARAMEML::LARGO_CODREF)
            .Field("POS_INICIAL_MEDIDA", &PARAMEML::POS_INICIAL_MEDIDA)
            .Field("LARGO_MEDIDA", &PARAMEML::LARGO_MEDIDA)
            .Field("CODPRO", &PARAMEML::CODPRO)
            .Field("CODPROALE", &PARAMEML::CODPROALE)
            .Field("CODPROFOR", &PARAMEML::CODPROFOR)
            .Field("IDINSTALACION1", &PARAMEML::IDINSTALACION1)
            .Field("IDINSTALACION2", &PARAMEML::IDINSTALACION2)
            // Observation lines hold 1 to 60 characters, the lines of a
            // product's extra description 1 to 80.
            .Rule("LNGOBS01", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS01); })
            .Rule("LNGOBS02", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS02); })
            .Rule("LNGOBS03", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS03); })
            .Rule("LNGOBS04", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS04); })
            .Rule("LNGOBS05", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS05); })
            .Rule("LNGOBS06", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS06); })
            .Rule("LNGOBS07", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS07); })
            .Rule("LNGOBS08", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS08); })
            .Rule("LNGOBS09", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS09); })
            .Rule("LNGOBS10", [](const PARAMEML& r) { return LongitudObservacionValida(r.LNGOBS10); })
            .Rule("DESAMP01", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP01); })
            .Rule("DESAMP02", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP02); })
            .Rule("DESAMP03", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP03); })
            .Rule("DESAMP04", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP04); })
            .Rule("DESAMP05", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP05); })
            .Rule("DESAMP06", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP06); })
            .Rule("DESAMP07", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP07); })
            .Rule("DESAMP08", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP08); })
            .Rule("DESAMP09", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP09); })
            .Rule("DESAMP10", [](const PARAMEML& r) { return LongitudDescripcionValida(r.DESAMP10); })
            .Key("KEYPAR01", {"NUMEMPRESA"}, KeyKind::Unique);
        return def;
    }
    // Only declared here, because its body needs PAR, and PAR cannot be defined before the struct
    // is complete.
    static PARAMEML& Buffer();
};

// The inline keyword allows this definition in a header that many files include; thread_local then
// gives each thread its own copy. A worker started after the main thread has loaded the company
// still sees NUMEMPRESA 0 and must read record 1 itself. A setting changed in one thread's PAR
// does not show in another's.
inline thread_local PARAMEML PAR;
// Lets generic code reach the buffer through the type, without knowing the name PAR. The object
// belongs to the calling thread and ends with it, so the reference must not be kept by a thread
// that may outlive this one.
inline PARAMEML& PARAMEML::Buffer() { return PAR; }
