/*
 * Holds one user's row as a plain struct, together with the description that ties its members to
 * table columns. The members carry the values, and Def() pairs each column name with its member
 * and adds the keys and a range check on the report zoom. Code reaches the current record through
 * SEC or Buffer(), which are the same thread-local object. ASECUSUML reuses the members and the
 * description but has its own buffer, ASEC, so two users can be held at once on one thread. A new
 * column needs both a member and a Field() entry, or the dictionary does not know it.
 */
#pragma once
// SECUSUML (prefix SEC): the suite's users, shared with the portal and the
// other programs. Fields in the order of the shared record layout; the number
// after each field is its byte offset in that layout. Bytes of the layout that
// no field here covers belong to other programs: as columns they are unknown
// to this dictionary and survive every write.
#include "common/data/TableDef.h"

// The offsets beside the members describe the shared layout, not the position of the member in
// this struct. Nothing here reserves the bytes that the layout skips, so positions drift apart
// from the first gap on: ACTESPERA is at 171 in the layout although it directly follows the
// one-byte VALDIASVENC at 169. Data must therefore go through the names in Def(), not through a
// raw copy of the struct over a layout record.
struct SECUSUML {
    using Record = SECUSUML;

    // Identifies the user: it is the whole of the unique key KEYSEC01, so two rows cannot share a
    // code. CODUSER has the same declared size, 11, in SECUSUNOTIFY and SECUSUDNOTIFY. A change of
    // size here would put it out of step with them and would move the offsets that follow.
    CString<11> CODUSER;   // 0
    CString<61> DESCRIP;   // 11
    CString<11> CLAVE;   // 72
    // The users right, and the only column of KEYSEC03. The count of its holders depends on that
    // key to keep its locks narrow, so renaming this column means changing both its Field() entry
    // and the key's column list.
    Byte ACCEUSU = 0;   // 83
    Byte ACCECON = 0;   // 84
    Byte ACCEFOR = 0;   // 85
    Byte ACCECIE = 0;   // 86
    Byte ACCGAVETA = 0;   // 87
    Byte SOLOFAC = 0;   // 88
    Byte ACCARC = 0;   // 89
    Byte ACCFAC = 0;   // 90
    Byte ACCCXC = 0;   // 91
    Byte ACCCOM = 0;   // 92
    Byte ACCCXP = 0;   // 93
    Byte ACCBAN = 0;   // 94
    Byte ACCAJU = 0;   // 95
    Byte ACTCLIENTE = 0;   // 96
    // Shows how the offsets are derived: the declared size of a string is the number of bytes it
    // takes, so 97 + 26 = 123, which is where CREACLIENTE starts. The size is also that of
    // PROCLIML::CODIGO.
    CString<26> VALCLIENTE;   // 97
    Byte CREACLIENTE = 0;   // 123
    Byte VERESTA = 0;   // 124
    Byte VERPRODUCTO = 0;   // 125
    Byte REIMPRIMEULT = 0;   // 126
    Byte ACTVENDEDOR = 0;   // 127
    // Takes bytes 128 to 143, since 128 + 16 = 144. Its declared size matches PROCLIML::VENDEDOR.
    CString<16> VALVENDEDOR;   // 128
    Byte ACTDEPOSITO = 0;   // 144
    CString<16> VALDEPOSITO;   // 145
    Byte ACTPRECIO = 0;   // 161
    Byte VALPRECIO = 0;   // 162
    Byte ACTDESCTOPAR = 0;   // 163
    Byte ACTAMPLIAR = 0;   // 164
    Byte ACTEXISTENCIAS = 0;   // 165
    Byte ACTDESCTOGLOBAL = 0;   // 166
    Byte ACTCREDITO = 0;   // 167
    Byte ACTEXTRA1 = 0;   // 168
    Byte VALDIASVENC = 0;   // 169
    // Byte 170 is covered by no field here, which is why the offset goes from 169 to 171. Counting
    // on from the previous member would give a wrong position for everything after it.
    Byte ACTESPERA = 0;   // 171
    Byte ACTEXTRA2 = 0;   // 172
    Byte ACTFACEXI = 0;   // 173
    Byte ACTFACCXC = 0;   // 174
    Byte ACTNDCXC = 0;   // 175
    Byte ACTNCCXC = 0;   // 176
    Byte ACTADECXC = 0;   // 177
    Byte ACTPAGCXC = 0;   // 178
    Byte ACTGIRCXC = 0;   // 179
    Byte ACTIMPCXC = 0;   // 180
    Byte ACTFACCXP = 0;   // 181
    Byte ACTNDCXP = 0;   // 182
    Byte ACTNCCXP = 0;   // 183
    Byte ACTADECXP = 0;   // 184
    Byte ACTPAGCXP = 0;   // 185
    Byte ACTGIRCXP = 0;   // 186
    Byte ACTIMPCXP = 0;   // 187
    Byte ACTEXTRA3 = 0;   // 188
    Byte ACTDEVVENTAS = 0;   // 189
    Byte ACTDEVCOMPRAS = 0;   // 190
    Byte ACCREPORTES = 0;   // 191
    CString<9> CLAVEANT;   // 192
    Byte VENCE = 0;   // 201
    Byte DIASVENCE = 0;   // 202
    Byte PRORROGAS = 0;   // 203
    // A Long takes four bytes in the shared layout: 204 + 4 = 208, the offset of ACTIMPFAC.
    Long FECHACLAVE = 0;   // 204
    Byte ACTIMPFAC = 0;   // 208
    Byte MODIFPRECIOS = 0;   // 209
    Byte MODIFCOSTOS = 0;   // 210
    Byte MODIFEXIS = 0;   // 211
    Byte PRECIONE = 0;   // 212
    Byte GIRFAC = 0;   // 213
    Byte ACCTWIND = 0;   // 214
    CString<61> ACCPRE;   // 215
    CString<61> ACCRES;   // 276
    Byte DEVVENSINFAC = 0;   // 337
    Byte DEVVENMAS = 0;   // 338
    Byte DEVCOMSINFAC = 0;   // 339
    Byte DEVCOMMAS = 0;   // 340
    Byte ACCCONSULTAS = 0;   // 341
    Byte ACCCONSOLIDAR = 0;   // 342
    Byte MUESTRATIPS = 0;   // 343
    Byte ADVEXISTENCIAS = 0;   // 344
    Byte MUESTRARESUMEN = 0;   // 345
    Byte VERPRECIOSCONIVA = 0;   // 346
    Byte CAMBIARPRECIO = 0;   // 347
    Byte CAMBIARDEPOSITO = 0;   // 348
    Byte MAXMIN = 0;   // 349
    Byte DETALLEINFO = 0;   // 350
    Byte ACTDEPOSITOCOM = 0;   // 351
    CString<16> VALDEPOSITOCOM;   // 352
    Byte AGREGARBAN = 0;   // 368
    Byte MODIFICARBAN = 0;   // 369
    Byte ELIMINARBAN = 0;   // 370
    Byte ANULARBAN = 0;   // 371
    Byte PREGUNTARTOTAL = 0;   // 372
    Byte BUSQUEDAS = 0;   // 373
    CString<16> VALCOBRADOR;   // 374
    Byte ACCCAJA = 0;   // 390
    Byte ELIMINACAJA = 0;   // 391
    Byte GENERADEP = 0;   // 392
    Byte FACPRE = 0;   // 393
    Byte FACPED = 0;   // 394
    Byte FACESP = 0;   // 395
    Byte FACNE = 0;   // 396
    Byte FACFAC = 0;   // 397
    Byte FACINFO = 0;   // 398
    Byte FACADD = 0;   // 399
    Byte FACPUT = 0;   // 400
    Byte FACDEL = 0;   // 401
    Byte PRODEL = 0;   // 402
    Byte ACTIVARTELEFONOS = 0;   // 403
    Byte ACCEXTRA1 = 0;   // 404
    Byte ACCEXTRA2 = 0;   // 405
    Byte ACCEXTRA3 = 0;   // 406
    Byte ACCEXTRA4 = 0;   // 407
    Byte ACCEXTRA5 = 0;   // 408
    Byte ACCEXTRA6 = 0;   // 409
    Byte ACCEXTRA7 = 0;   // 410
    // Byte 411 before this field, and bytes 414 to 416 after SERHISTORIAS, have no member here. By
    // the rule at the top of the file they belong to other programs, so a new field must not be
    // placed there just because the space looks free.
    Byte SERCITAS = 0;   // 412
    Byte SERHISTORIAS = 0;   // 413
    Byte CARGACLIRAP = 0;   // 417
    Byte PVPCARGACLIRAP = 0;   // 418
    Byte ACTUALIZACAJA = 0;   // 419
    Byte OBSERVACIONFAC = 0;   // 420
    Byte MODIFICAVCTOCXC = 0;   // 421
    Byte MODIFICAVCTOCXP = 0;   // 422
    CString<20> VALNIVEL1;   // 423
    CString<20> VALNIVEL2;   // 443
    CString<20> VALNIVEL3;   // 463
    Byte CANMAXITEM = 0;   // 483
    // A Dec<5, 2> takes three bytes in the layout: 484 + 3 = 487 for the next field, and 487 + 3 =
    // 490 for MODIFDESCXC. That agrees with five digits and a sign packed two to a byte, (5 + 1) /
    // 2 = 3. Changing the precision can therefore change the width and shift what follows.
    Dec<5, 2> PORMAXDESPAR;   // 484
    Dec<5, 2> PORMAXDESGLO;   // 487
    Byte MODIFDESCXC = 0;   // 490
    Byte MODIFDESCXP = 0;   // 491
    Byte INDICARVENDEDOR = 0;   // 492
    Byte ACTMOVCAJA = 0;   // 493
    Byte ACTMOVCAJAFAC = 0;   // 494
    Byte VENTAMENOS = 0;   // 495
    Byte VENPORDET = 0;   // 496
    Byte TRANINVTRASLADOS = 0;   // 497
    Byte TRANINVCAR = 0;   // 498
    Byte TRANINVDES = 0;   // 499
    Byte TRANINVCAMBIOPVP = 0;   // 500
    Byte TRANINVIMPCARDES = 0;   // 501
    Byte FACPRESUPUESTO = 0;   // 502
    Byte FACPEDIDOSCLIENTE = 0;   // 503
    Byte FACNECLI = 0;   // 504
    Byte FACFACTURACION = 0;   // 505
    Byte FACREIMPFAC = 0;   // 506
    Byte FACREIMPNE = 0;   // 507
    Byte ACTPVPIVA = 0;   // 508
    Byte VENTAMENOSPVP = 0;   // 509
    Byte ACCIONPRESUPUESTO = 0;   // 510
    Byte MODIFFEC = 0;   // 511
    Byte VERCOSTOINFOVENT = 0;   // 512
    Byte VERCIERREDIARIO = 0;   // 513
    Byte CAMBIAFECCIERRED = 0;   // 514
    // Bytes 515 and 517, on either side of this field, are not covered by any member, so the
    // offsets run 514, 516, 518.
    Byte USALECTORACODIGO = 0;   // 516
    Byte ESTADISENINFOPROD = 0;   // 518
    // Takes five bytes, 519 to 523, the same declared size as PROCLIML::ZONA.
    CString<5> CLIRAPCODZONA;   // 519
    Byte CLIRAPPERCREDIT = 0;   // 524
    // Fifteen digits take eight bytes in the layout, by the same arithmetic as the five-digit
    // fields: (15 + 1) / 2 = 8, and 525 + 8 = 533.
    Dec<15, 2> CLIRAPMTOCREDI;   // 525
    // Starts at 533, which is not a multiple of four. A compiler normally aligns a four-byte
    // integer, so this is another place where the struct in memory can differ from the shared
    // layout.
    Long CLIRAPDIASCRED = 0;   // 533
    CString<26> CLIRAPTIPOCLIENT;   // 537
    Byte USALECTORACODIGOCOMP = 0;   // 563
    Byte ESTADISENINFOPRODCOMP = 0;   // 564
    Byte USAFINANCIAMCXP = 0;   // 565
    Byte ADVERTIRVENTAFACVENCIDAS = 0;   // 566
    Byte PERMITEFACCONVENCIDAS = 0;   // 567
    Byte USAOBSERVACOMPRAS = 0;   // 568
    // Def() attaches a rule that accepts 0 to 400, both ends included: 0, 75 and 400 pass, while
    // -1 and 401 fail. The rule only answers yes or no and does not clamp the value, so code that
    // sets the zoom has to bring it into range itself. Zero must stay acceptable, because it is
    // also the default of a new record.
    Long ZOMMRPTDEFAULT = 0;   // 569
    Byte ALLPVP = 0;   // 573
    Byte ACC_DEV_NE_VEN = 0;   // 574
    Byte ACC_SOL_PRE_COM = 0;   // 575
    Byte ACC_ODC_COM = 0;   // 576
    Byte ACC_NE_COM = 0;   // 577
    Byte ACC_COM = 0;   // 578
    // Byte 579, just before this field, has no member here, so the offset goes from 578 to 580.
    Byte ACC_DEV_NE_COM = 0;   // 580
    Byte ACC_IMP_COM = 0;   // 581
    Byte ACC_IMP_NE_COM = 0;   // 582
    Byte ACC_IMP_ETIQ_COM = 0;   // 583
    Byte ACC_TOTALCORTO_FAC = 0;   // 584
    Byte ACC_SMS = 0;   // 585
    CString<33> USUARIO_SMS;   // 586
    CString<33> CLAVE_SMS;   // 619
    Byte RAP_COMPRAS = 0;   // 652
    Byte RAP_VENTAS = 0;   // 653
    Byte AJU_VENTAS = 0;   // 654
    Byte ACCQORORU = 0;   // 655
    Byte ACCNOMORU = 0;   // 656
    CString<20> NOMBRECAMPOSINO;   // 657
    CString<20> NOMBRECAMPO1;   // 677
    CString<20> NOMBRECAMPO2;   // 697
    Byte FACTIPPOS = 0;   // 717
    Byte PERSONALES_SMS = 0;   // 718
    Byte ACTPVPIVACOM = 0;   // 719
    Byte ACTPOS800600 = 0;   // 720
    CString<20> PERFIL;   // 721
    // PERFIL ends at byte 740 (721 + 20 = 741), so the 43 bytes from 741 to 783 lie between the
    // two fields without a member. The column is declared in Def() under this name only.
    // TIPOPERFIL() is a C++ accessor and adds no column.
    Byte NIVELPERFIL = 0;   // 784; the portal calls it TIPOPERFIL
    Byte ACCCONTAB = 0;   // 785
    Byte CANAUTOMAT = 0;   // 786
    // The widest stretch without members comes before this field: bytes 787 to 872, 86 in all. A
    // field added there would bring a column that belongs to another program into this dictionary,
    // and it would no longer be among the unknown columns that writes leave alone.
    Byte DSCTOIVA = 0;   // 873
    Byte ACCBANCOS = 0;   // 874
    Byte ACCPROVEEDORES = 0;   // 875
    Byte ACCCLIENTES = 0;   // 876
    Byte ACCPRODUCTOS = 0;   // 877
    Byte ACTIVARCOMORT1 = 0;   // 878
    // The last byte described here is 879. The shared layout may go on beyond it, so 880 is not to
    // be taken as the record's length.
    Byte ACTIVARCOMORT2 = 0;   // 879

