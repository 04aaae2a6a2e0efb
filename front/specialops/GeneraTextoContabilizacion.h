#pragma once
// The accounting file for Ostrel: asks the date range (PideFechadesdeHasta)
// and writes "CONTAB_CORVEL.TXT" in the program folder: the master data and
// the supplier and client invoices issued in the range, both dates
// included. Without both dates it returns silently and the earlier file
// stays. Answers the frame's stop flag, never raised.
#include "common/date/Date.h"

namespace admin {
Byte GeneraTextoContabilizacion();
}  // namespace admin
