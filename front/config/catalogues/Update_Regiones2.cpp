#include "front/config/catalogues/Update_Regiones2.h"

namespace admin {

void Update_Regiones2() { MantenimientoRegion(2); }

}  // namespace admin