    // The portal's name of the profile type.
    Byte& TIPOPERFIL() { return NIVELPERFIL; }
    // Both overloads use NIVELPERFIL, so there is one value under two names and nothing to keep in
    // step. The non-const one returns a reference, so r.TIPOPERFIL() = 2 stores 2 in NIVELPERFIL.
    // This one serves const records and returns a copy, which cannot be used to change the record.
    Byte TIPOPERFIL() const { return NIVELPERFIL; }

    // The text repeats the key name given in Def(), and the compiler does not compare the two. A
    // rename has to be made in both places.
    static inline const KeyName KEYSEC01{"KEYSEC01"};   // CODUSER, unique
    // This key is declared with KeyKind::Duplicates, so two users may have the same DESCRIP. Code
    // that searches by it must expect several rows and use CODUSER to tell them apart.
    static inline const KeyName KEYSEC02{"KEYSEC02"};   // DESCRIP

    // Returns a reference to one shared description that lives until the program ends, so callers
    // need not copy or free it. ASECUSUML inherits this method and so gets the very same object,
    // which is what makes it a second handle on one table rather than a second table.
    static const TableDef& Def() {
        // A function-local static is initialised on the first call, and C++ makes other threads
        // wait until that is done, so no thread sees a half-built description. The column names in
        // the keys and the rule are plain strings that must match the names given to Field(). A
        // misspelling there still compiles.
        static const TableDef def = TableDef::Of<SECUSUML>("SECUSUML", "SEC")
        .Field("CODUSER", &SECUSUML::CODUSER)
        .Field("DESCRIP", &SECUSUML::DESCRIP)
        .Field("CLAVE", &SECUSUML::CLAVE)
        .Field("ACCEUSU", &SECUSUML::ACCEUSU)
        .Field("ACCECON", &SECUSUML::ACCECON)
        .Field("ACCEFOR", &SECUSUML::ACCEFOR)
        .Field("ACCECIE", &SECUSUML::ACCECIE)
        .Field("ACCGAVETA", &SECUSUML::ACCGAVETA)
        .Field("SOLOFAC", &SECUSUML::SOLOFAC)
        .Field("ACCARC", &SECUSUML::ACCARC)
        .Field("ACCFAC", &SECUSUML::ACCFAC)
        .Field("ACCCXC", &SECUSUML::ACCCXC)
        .Field("ACCCOM", &SECUSUML::ACCCOM)
        .Field("ACCCXP", &SECUSUML::ACCCXP)
        .Field("ACCBAN", &SECUSUML::ACCBAN)
        .Field("ACCAJU", &SECUSUML::ACCAJU)
        .Field("ACTCLIENTE", &SECUSUML::ACTCLIENTE)
        .Field("VALCLIENTE", &SECUSUML::VALCLIENTE)
        .Field("CREACLIENTE", &SECUSUML::CREACLIENTE)
        .Field("VERESTA", &SECUSUML::VERESTA)
        .Field("VERPRODUCTO", &SECUSUML::VERPRODUCTO)
        .Field("REIMPRIMEULT", &SECUSUML::REIMPRIMEULT)
        .Field("ACTVENDEDOR", &SECUSUML::ACTVENDEDOR)
        .Field("VALVENDEDOR", &SECUSUML::VALVENDEDOR)
        .Field("ACTDEPOSITO", &SECUSUML::ACTDEPOSITO)
        .Field("VALDEPOSITO", &SECUSUML::VALDEPOSITO)
        .Field("ACTPRECIO", &SECUSUML::ACTPRECIO)
        .Field("VALPRECIO", &SECUSUML::VALPRECIO)
        .Field("ACTDESCTOPAR", &SECUSUML::ACTDESCTOPAR)
        .Field("ACTAMPLIAR", &SECUSUML::ACTAMPLIAR)
        .Field("ACTEXISTENCIAS", &SECUSUML::ACTEXISTENCIAS)
        .Field("ACTDESCTOGLOBAL", &SECUSUML::ACTDESCTOGLOBAL)
        .Field("ACTCREDITO", &SECUSUML::ACTCREDITO)
        .Field("ACTEXTRA1", &SECUSUML::ACTEXTRA1)
        .Field("VALDIASVENC", &SECUSUML::VALDIASVENC)
        .Field("ACTESPERA", &SECUSUML::ACTESPERA)
        .Field("ACTEXTRA2", &SECUSUML::ACTEXTRA2)
        .Field("ACTFACEXI", &SECUSUML::ACTFACEXI)
        .Field("ACTFACCXC", &SECUSUML::ACTFACCXC)
        .Field("ACTNDCXC", &SECUSUML::ACTNDCXC)
        .Field("ACTNCCXC", &SECUSUML::ACTNCCXC)
        .Field("ACTADECXC", &SECUSUML::ACTADECXC)
        .Field("ACTPAGCXC", &SECUSUML::ACTPAGCXC)
        .Field("ACTGIRCXC", &SECUSUML::ACTGIRCXC)
        .Field("ACTIMPCXC", &SECUSUML::ACTIMPCXC)
        .Field("ACTFACCXP", &SECUSUML::ACTFACCXP)
        .Field("ACTNDCXP", &SECUSUML::ACTNDCXP)
        .Field("ACTNCCXP", &SECUSUML::ACTNCCXP)
        .Field("ACTADECXP", &SECUSUML::ACTADECXP)
        .Field("ACTPAGCXP", &SECUSUML::ACTPAGCXP)
        .Field("ACTGIRCXP", &SECUSUML::ACTGIRCXP)
        .Field("ACTIMPCXP", &SECUSUML::ACTIMPCXP)
        .Field("ACTEXTRA3", &SECUSUML::ACTEXTRA3)
        .Field("ACTDEVVENTAS", &SECUSUML::ACTDEVVENTAS)
        .Field("ACTDEVCOMPRAS", &SECUSUML::ACTDEVCOMPRAS)
        .Field("ACCREPORTES", &SECUSUML::ACCREPORTES)
        .Field("CLAVEANT", &SECUSUML::CLAVEANT)
        .Field("VENCE", &SECUSUML::VENCE)
        .Field("DIASVENCE", &SECUSUML::DIASVENCE)
        .Field("PRORROGAS", &SECUSUML::PRORROGAS)
        .Field("FECHACLAVE", &SECUSUML::FECHACLAVE)
        .Field("ACTIMPFAC", &SECUSUML::ACTIMPFAC)
        .Field("MODIFPRECIOS", &SECUSUML::MODIFPRECIOS)
        .Field("MODIFCOSTOS", &SECUSUML::MODIFCOSTOS)
        .Field("MODIFEXIS", &SECUSUML::MODIFEXIS)
        .Field("PRECIONE", &SECUSUML::PRECIONE)
        .Field("GIRFAC", &SECUSUML::GIRFAC)
        .Field("ACCTWIND", &SECUSUML::ACCTWIND)
        .Field("ACCPRE", &SECUSUML::ACCPRE)
        .Field("ACCRES", &SECUSUML::ACCRES)
        .Field("DEVVENSINFAC", &SECUSUML::DEVVENSINFAC)
        .Field("DEVVENMAS", &SECUSUML::DEVVENMAS)
        .Field("DEVCOMSINFAC", &SECUSUML::DEVCOMSINFAC)
        .Field("DEVCOMMAS", &SECUSUML::DEVCOMMAS)
        .Field("ACCCONSULTAS", &SECUSUML::ACCCONSULTAS)
        .Field("ACCCONSOLIDAR", &SECUSUML::ACCCONSOLIDAR)
        .Field("MUESTRATIPS", &SECUSUML::MUESTRATIPS)
        .Field("ADVEXISTENCIAS", &SECUSUML::ADVEXISTENCIAS)
        .Field("MUESTRARESUMEN", &SECUSUML::MUESTRARESUMEN)
        .Field("VERPRECIOSCONIVA", &SECUSUML::VERPRECIOSCONIVA)
        .Field("CAMBIARPRECIO", &SECUSUML::CAMBIARPRECIO)
        .Field("CAMBIARDEPOSITO", &SECUSUML::CAMBIARDEPOSITO)
        .Field("MAXMIN", &SECUSUML::MAXMIN)
        .Field("DETALLEINFO", &SECUSUML::DETALLEINFO)
        .Field("ACTDEPOSITOCOM", &SECUSUML::ACTDEPOSITOCOM)
        .Field("VALDEPOSITOCOM", &SECUSUML::VALDEPOSITOCOM)
        .Field("AGREGARBAN", &SECUSUML::AGREGARBAN)
        .Field("MODIFICARBAN", &SECUSUML::MODIFICARBAN)
        .Field("ELIMINARBAN", &SECUSUML::ELIMINARBAN)
        .Field("ANULARBAN", &SECUSUML::ANULARBAN)
        .Field("PREGUNTARTOTAL", &SECUSUML::PREGUNTARTOTAL)
        .Field("BUSQUEDAS", &SECUSUML::BUSQUEDAS)
        .Field("VALCOBRADOR", &SECUSUML::VALCOBRADOR)
        .Field("ACCCAJA", &SECUSUML::ACCCAJA)
        .Field("ELIMINACAJA", &SECUSUML::ELIMINACAJA)
        .Field("GENERADEP", &SECUSUML::GENERADEP)
        .Field("FACPRE", &SECUSUML::FACPRE)
        .Field("FACPED", &SECUSUML::FACPED)
        .Field("FACESP", &SECUSUML::FACESP)
        .Field("FACNE", &SECUSUML::FACNE)
        .Field("FACFAC", &SECUSUML::FACFAC)
        .Field("FACINFO", &SECUSUML::FACINFO)
        .Field("FACADD", &SECUSUML::FACADD)
        .Field("FACPUT", &SECUSUML::FACPUT)
        .Field("FACDEL", &SECUSUML::FACDEL)
        .Field("PRODEL", &SECUSUML::PRODEL)
        .Field("ACTIVARTELEFONOS", &SECUSUML::ACTIVARTELEFONOS)
        .Field("ACCEXTRA1", &SECUSUML::ACCEXTRA1)
        .Field("ACCEXTRA2", &SECUSUML::ACCEXTRA2)
        .Field("ACCEXTRA3", &SECUSUML::ACCEXTRA3)
        .Field("ACCEXTRA4", &SECUSUML::ACCEXTRA4)
        .Field("ACCEXTRA5", &SECUSUML::ACCEXTRA5)
        .Field("ACCEXTRA6", &SECUSUML::ACCEXTRA6)
        .Field("ACCEXTRA7", &SECUSUML::ACCEXTRA7)
        .Field("SERCITAS", &SECUSUML::SERCITAS)
        .Field("SERHISTORIAS", &SECUSUML::SERHISTORIAS)
        .Field("CARGACLIRAP", &SECUSUML::CARGACLIRAP)
        .Field("PVPCARGACLIRAP", &SECUSUML::PVPCARGACLIRAP)
        .Field("ACTUALIZACAJA", &SECUSUML::ACTUALIZACAJA)
        .Field("OBSERVACIONFAC", &SECUSUML::OBSERVACIONFAC)
        .Field("MODIFICAVCTOCXC", &SECUSUML::MODIFICAVCTOCXC)
        .Field("MODIFICAVCTOCXP", &SECUSUML::MODIFICAVCTOCXP)
        .Field("VALNIVEL1", &SECUSUML::VALNIVEL1)
        .Field("VALNIVEL2", &SECUSUML::VALNIVEL2)
        .Field("VALNIVEL3", &SECUSUML::VALNIVEL3)
        .Field("CANMAXITEM", &SECUSUML::CANMAXITEM)
        .Field("PORMAXDESPAR", &SECUSUML::PORMAXDESPAR)
        .Field("PORMAXDESGLO", &SECUSUML::PORMAXDESGLO)
        .Field("MODIFDESCXC", &SECUSUML::MODIFDESCXC)
        .Field("MODIFDESCXP", &SECUSUML::MODIFDESCXP)
        .Field("INDICARVENDEDOR", &SECUSUML::INDICARVENDEDOR)
        .Field("ACTMOVCAJA", &SECUSUML::ACTMOVCAJA)
        .Field("ACTMOVCAJAFAC", &SECUSUML::ACTMOVCAJAFAC)
        .Field("VENTAMENOS", &SECUSUML::VENTAMENOS)
        .Field("VENPORDET", &SECUSUML::VENPORDET)
        .Field("TRANINVTRASLADOS", &SECUSUML::TRANINVTRASLADOS)
        .Field("TRANINVCAR", &SECUSUML::TRANINVCAR)
        .Field("TRANINVDES", &SECUSUML::TRANINVDES)
        .Field("TRANINVCAMBIOPVP", &SECUSUML::TRANINVCAMBIOPVP)
        .Field("TRANINVIMPCARDES", &SECUSUML::TRANINVIMPCARDES)
        .Field("FACPRESUPUESTO", &SECUSUML::FACPRESUPUESTO)
        .Field("FACPEDIDOSCLIENTE", &SECUSUML::FACPEDIDOSCLIENTE)
        .Field("FACNECLI", &SECUSUML::FACNECLI)
        .Field("FACFACTURACION", &SECUSUML::FACFACTURACION)
        .Field("FACREIMPFAC", &SECUSUML::FACREIMPFAC)
        .Field("FACREIMPNE", &SECUSUML::FACREIMPNE)
        .Field("ACTPVPIVA", &SECUSUML::ACTPVPIVA)
        .Field("VENTAMENOSPVP", &SECUSUML::VENTAMENOSPVP)
        .Field("ACCIONPRESUPUESTO", &SECUSUML::ACCIONPRESUPUESTO)
        .Field("MODIFFEC", &SECUSUML::MODIFFEC)
        .Field("VERCOSTOINFOVENT", &SECUSUML::VERCOSTOINFOVENT)
        .Field("VERCIERREDIARIO", &SECUSUML::VERCIERREDIARIO)
        .Field("CAMBIAFECCIERRED", &SECUSUML::CAMBIAFECCIERRED)
        .Field("USALECTORACODIGO", &SECUSUML::USALECTORACODIGO)
        .Field("ESTADISENINFOPROD", &SECUSUML::ESTADISENINFOPROD)
        .Field("CLIRAPCODZONA", &SECUSUML::CLIRAPCODZONA)
        .Field("CLIRAPPERCREDIT", &SECUSUML::CLIRAPPERCREDIT)
        .Field("CLIRAPMTOCREDI", &SECUSUML::CLIRAPMTOCREDI)
        .Field("CLIRAPDIASCRED", &SECUSUML::CLIRAPDIASCRED)
        .Field("CLIRAPTIPOCLIENT", &SECUSUML::CLIRAPTIPOCLIENT)
        .Field("USALECTORACODIGOCOMP", &SECUSUML::USALECTORACODIGOCOMP)
        .Field("ESTADISENINFOPRODCOMP", &SECUSUML::ESTADISENINFOPRODCOMP)
        .Field("USAFINANCIAMCXP", &SECUSUML::USAFINANCIAMCXP)
        .Field("ADVERTIRVENTAFACVENCIDAS", &SECUSUML::ADVERTIRVENTAFACVENCIDAS)
        .Field("PERMITEFACCONVENCIDAS", &SECUSUML::PERMITEFACCONVENCIDAS)
        .Field("USAOBSERVACOMPRAS", &SECUSUML::USAOBSERVACOMPRAS)
        .Field("ZOMMRPTDEFAULT", &SECUSUML::ZOMMRPTDEFAULT)
        .Field("ALLPVP", &SECUSUML::ALLPVP)
        .Field("ACC_DEV_NE_VEN", &SECUSUML::ACC_DEV_NE_VEN)
        .Field("ACC_SOL_PRE_COM", &SECUSUML::ACC_SOL_PRE_COM)
        .Field("ACC_ODC_COM", &SECUSUML::ACC_ODC_COM)
        .Field("ACC_NE_COM", &SECUSUML::ACC_NE_COM)
        .Field("ACC_COM", &SECUSUML::ACC_COM)
        .Field("ACC_DEV_NE_COM", &SECUSUML::ACC_DEV_NE_COM)
        .Field("ACC_IMP_COM", &SECUSUML::ACC_IMP_COM)
        .Field("ACC_IMP_NE_COM", &SECUSUML::ACC_IMP_NE_COM)
        .Field("ACC_IMP_ETIQ_COM", &SECUSUML::ACC_IMP_ETIQ_COM)
        .Field("ACC_TOTALCORTO_FAC", &SECUSUML::ACC_TOTALCORTO_FAC)
        .Field("ACC_SMS", &SECUSUML::ACC_SMS)
        .Field("USUARIO_SMS", &SECUSUML::USUARIO_SMS)
        .Field("CLAVE_SMS", &SECUSUML::CLAVE_SMS)
        .Field("RAP_COMPRAS", &SECUSUML::RAP_COMPRAS)
        .Field("RAP_VENTAS", &SECUSUML::RAP_VENTAS)
        .Field("AJU_VENTAS", &SECUSUML::AJU_VENTAS)
        .Field("ACCQORORU", &SECUSUML::ACCQORORU)
        .Field("ACCNOMORU", &SECUSUML::ACCNOMORU)
        .Field("NOMBRECAMPOSINO", &SECUSUML::NOMBRECAMPOSINO)
        .Field("NOMBRECAMPO1", &SECUSUML::NOMBRECAMPO1)
        .Field("NOMBRECAMPO2", &SECUSUML::NOMBRECAMPO2)
        .Field("FACTIPPOS", &SECUSUML::FACTIPPOS)
        .Field("PERSONALES_SMS", &SECUSUML::PERSONALES_SMS)
        .Field("ACTPVPIVACOM", &SECUSUML::ACTPVPIVACOM)
        .Field("ACTPOS800600", &SECUSUML::ACTPOS800600)
        .Field("PERFIL", &SECUSUML::PERFIL)
        .Field("NIVELPERFIL", &SECUSUML::NIVELPERFIL)
        .Field("ACCCONTAB", &SECUSUML::ACCCONTAB)
        .Field("CANAUTOMAT", &SECUSUML::CANAUTOMAT)
        .Field("DSCTOIVA", &SECUSUML::DSCTOIVA)
        .Field("ACCBANCOS", &SECUSUML::ACCBANCOS)
        .Field("ACCPROVEEDORES", &SECUSUML::ACCPROVEEDORES)
        .Field("ACCCLIENTES", &SECUSUML::ACCCLIENTES)
        .Field("ACCPRODUCTOS", &SECUSUML::ACCPRODUCTOS)
        .Field("ACTIVARCOMORT1", &SECUSUML::ACTIVARCOMORT1)
        .Field("ACTIVARCOMORT2", &SECUSUML::ACTIVARCOMORT2)
        .Key("KEYSEC01", {"CODUSER"}, KeyKind::Unique)
        .Key("KEYSEC02", {"DESCRIP"}, KeyKind::Duplicates)
        // The holders of the users right, which a save that may take the
        // right away counts with their rows locked: on the server the count
        // then locks only those rows, and saves of other users go on.
        .Key("KEYSEC03", {"ACCEUSU"}, KeyKind::Duplicates)
        // The report zoom is a percentage the report viewer can show; 0 is
        // a user whose zoom was never chosen (the user form makes it 75).
        .Rule("ZOMMRPTDEFAULT", [](const SECUSUML& r) { return r.ZOMMRPTDEFAULT >= 0 && r.ZOMMRPTDEFAULT <= 400; });
        // Reached with the whole chain applied, since the columns, keys and rule are part of the
        // initialiser. The object is const from then on, so threads can share it without changing
        // it.
        return def;
    }
    // Only declared here, because its body needs SEC, and SEC cannot be defined until the struct
    // is complete.
    static SECUSUML& Buffer();
};

