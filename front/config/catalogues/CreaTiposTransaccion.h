#pragma once
// The suite's default transaction types: 36 document kinds, 17 primary
// (TIPDOC 1) and 19 that apply to another document (TIPDOC 2).
#include "common/date/Date.h"

#include <QString>
#include <vector>

namespace admin {

struct TipoTransaccionInicial {
    QString codigo;
    QString nombre;
    Byte tipdoc;
};

const std::vector<TipoTransaccionInicial>& TiposTransaccionIniciales();

// Adds the default types to TIPTRAN, in order, under the progress window.
// A row the table refuses is skipped and the rest are still added.
void CreaTiposTransaccion();

}  // namespace admin
