#pragma once
// The main frame's status line: station, currency, factor, user, version and
// country, in Spanish or English.
#include "common/decimal/Decimal.h"
#include "common/text/FixedText.h"

#include <QString>

namespace admin {

// The installation's country name, set by the company refresh.
inline CString<61> NombrePais;

// The factor as a plain number: no padding, no trailing zeros (1.5, 1, 0.25).
QString FactorComoTexto(const Decimal& factor);

// The line as the frame shows it (at most 254 characters), from the globals.
// Every place that rebuilds it after a change shows it alike.
QString LineaEstado();

}  // namespace admin
