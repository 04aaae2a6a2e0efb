#pragma once
// The record form of level-2 geographic entities (ENTIDADGEO2).
#include "front/config/catalogues/MantenimientoRegion.h"

namespace admin {

namespace Update_Regiones2Feq = MantenimientoRegionFeq;

void Update_Regiones2();

}  // namespace admin
