#pragma once
// The small lists that choose one row of a code table (departments, groups,
// lines, zones): the table in code order, a "&Buscar:" locator on the code,
// "&Seleccionar" and "&Cerrar". Opened with the select request, choosing a
// row leaves it in the table's buffer and answers completed; closing answers
// cancelled and gives the buffer back as it was. The list starts at the code
// the buffer holds. Opened with any other request it is a plain list whose
// "&Cerrar" answers completed.
#include "common/Level.h"
#include "common/data/Filter.h"
#include "common/data/TableDef.h"
#include "common/ui/RecordHandle.h"

#include <QString>
#include <vector>

namespace SelectorCodigosFeq {
enum : int { Lista = 1, BuscarPrompt = 2, Buscar = 3, Seleccionar = 10, Cerrar = 11 };
}

struct ColumnaSelector {
    QString header;
    QString field;
    QString picture;
    int width = 0;
};

struct SelectorCodigosDef {
    QString procedure;   // the name tests and the error manager know it by
    QString title;
    KeyName key;         // code order
    QString codeField;   // the key's field: the locator and the starting row
    std::vector<ColumnaSelector> columns;
    Filter filter = {};  // the rows the list offers (all when empty)
};

// Runs the list on `table` (a buffer seen through its dictionary).
Level SelectorCodigos(const SelectorCodigosDef& def, const RecordHandle& table);
