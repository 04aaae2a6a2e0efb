#pragma once
// Loads the workstation settings (Meridan.ini of the working folder) and the
// fiscal-printer record "1" into their globals.
namespace admin {

// Sets GLO::RUTAPROG to the working folder, reads every station key into its
// global and copies the fiscal-printer record; a missing file or key gives the
// key's default. Expects CONFIGFISCAL reachable on the calling thread.
void LeeConfiguracionEstacion();

}  // namespace admin
