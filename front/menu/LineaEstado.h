#pragma once
// The main frame's status line: station, currency, factor, user, version and
// country, in Spanish or English.
#include "common/decimal/Decimal.h"
#include "common/text/FixedText.h"

#include <QString>

namespace admin {

// The installation's country name, set by the company refresh.
inline CString<61> NombrePais;

// The places that build the line each keep their own labels.
enum class VarianteLineaEstado {
    RefrescoEmpresa,          // the company refresh
    TrasMonedaOParametros,    // after the currency selector and the general parameters
    OperacionesEspeciales,    // the special-operations menu
};

// The factor as a plain number: no padding, no trailing zeros (1.5, 1, 0.25).
QString FactorComoTexto(const Decimal& factor);

// The line as the frame shows it (at most 254 characters), from the globals.
QString LineaEstado(VarianteLineaEstado variante);

}  // namespace admin
