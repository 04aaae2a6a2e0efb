/*
 * Opens the shared selector on the global GRU buffer with KEYGRU01 as its key; DESCRIP serves both
 * as the selector's field and as its single column.
 */
#include "common/windows/SELECGRUPOS.h"

#include "common/data/tables/GRUPOS.h"
#include "common/ui/SelectorCodigos.h"

void SELECGRUPOS() {
    static const SelectorCodigosDef def{
        QStringLiteral("SELECGRUPOS"),
        QStringLiteral("Seleccione el grupo"),
        GRUPOS::KEYGRU01,
        QStringLiteral("DESCRIP"),
        {{QStringLiteral("Grupo"), QStringLiteral("DESCRIP"), QStringLiteral("@s19"), 30}},
    };
    SelectorCodigos(def, RecordHandle(GRU));
}
