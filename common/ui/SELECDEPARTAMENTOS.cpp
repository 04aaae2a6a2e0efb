#include "common/ui/SELECDEPARTAMENTOS.h"

#include "common/data/tables/DEPARTML.h"
#include "common/ui/SelectorCodigos.h"

void SELECDEPARTAMENTOS() {
    static const SelectorCodigosDef def{
        QStringLiteral("SELECDEPARTAMENTOS"),
        QStringLiteral("Seleccione el departamento"),
        DEPARTML::KEYDEP01,
        QStringLiteral("CODIGO"),
        {{QStringLiteral("Código"), QStringLiteral("CODIGO"), QStringLiteral("@s15"), 16},
         {QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION"), QStringLiteral("@s60"), 40}},
    };
    SelectorCodigos(def, RecordHandle(DEP));
}
