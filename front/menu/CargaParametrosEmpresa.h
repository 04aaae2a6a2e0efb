#pragma once
// The main frame's company refresh: rereads company record 1, completes its
// blank settings, settles the installation's country and builds the status line.
#include "common/date/Date.h"

#include <QString>

namespace admin {

// What the frame applies after the refresh.
struct RefrescoEmpresa {
    Byte detener = 0;                     // the frame's stop flag: record 1 could not be read or written
    bool cortesFiscalesVisibles = false;  // the fiscal X and Z cut items (controls 116 and 117)
    QString lineaEstado;                  // the status line (control 238)
};

// Reads record 1 of PARAMEML into PAR; gives a blank quantity picture,
// logo path and default free price their defaults and writes the record back
// only when one of them changed (a checked update, so that another
// workstation's change is never overwritten). Sets DCT::CODIGOPAIS and
// NombrePais from the station's "pais" key and PrefijosPaises.ini (Venezuela,
// "58", when the country is unknown) and writes the code back to "pais".
// Failures are shown to the user and raise the stop flag.
RefrescoEmpresa CargaParametrosEmpresa();

// The refresh's two steps, which CargaParametrosEmpresa runs one after the
// other. Between them PAR holds record 1 as it was read.
// Reads record 1; false, with the reason shown, when it cannot. The frame
// reads it so wherever what it does next depends on the record.
bool LeeEmpresa();
// Everything after the read.
void CompletaEmpresa(RefrescoEmpresa& refresco);

}  // namespace admin
