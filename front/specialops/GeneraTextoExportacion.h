#pragma once
// Phase I of the migration to the accounting product Ostrel: writes
// "ADMIN_CORVEL.TXT" in the program folder (departments, groups, lines,
// suppliers, clients, the documents with a balance, products and serial
// numbers) and says where. Answers the frame's stop flag, never raised.
#include "common/date/Date.h"

namespace admin {
Byte GeneraTextoExportacion();
}  // namespace admin
