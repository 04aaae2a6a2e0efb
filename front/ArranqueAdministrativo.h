#pragma once
// The administrative program as a process: the global objects made before
// any window (IniciaGlobales), the program body that prepares the managers
// and the suite's libraries, runs the main frame once and ends everything in
// order (ArranqueAdministrativo), and the module's end (TerminaModulo).

namespace admin {
void IniciaGlobales();
void ArranqueAdministrativo();
void TerminaModulo();
}  // namespace admin
