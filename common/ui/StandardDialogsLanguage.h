#pragma once
// What Qt itself draws speaks the language the user works in: its dialogs
// (file and printer choosers, the buttons of its standard boxes), the menus
// of entries and scroll bars, from the translations Qt ships for itself;
// and the texts it takes from the language it is given (the names of
// months and days, and the embedded browser's own pages, which choose
// theirs when the browser first starts). English is Qt's own.
#include "common/date/Date.h"

// language as DCT::LANGUAGE holds it: 1 English, anything else Spanish.
// Returns false when the Spanish translations are not installed; the
// dialogs then stay in English.
bool StandardDialogsLanguage(Byte language);
