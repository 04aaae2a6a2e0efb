#pragma once
// The record form of level-1 geographic entities (ENTIDADGEO1).
#include "front/config/catalogues/MantenimientoRegion.h"

namespace admin {

namespace Update_Regiones1Feq = MantenimientoRegionFeq;

void Update_Regiones1();

}  // namespace admin
