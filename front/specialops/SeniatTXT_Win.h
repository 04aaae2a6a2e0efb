#pragma once
// "Generar archivo de declaración informativa": the window "Indique fechas"
// over GLO:FECHADESDE and GLO:FECHAHASTA. It writes no file yet: "&Aceptar"
// has no action and leaves the window open, "&Cancelar" closes it with the
// dates typed kept in the globals.
#include "front/specialops/VentanaIndiqueFechas.h"

namespace admin {
namespace SeniatTXT_WinFeq = VentanaIndiqueFechasFeq;
void SeniatTXT_Win();
}  // namespace admin
