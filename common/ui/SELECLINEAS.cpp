#include "common/ui/SELECLINEAS.h"

#include "common/data/tables/LINEAS.h"
#include "common/ui/SelectorCodigos.h"

void SELECLINEAS() {
    static const SelectorCodigosDef def{
        QStringLiteral("SELECLINEAS"),
        QStringLiteral("Seleccione la línea"),
        LINEAS::KEYLIN01,
        QStringLiteral("NOMBRE"),
        {{QStringLiteral("Línea"), QStringLiteral("NOMBRE"), QStringLiteral("@s19"), 30}},
    };
    SelectorCodigos(def, RecordHandle(LIN));
}
