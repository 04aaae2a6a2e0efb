#pragma once
// The administrative program as a process: the global objects made before
// any window (IniciaGlobales), the program body that prepares the managers
// and the suite's libraries, runs the main frame once and ends everything in
// order (ArranqueAdministrativo), and the module's end (TerminaModulo).
#include <QStringList>

namespace admin {
void IniciaGlobales();
// `argumentos`: the program's command line, without the program's name.
void ArranqueAdministrativo(const QStringList& argumentos);
void TerminaModulo();
}  // namespace admin
