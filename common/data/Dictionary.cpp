#include "common/data/Dictionary.h"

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

const std::vector<const TableDef*>& AllTables() {
    // In the order the main frame opens them.
    static const std::vector<const TableDef*> tables = {
        &ALMACEN::Def(),
        &AMPLIADA::Def(),
        &BANCOS::Def(),
        &BENEFICIARIOS::Def(),
        &CAJAD::Def(),
        &CAJAH::Def(),
        &CENTROSCOSTOS::Def(),
        &CIERREDIARIO::Def(),
        &CIERREDIARIOTMP::Def(),
        &CONCEPTOSRET::Def(),
        &CONFIGFACTELEC::Def(),
        &FECORREL::Def(),
        &CONFIGFISCAL::Def(),
        &ENTIDADGEO1::Def(),
        &FORMASENIAT::Def(),
        &GRUPOS::Def(),
        &HCMCONTRATOSCO::Def(),
        &HISRESUMEN::Def(),
        &LINEAS::Def(),
        &MOVPROD::Def(),
        &OBSERVACIONES::Def(),
        &OPERACIONES::Def(),
        &PARAMEML::Def(),
        &PFMENRPT::Def(),
        &SECUSUML::Def(),
        &TEMPDETMOV::Def(),
        &TEMPDETSERIALES1::Def(),
        &TEMPETQ::Def(),
        &TEMPGIROS::Def(),
        &TEMPINVENTARIO::Def(),
        &TEMPLIBROVENTAS::Def(),
        &TEMPLIBROVENTAS1::Def(),
        &TEMPRESOP::Def(),
        &TEMPULTDOCUMENTO::Def(),
        &TEMPVENCIDOS::Def(),
        &TIPTRAN::Def(),
        &TIPOSDEVOLUCION::Def(),
        &TIPOSIMPRESORA::Def(),
        &TIPOSMONEDA::Def(),
        &TIPOSTAR::Def(),
        &ZONAS::Def(),
        &VENDEDORES::Def(),
        &DEPARTML::Def(),
        &CPDOCUML::Def(),
        &DETMOVML::Def(),
        &INVENTIM::Def(),
        &PROCLIML::Def(),
        &SERIALES::Def(),
        &TEMPDETSERIALES::Def(),
        &TEMPSERIALESPRO::Def(),
        &CONBANCO::Def(),
        &DETSERIALES::Def(),
        &MOVBANCO::Def(),
        &INVENTML::Def(),
        &CUENTAS::Def(),
        &SALDOBANCOS::Def(),
        &PROPRO::Def(),
        &HISNOTAS::Def(),
        &HISPRO::Def(),
        &HISPROCLI::Def(),
        &SERVIDORES::Def(),
        &CAJAM::Def(),
        &ATRIBUTOS::Def(),
        &ATRIBUTOSXPRODUCTO::Def(),
        &TABDETALLE::Def(),
        &TABHEADER::Def(),
        &TEMPCPDOCU::Def(),
        &CLIENTESAMPLIADA::Def(),
        &PRODEQUIVALENCIAS::Def(),
        &PRODREEMPLAZOS::Def(),
        &CPDOCUAUX::Def(),
        &ENTIDADGEO2::Def(),
        &ENTIDADGEO3::Def(),
        &SECUSUNOTIFY::Def(),
        &SECUSUBNOTIFY::Def(),
        &SECUSUDNOTIFY::Def(),
        &IGTFCONFIG::Def(),
        &IGTFRECORDS::Def(),
        &ZNNOMSEC::Def(),
        &ZNNOMCSE::Def(),
        &CWCONUSU::Def(),
        &VARAGENDA::Def(),
        &VARDIRECTORIO::Def(),
        &ZELBARPOSSERIALDEVICES::Def(),
        &SIEMBRAML::Def(),
    };
    return tables;
}

const TableDef* FindTable(const QString& name) {
    for (const TableDef* t : AllTables())
        if (t->Name().compare(name, Qt::CaseInsensitive) == 0) return t;
    return nullptr;
}
