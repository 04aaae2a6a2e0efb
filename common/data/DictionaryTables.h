/*
 * Gathers the record type of each table into one compile-time list, DictionaryTables, that other
 * code unpacks through a template parameter pack. It holds no data and runs nothing: AllTables
 * deduces the types from the list and takes the address of what each one's static Def() returns,
 * so a type entered here must offer that function. A type's place in the list decides its place in
 * AllTables, while the order of the includes has no effect on it. An include without an entry
 * still compiles but leaves the table out of AllTables, so FindTable does not find it.
 */
#pragma once
// Every table of the company database as a type, in the order the main frame
// opens them. The dictionary's list (AllTables) is made from it, and so is
// whatever else needs each table's record type.
#include "common/data/tables/ALMACEN.h"
#include "common/data/tables/AMPLIADA.h"
#include "common/data/tables/ATRIBUTOS.h"
#include "common/data/tables/ATRIBUTOSXPRODUCTO.h"
#include "common/data/tables/BANCOS.h"
#include "common/data/tables/BENEFICIARIOS.h"
#include "common/data/tables/CAJAD.h"
#include "common/data/tables/CAJAH.h"
#include "common/data/tables/CAJAM.h"
#include "common/data/tables/CENTROSCOSTOS.h"
#include "common/data/tables/CIERREDIARIO.h"
#include "common/data/tables/CIERREDIARIOTMP.h"
#include "common/data/tables/CLIENTESAMPLIADA.h"
#include "common/data/tables/CONBANCO.h"
#include "common/data/tables/CONCEPTOSRET.h"
#include "common/data/tables/CONFIGFACTELEC.h"
#include "common/data/tables/FECORREL.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/CPDOCUAUX.h"
#include "common/data/tables/CPDOCUML.h"
#include "common/data/tables/CUENTAS.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/DETMOVML.h"
#include "common/data/tables/DETSERIALES.h"
#include "common/data/tables/ENTIDADGEO1.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"
#include "common/data/tables/FORMASENIAT.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/HCMCONTRATOSCO.h"
#include "common/data/tables/HISNOTAS.h"
#include "common/data/tables/HISPRO.h"
#include "common/data/tables/HISPROCLI.h"
#include "common/data/tables/HISRESUMEN.h"
#include "common/data/tables/INVENTIM.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/MOVBANCO.h"
#include "common/data/tables/MOVPROD.h"
#include "common/data/tables/OBSERVACIONES.h"
#include "common/data/tables/OPERACIONES.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/PFMENRPT.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/PRODEQUIVALENCIAS.h"
#include "common/data/tables/PRODREEMPLAZOS.h"
#include "common/data/tables/PROPRO.h"
#include "common/data/tables/SALDOBANCOS.h"
#include "common/data/tables/SECUSUBNOTIFY.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/data/tables/IGTFCONFIG.h"
#include "common/data/tables/IGTFRECORDS.h"
#include "common/data/tables/SERIALES.h"
#include "common/data/tables/SERVIDORES.h"
#include "common/data/tables/SIEMBRAML.h"
#include "common/data/tables/TABDETALLE.h"
#include "common/data/tables/TABHEADER.h"
#include "common/data/tables/TEMPCPDOCU.h"
#include "common/data/tables/TEMPDETMOV.h"
#include "common/data/tables/TEMPDETSERIALES.h"
#include "common/data/tables/TEMPDETSERIALES1.h"
#include "common/data/tables/TEMPETQ.h"
#include "common/data/tables/TEMPGIROS.h"
#include "common/data/tables/TEMPINVENTARIO.h"
#include "common/data/tables/TEMPLIBROVENTAS.h"
#include "common/data/tables/TEMPLIBROVENTAS1.h"
#include "common/data/tables/TEMPRESOP.h"
#include "common/data/tables/TEMPSERIALESPRO.h"
#include "common/data/tables/TEMPULTDOCUMENTO.h"
#include "common/data/tables/TEMPVENCIDOS.h"
#include "common/data/tables/TIPOSDEVOLUCION.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/data/tables/TIPOSMONEDA.h"
#include "common/data/tables/TIPOSTAR.h"
#include "common/data/tables/TIPTRAN.h"
#include "common/data/tables/VENDEDORES.h"
#include "common/data/tables/ZELBARPOSSERIALDEVICES.h"
#include "common/data/tables/ZONAS.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/data/tables/ZNNOMCSE.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/data/tables/VARDIRECTORIO.h"

// An empty tag type: the tables travel in its template arguments, so passing DictionaryTables{}
// creates no record and just lets the compiler deduce the pack. With TableList<ALMACEN, AMPLIADA,
// BANCOS>, for example, AllTables would deduce those three as Table... and expand &Table::Def()...
// to &ALMACEN::Def(), &AMPLIADA::Def(), &BANCOS::Def(), giving three pointers in that order.
// Unlike a TableDef pointer, an entry here still names the record type at compile time, for code
// that needs it. A type entered twice would compile and put its definition in the vector twice.
template <class... Table>
struct TableList {};

using DictionaryTables = TableList<
    ALMACEN, AMPLIADA, BANCOS, BENEFICIARIOS, CAJAD, CAJAH, CENTROSCOSTOS, CIERREDIARIO,
    CIERREDIARIOTMP, CONCEPTOSRET, CONFIGFACTELEC, FECORREL, CONFIGFISCAL, ENTIDADGEO1, FORMASENIAT,
    GRUPOS, HCMCONTRATOSCO, HISRESUMEN, LINEAS, MOVPROD, OBSERVACIONES, OPERACIONES, PARAMEML,
    PFMENRPT, SECUSUML, TEMPDETMOV, TEMPDETSERIALES1, TEMPETQ, TEMPGIROS, TEMPINVENTARIO,
    TEMPLIBROVENTAS, TEMPLIBROVENTAS1, TEMPRESOP, TEMPULTDOCUMENTO, TEMPVENCIDOS, TIPTRAN,
    TIPOSDEVOLUCION, TIPOSIMPRESORA, TIPOSMONEDA, TIPOSTAR, ZONAS, VENDEDORES, DEPARTML, CPDOCUML,
    DETMOVML, INVENTIM, PROCLIML, SERIALES, TEMPDETSERIALES, TEMPSERIALESPRO, CONBANCO, DETSERIALES,
    MOVBANCO, INVENTML, CUENTAS, SALDOBANCOS, PROPRO, HISNOTAS, HISPRO, HISPROCLI, SERVIDORES,
    CAJAM, ATRIBUTOS, ATRIBUTOSXPRODUCTO, TABDETALLE, TABHEADER, TEMPCPDOCU, CLIENTESAMPLIADA,
    PRODEQUIVALENCIAS, PRODREEMPLAZOS, CPDOCUAUX, ENTIDADGEO2, ENTIDADGEO3, SECUSUNOTIFY,
    SECUSUBNOTIFY, SECUSUDNOTIFY, IGTFCONFIG, IGTFRECORDS, ZNNOMSEC, ZNNOMCSE, CWCONUSU, VARAGENDA,
    VARDIRECTORIO, ZELBARPOSSERIALDEVICES, SIEMBRAML>;
