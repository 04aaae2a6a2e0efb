#pragma once
// Writes the workstation settings globals back to Meridan.ini.
namespace admin {

// Rebuilds the report-format queue, then writes every station key (the folder
// keys excepted). A write that fails stops the save and is shown to the user;
// the answer is false and the globals are left as they are.
bool GrabaConfiguracionEstacion();

}  // namespace admin
