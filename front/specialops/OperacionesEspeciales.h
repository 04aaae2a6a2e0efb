#pragma once
// The special operations the main menu runs. Those listed here are not in
// this version yet: each opens the "not available" window under its own
// name. An operation that is built leaves these lists for a unit of its own.
#include "common/date/Date.h"
#include "front/specialops/ExcelCompras_Win.h"
#include "front/specialops/ExcelLibroCompras_Win.h"
#include "front/specialops/ExcelVentas_Win.h"
#include "front/specialops/Excel_Inventario_Win.h"
#include "front/specialops/Excel_Libro_Ventas_Win.h"

// Windows: no arguments, no result.
#define ADMIN_OPERACIONES_PENDIENTES(X)                                       \
    X(SeniatTXT_Win, "Indique fechas - Declaración informativa")              \
    X(Reconversion_WIN, "Proceso de reconversión monetaria")

// Routines of the main frame: no arguments; they answer the frame's stop flag.
#define ADMIN_RUTINAS_PENDIENTES(X)                                                \
    X(GeneraTextoExportacion, "Texto para exportación al sistema Ostrel©")         \
    X(EjecutaTransferenciaDatos, "Transferencia de datos al sistema Ostrel©")      \
    X(GeneraTextoContabilizacion, "Texto para contabilización al sistema Ostrel©")

namespace admin {
#define ADMIN_DECLARA_OPERACION(NOMBRE, TITULO) void NOMBRE();
ADMIN_OPERACIONES_PENDIENTES(ADMIN_DECLARA_OPERACION)
#undef ADMIN_DECLARA_OPERACION
#define ADMIN_DECLARA_RUTINA(NOMBRE, TITULO) Byte NOMBRE();
ADMIN_RUTINAS_PENDIENTES(ADMIN_DECLARA_RUTINA)
#undef ADMIN_DECLARA_RUTINA
}  // namespace admin