// One record per thread. A new thread starts with the default values, not with a copy of the
// record its creator was holding, so a user loaded on one thread must be loaded or passed on
// explicitly for another. The inline keyword lets many source files include this header without
// defining the variable twice.
inline thread_local SECUSUML SEC;
// Returns the calling thread's own SEC. The reference must not be kept beyond that thread's life,
// and a later load into SEC changes what every holder of the reference sees.
inline SECUSUML& SECUSUML::Buffer() { return SEC; }

// ASECUSUML (prefix ASEC): a second handle on the same table with a buffer of
// its own, so that a record can be built while another stays in SEC.
struct ASECUSUML : SECUSUML {
    // Must be spelled out, because declaring the constructor below removes the implicit default
    // one, and ASEC is created without arguments.
    ASECUSUML() = default;
    // Not explicit on purpose of use: a SECUSUML can be given wherever an ASECUSUML is expected.
    // Record is inherited too, so ASECUSUML::Record is SECUSUML, and this conversion bridges the
    // two types.
    ASECUSUML(const SECUSUML& other) : SECUSUML(other) {}
    // Allows ASEC = SEC without building a temporary ASECUSUML first. The other direction, SEC =
    // ASEC, already works through the base class and loses nothing, since ASECUSUML adds no data
    // members.
    ASECUSUML& operator=(const SECUSUML& other) {
        // The qualified name is needed: a plain assignment of other to *this would select this
        // same operator again and recurse without end. After the copy the records are separate, so
        // setting ASEC.ACCEUSU to 0 leaves a 1 in SEC.ACCEUSU.
        SECUSUML::operator=(other);
        return *this;
    }
    // Hides the inherited Buffer(). Static methods are not virtual, so the type named in the call
    // decides: ASECUSUML::Buffer() gives ASEC and SECUSUML::Buffer() gives SEC, even when the
    // caller is working with an ASECUSUML object. Without this declaration both names would lead
    // to SEC and the second handle would overwrite the first.
    static ASECUSUML& Buffer();
};

// Also one per thread, and independent of SEC: loading or clearing one does not touch the other.
// It keeps its last contents between uses, so code that builds a new record here should first
// assign a fresh one.
inline thread_local ASECUSUML ASEC;
// Defined after ASEC for the same reason as its counterpart above, and bound to the calling thread
// in the same way.
inline ASECUSUML& ASECUSUML::Buffer() { return ASEC; }
