#pragma once
// Writes the workstation settings globals back to Meridan.ini.
#include "common/settings/IniFile.h"

namespace admin {

// Rebuilds the report-format queue, then writes the calling form's own keys
// (`propias`, first, in their order) and every station key (the folder keys
// excepted) in one rewrite of the file. A write that fails writes none of
// them and is shown to the user; the answer is false and the globals are
// left as they are.
bool GrabaConfiguracionEstacion(IniFile::Batch propias = {});

}  // namespace admin
