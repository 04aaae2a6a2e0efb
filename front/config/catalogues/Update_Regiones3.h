#pragma once
// The record form of level-3 geographic entities (ENTIDADGEO3).
#include "front/config/catalogues/MantenimientoRegion.h"

namespace admin {

namespace Update_Regiones3Feq = MantenimientoRegionFeq;

void Update_Regiones3();

}  // namespace admin
