#pragma once
// The small window "Indique fechas" with the two entries bound to
// GLO:FECHADESDE and GLO:FECHAHASTA: whatever is typed is the shared range
// at once, and stays when the window closes by either button. "&Aceptar"
// refuses a start after the end (CheckRange). Opening it sets GLO:ENTER to
// 1 for the rest of the run.
#include <QString>

namespace admin {

namespace VentanaIndiqueFechasFeq {
enum : int { Marco = 1, PromptDesde = 2, FechaDesde = 3, PromptHasta = 4, FechaHasta = 5, Aceptar = 6, Cancelar = 8 };
}

struct IndiqueFechas {
    QString procedimiento;
    QString promptDesde;
    QString promptHasta;
    QString imagenDesde;
    bool aceptarCierra = false;   // otherwise "&Aceptar" has no action
};

void VentanaIndiqueFechas(const IndiqueFechas& ventana);

}  // namespace admin
