#pragma once
// The rules of the user form as data: which rights hang on which, and which
// controls each right shows or hides. A state is the record being edited and
// the visibility of the controls the rules act on, by control number; the
// form applies the state to its window, the tests read it directly.
#include "common/LoginRules.h"
#include "common/data/tables/SECUSUML.h"
#include "common/date/Date.h"

#include <QString>
#include <map>

namespace admin {

// Control number -> shown. Controls the rules never touch are not listed.
using Visibles = std::map<int, bool>;

struct EstadoUsuario {
    SECUSUML rec;
    Visibles visible;
    bool codigoHabilitado = true;

    bool Visible(int feq) const;   // unlisted controls count as shown
};

// A new user: the record as the dictionary primes it, plus the two values
// every new user starts with.
void PreparaNuevoUsuario(SECUSUML& rec);

// Controls hidden when the window is built, the rest shown.
Visibles VisibilidadAlConstruir();

// What accepting check `feq` does: its dependency rule (before the class
// library's handling), then its visibility rule. Other controls: nothing.
void ReglaDependencia(int feq, EstadoUsuario& estado);
void ReglaVisibilidad(int feq, EstadoUsuario& estado);
void AceptaCasilla(int feq, EstadoUsuario& estado);

// Opening, step by step: the visibility rules from the record (while the
// window is built) and the steps of the open event.
void AplicaVisibilidadInicial(EstadoUsuario& estado);
void AplicaAlAbrir(EstadoUsuario& estado, int request, Byte mensajesActivos);

// The whole opening: record and request in, record and visibility out.
EstadoUsuario EstadoAlAbrir(const SECUSUML& rec, int request, Byte mensajesActivos);

}  // namespace admin
