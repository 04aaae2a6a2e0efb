#pragma once
// Qt's own dialogs (file and printer choosers, the buttons of its standard
// boxes) speak the language the user works in: Spanish from the
// translations Qt ships for itself, English as Qt is written.
#include "common/date/Date.h"

// language as DCT::LANGUAGE holds it: 1 English, anything else Spanish.
// Returns false when the Spanish translations are not installed; the
// dialogs then stay in English.
bool StandardDialogsLanguage(Byte language);
