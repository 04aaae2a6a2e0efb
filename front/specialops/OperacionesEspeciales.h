#pragma once
// The special operations the main menu runs, each a unit of its own.
#include "front/specialops/EjecutaTransferenciaDatos.h"
#include "front/specialops/ExcelCompras_Win.h"
#include "front/specialops/ExcelLibroCompras_Win.h"
#include "front/specialops/ExcelVentas_Win.h"
#include "front/specialops/Excel_Inventario_Win.h"
#include "front/specialops/Excel_Libro_Ventas_Win.h"
#include "front/specialops/GeneraTextoContabilizacion.h"
#include "front/specialops/GeneraTextoExportacion.h"
#include "front/specialops/GoogleMaps.h"
#include "front/specialops/Reconversion_WIN.h"
#include "front/specialops/SeniatTXT_Win.h"
