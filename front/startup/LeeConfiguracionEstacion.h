#pragma once
// Loads the workstation settings (Meridan.ini of the working folder) and the
// fiscal-printer record "1" into their globals.
#include "common/data/tables/CONFIGFISCAL.h"

namespace admin {

// Reads every station key into its global and copies the fiscal-printer
// record; a missing file or key gives the key's default. Expects
// CONFIGFISCAL reachable on the calling thread.
void LeeConfiguracionEstacion();

// The fiscal printer's device fields of CONFIGFISCAL, each copied to the DCT
// global of its name.
#define IMPRESORA_FISCAL(X)                                                                    \
    X(NROCOLUMNAS) X(ESSERIAL) X(PUERTOSERIAL) X(BAUDIOS) X(PARIDAD) X(BITSPARADA) X(BITSDATOS) \
    X(BITSGAVETA) X(MODELOIMPFISCAL)

// The fiscal printer's device settings into their DCT globals.
void CopiaImpresoraFiscal(const CONFIGFISCAL& fiscal);

}  // namespace admin
