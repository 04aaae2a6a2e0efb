#pragma once
// Removes the notification recipient in the SECN buffer from the company's
// tables: its subscriptions first, then the recipient itself. Answers
// Level::Benign when everything went; a failure is told to the user.
#include "common/Level.h"

namespace admin {

Level BorraDestinatario();

}  // namespace admin
