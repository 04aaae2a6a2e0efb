#include "platform/SERVICIOS_BRW.h"

#include "common/data/tables/INVENTML.h"
#include "common/ui/SelectorCodigos.h"
#include "platform/BusinessModules.h"

static_assert(SelectorCodigosFeq::Seleccionar == StandIn::FEQ_ACEPTAR &&
                  SelectorCodigosFeq::Cerrar == StandIn::FEQ_CERRAR,
              "the services list answers to the stand-in windows' buttons");

void QORINVENTARIO::SERVICIOS_BRW() {
    static const SelectorCodigosDef def{
        QStringLiteral("SERVICIOS_BRW"),
        QStringLiteral("Servicios"),
        INVENTML::KEYINV01,
        QStringLiteral("CODPRO"),
        {{QStringLiteral("Código"), QStringLiteral("CODPRO"), QStringLiteral("@s15"), 16},
         {QStringLiteral("Descripción"), QStringLiteral("DESCRIP1"), QStringLiteral("@s60"), 50}},
        {Predicate(QStringLiteral("TIPINV"), Op::Equal, 1)},
    };
    RecordBusinessCall(QStringLiteral("SERVICIOS_BRW"));
    SelectorCodigos(def, RecordHandle(INV));
}
