#include "front/config/catalogues/Update_Regiones3.h"

namespace admin {

void Update_Regiones3() { MantenimientoRegion(3); }

}  // namespace admin
