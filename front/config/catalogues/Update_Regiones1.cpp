#include "front/config/catalogues/Update_Regiones1.h"

namespace admin {

void Update_Regiones1() { MantenimientoRegion(1); }

}  // namespace admin
