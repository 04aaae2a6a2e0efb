/*
 * Opens the shared code selector on the global DEP buffer. The static definition, built on the
 * first call only, gives it KEYDEP01, the field CODDEP and two columns.
 */
#include "common/windows/SELECDEPARTAMENTOS.h"

#include "common/data/tables/DEPARTML.h"
#include "common/ui/SelectorCodigos.h"

void SELECDEPARTAMENTOS() {
    static const SelectorCodigosDef def{
        QStringLiteral("SELECDEPARTAMENTOS"),
        QStringLiteral("Seleccione el departamento"),
        DEPARTML::KEYDEP01,
        QStringLiteral("CODDEP"),
        {{QStringLiteral("Código"), QStringLiteral("CODDEP"), QStringLiteral("@s15"), 16},
         {QStringLiteral("Descripción"), QStringLiteral("DESCRIP"), QStringLiteral("@s60"), 40}},
    };
    SelectorCodigos(def, RecordHandle(DEP));
}
