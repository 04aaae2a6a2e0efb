#include "platform/ZONAS_BRW.h"

#include "common/data/tables/ZONAS.h"
#include "common/ui/SelectorCodigos.h"
#include "platform/BusinessModules.h"

static_assert(SelectorCodigosFeq::Seleccionar == StandIn::FEQ_ACEPTAR &&
                  SelectorCodigosFeq::Cerrar == StandIn::FEQ_CERRAR,
              "the zones list answers to the stand-in windows' buttons");

void QORVENTAS::ZONAS_BRW() {
    static const SelectorCodigosDef def{
        QStringLiteral("ZONAS_BRW"),
        QStringLiteral("Zonas"),
        ZONAS::KEYZON01,
        QStringLiteral("CODIGO"),
        {{QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("@s4"), 8},
         {QStringLiteral("Nombre"), QStringLiteral("NOMBRE"), QStringLiteral("@s40"), 40}},
    };
    RecordBusinessCall(QStringLiteral("ZONAS_BRW"));
    SelectorCodigos(def, RecordHandle(ZON));
}
