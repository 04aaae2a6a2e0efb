#pragma once
// The agenda's calendar as the portal's main window shows it: a month in
// 42 day buttons (six weeks, Sunday first) and the date of the day the user
// works on, module-wide so that it outlives the panel and primes new
// agenda entries.
#include "common/date/Date.h"

#include <array>

namespace portal {

// The agenda date ("glo:fechaagenda" for the list's filter): 0 until the
// main window first opens, then today until the calendar moves it.
inline Long fechaagenda = 0;

// The day number each of the 42 buttons shows for `mes` of `anio` (0: the
// button is blank). A month outside 1 to 12 shows no day at all.
std::array<int, 42> DiasDelCalendario(int mes, int anio);

// The month before and after `mes`; the year is left alone, so January goes
// back to December and December on to January.
int MesAnterior(int mes);
int MesSiguiente(int mes);

// The agenda date after the month buttons: the day of `fecha` in `mes` of
// the year of `fecha`, carried as the runtime's dates carry (31 in
// February is 2 or 3 March).
Long FechaEnMes(Long fecha, int mes);

}  // namespace portal
