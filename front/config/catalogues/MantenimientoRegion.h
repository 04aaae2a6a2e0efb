#pragma once
// "Mantenimiento región": the record form shared by the three levels of
// geographic entities. It edits the entity's name; a new entity belongs to
// the entity highlighted in the list of the level above (its record
// buffer). The prompt shows the company's name for the level.

namespace admin {

namespace MantenimientoRegionFeq {
enum : int { NombrePrompt = 1, Nombre = 2, Aceptar = 3, Cancelar = 4 };
}

// Runs the form of level `nivel` (1, 2 or 3) with the request in GLOBALREQUEST.
void MantenimientoRegion(int nivel);

}  // namespace admin
