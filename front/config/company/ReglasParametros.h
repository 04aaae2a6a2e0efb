#pragma once
// The rules of the general-parameters form that need no window: the values
// the company record gets when the form opens, the checks and clean-ups of
// its save, the tax-transaction record's first values, the company globals
// the save refreshes, and what removing a notification recipient does.
#include "common/data/tables/IGTFCONFIG.h"
#include "common/data/tables/PARAMEML.h"

#include <QString>

namespace admin {

// --- Opening.

// Out-of-range line lengths (the first of each set decides) become 60 for
// observation lines and 80 for extra description lines, all ten at once.
void CorrigeLongitudes(PARAMEML& par);
// Blank observation captions 02 to 10 read "Observacion 02" ... ; 01 stays.
void CompletaObservaciones(PARAMEML& par);
// Blank mobile prefixes become "414"; blank geographic names "País:",
// "Estado:", "Ciudad:"; a blank bar-code choice "Codigo".
void CompletaValoresVacios(PARAMEML& par);
// Without regime invoicing the flag is 0 and the regime-1 label blank.
void ApagaRegimenSinFacturacion(PARAMEML& par);
// Every value the company record takes when the form opens: the ones above,
// a blank logo as `logoPorDefecto`, and no withholding percentage for a
// company that is not a special taxpayer.
void ValoresAlAbrir(PARAMEML& par, const QString& logoPorDefecto);
// The invoice counter's caption: the regime-1 label while regime invoicing is on.
QString RotuloFactura(const PARAMEML& par);

// The ten document counters whose change the save asks about.
struct Contadores {
    Long valores[10] = {};
    bool operator==(const Contadores&) const = default;
};
Contadores ContadoresDe(const PARAMEML& par);

// The tax-transaction record gets its first values when its value is blank
// or zero: "Dolar", 5.04, "1" (multiplies) and code "00".
bool IgtfSinValor(const IGTFCONFIG& igtf);
void IgtfValoresIniciales(IGTFCONFIG& igtf);

// --- Saving.

// Which field a refused save puts the focus on.
enum class CampoRechazo { Ninguno, FechaPeriodoInicial, Categoria1, Categoria2, Categoria3, FechaCierre };
struct Rechazo {
    CampoRechazo campo = CampoRechazo::Ninguno;
    QString texto;
    bool Hay() const { return campo != CampoRechazo::Ninguno; }
};
inline const QString AnoNoValido = QStringLiteral("El año indicado no es válido.");

// Checks 1 to 4 of the save, in their order; statistics dates are cleared
// when statistics are off. `anoActual` is the year of today's date.
Rechazo ValidaParametros(PARAMEML& par, int anoActual);
// The closing date's year lies between 2000 and the current year.
bool AnoCierreValido(Long fechaCierre, int anoActual);
// Taxes 2 and 3 switched off lose name and rate; without the discount the
// two maximum amounts are 0.
void LimpiaImpuestosInactivos(PARAMEML& par);
// The company globals after a save, from the thread's PAR buffer: the mirror
// of the program's start, except the currency sign, the automatic service
// codes, the notification switch, the conversion operation and the
// observation lengths (those keep their values until the next start), plus
// the formal-taxpayer and document-classifier flags.
void RefrescaEmpresaTrasParametros();

// --- Notification recipients.

// What dropping a recipient on the users list does.
struct Retiro {
    bool borraLocal = false;     // the recipient and its subscriptions go
    bool llamaServicio = false;  // and the service is asked to remove it (after)
    QString aviso;               // told first, when not empty ("Mensaje de Error")
};
Retiro DecideRetiro(Long idDravik, const QString& token, Long nroRegistro);

}  // namespace admin
