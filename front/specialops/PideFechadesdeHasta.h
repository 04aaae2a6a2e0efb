#pragma once
// The date range of the accounting export: the window "Indique fechas"
// over GLO:FECHADESDE and GLO:FECHAHASTA. Both buttons close it, and either
// way the dates typed stay in the globals: the caller reads them.
#include "front/specialops/VentanaIndiqueFechas.h"

namespace admin {
namespace PideFechadesdeHastaFeq = VentanaIndiqueFechasFeq;
void PideFechadesdeHasta();
}  // namespace admin
