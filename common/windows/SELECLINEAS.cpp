/*
 * Opens the shared selector on the global LIN buffer with KEYLIN01 as its key; DESCRIP serves both
 * as the selector's field and as its single column.
 */
#include "common/windows/SELECLINEAS.h"

#include "common/data/tables/LINEAS.h"
#include "common/ui/SelectorCodigos.h"

void SELECLINEAS() {
    static const SelectorCodigosDef def{
        QStringLiteral("SELECLINEAS"),
        QStringLiteral("Seleccione la línea"),
        LINEAS::KEYLIN01,
        QStringLiteral("DESCRIP"),
        {{QStringLiteral("Línea"), QStringLiteral("DESCRIP"), QStringLiteral("@s19"), 30}},
    };
    SelectorCodigos(def, RecordHandle(LIN));
}
