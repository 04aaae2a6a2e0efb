#pragma once
// Phase II of the migration to Ostrel: asks, and on Yes starts the
// migration program Travon from the installation folder without waiting
// for it; a start that fails is shown. Answers the frame's stop flag,
// never raised.
#include "common/date/Date.h"

namespace admin {
Byte EjecutaTransferenciaDatos();
}  // namespace admin
