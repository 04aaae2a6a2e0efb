#pragma once
// The rules of the workstation form that need no window: the company's
// closing date at its month's end, the fiscal printer switched off, the
// printer-family flags and the model codes a printer type may have.
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/date/Date.h"

#include <QString>
#include <optional>

namespace admin {

// The last day of the closing date's month; no date stays no date.
Long CierreAFinDeMes(Long fechaCierre);

// Copies the closing date's following month into GLO::FECPRODES and
// GLO::FECPROHAS.
void FijaPeriodoProceso(Long fechaCierre);

// The device fields of the fiscal record, and their DCT copies, set to 0:
// the station has no fiscal printer.
void ApagaImpresoraFiscal(CONFIGFISCAL& fiscal);

// Which family the station's printer type belongs to: only model 1 of the
// manufacturers "Rigazsa" and "VMax" counts.
struct FamiliaImpresora {
    Byte rigazsa = 0;
    Byte vmax = 0;
};
FamiliaImpresora FamiliaDe(const QString& fabricante, Byte modelo);

// The model code a typed text stands for; empty when it is no whole number
// from 0 to 255 (the code is one byte).
std::optional<Byte> ModeloDeTexto(const QString& texto);
inline const QString ModeloFueraDeRango =
    QStringLiteral("El modelo de impresora debe ser un número entre 0 y 255.");

}  // namespace admin
