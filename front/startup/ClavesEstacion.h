#pragma once
// The keys of the workstation settings file that the loader and the saver
// carry, each with its section, default and the global it fills. The table is
// in loading order; the saving order is derived from it.
#include "common/globals_station.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"

#include <QList>
#include <QString>
#include <variant>

namespace admin {

enum class GrupoClave {
    Carpetas,    // loaded, never saved: they are put in the file by hand
    Estacion,    // station and devices; the fiscal record is read right after them
    Formatos,    // report format files
    Impresoras,  // printer, port, copies and paper of each document
    Productos,   // products of the programmed keys
    Dispositivos,  // ClavesDispositivos()
};

// Every type of global a key may fill.
using GlobalEstacion =
    std::variant<Byte*, Long*, String<5>*, String<20>*, CString<4>*, CString<7>*, CString<11>*,
                 CString<16>*, CString<21>*, CString<40>*, CString<125>*, CString<251>*, Dec<7, 2>*>;

struct ClaveEstacion {
    QString seccion;
    QString clave;
    QString porDefecto;
    GrupoClave grupo;
    GlobalEstacion global;
};

// All keys of the loader, in the order it reads them.
const QList<ClaveEstacion>& ClavesEnOrdenDeLectura();
// The keys the saver writes, in its order: the folder keys left out and the
// second invoice format moved right after the first.
QList<ClaveEstacion> ClavesEnOrdenDeGrabacion();

// The keys the main frame reads once the user is in (the point-of-sale
// device and the financial-transactions tax), which neither the loader nor
// the saver carries.
const QList<ClaveEstacion>& ClavesDispositivos();

// The keys of one group of the loader, in loading order.
QList<ClaveEstacion> ClavesDelGrupo(GrupoClave grupo);

// The keys the general-parameters window edits: the fiscal printer, drawer
// and display of the station, the financial-transactions tax, and the VAT
// rates of the three kinds of payment, which only that window keeps (bound
// here to its own copies).
QList<ClaveEstacion> ClavesParametrosGenerales(Dec<7, 2>& ivaA, Dec<7, 2>& ivaB, Dec<7, 2>& ivaC);

// Each key's value, read into its global (or missing, its default).
void LeeClaves(const IniFile& ini, const QList<ClaveEstacion>& claves);
// Each key's global, as it is written.
void AgregaClaves(IniFile::Batch& lote, const QList<ClaveEstacion>& claves);

}  // namespace admin
