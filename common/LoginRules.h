#pragma once
// What the administrative program's login and the portal's login decide
// alike. The two windows differ in look and in how they speak to the user;
// the password check, the password's ageing and the deferral written to the
// user's record are one and the same, so that a user meets the same rules in
// both programs.
#include "common/date/Date.h"

#include <QString>
#include <functional>

struct SECUSUML;

// Passwords compare without regard to letter case and trailing blanks; an
// empty stored password matches nothing.
bool ClaveCoincide(const QString& tecleada, const QString& guardada);

enum class EstadoClave {
    Vigente,     // no expiry, or still within its days of validity
    Expirada,    // expired: the user may still put the change off
    Bloqueada,   // expired and put off five times: no access until changed
};
// The deferral count is looked at before the date, so a blocked password
// stays blocked whatever its date until a completed change resets the count.
EstadoClave EstadoDeLaClave(const SECUSUML& usuario, Long hoy);

// Reads the user whose code is `codigo` into the SECUSUML buffer (SEC);
// false when there is none.
bool LeeUsuario(const QString& codigo);

// What a login does once the password of the user in SEC was accepted.
enum class PasoTrasVencimiento {
    Entrar,         // the user is in
    CambiarClave,   // the user chose to change the password now
    Quedarse,       // the user stays at the login
};
// Follows the ageing of SEC's password as of `hoy`. An expired or blocked
// password asks the user (through `pregunta`, true for yes) whether to change
// it now; an expired one the user puts off counts one deferral in the user's
// record and lets the user in. A deferral that could not be written is shown
// and keeps the user out: otherwise a record that refuses writes would give
// deferrals without end.
PasoTrasVencimiento ResuelveVencimiento(Long hoy, const std::function<bool(const QString&)>& pregunta);
