#pragma once
// What the administrative program's login and the portal's login decide
// alike. The two windows differ in look and in how they speak to the user;
// the password check, the password's ageing and the deferral written to the
// user's record are one and the same, so that a user meets the same rules in
// both programs.
#include "common/date/Date.h"
#include "common/ui/Message.h"

#include <QString>
#include <functional>
#include <optional>

struct SECUSUML;

// A new user's code holds at least this many characters in both programs
// (in the portal a password too); a shorter code gets this warning.
inline constexpr int kLargoMinimoUsuario = 4;
inline const QString kMinimoUsuario = QStringLiteral("El usuario debe contener mínimo (4) caracteres.");
// Whether a new user's code is too short: blanks before or after it are no
// characters of it. The one rule of every window that names a new user
// (both programs' user forms and Quillon's user copy).
bool CodigoUsuarioCorto(const QString& codigo);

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
// false when there is none, or when the users table cannot be read (the
// error status tells which: 35 for none).
bool LeeUsuario(const QString& codigo);
// Tells the user that the users table could not be read, with the
// database's reason.
void AvisaUsuariosIlegibles();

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
// The same, asked in message boxes with `icono`.
PasoTrasVencimiento PreguntaVencimiento(Long hoy, Icon icono);

// The check sequence both login windows run, in the order and with the texts
// the user meets in either program: empty user, empty password, unknown user,
// user without a password, wrong password (counted; the fifth ends the login)
// and the password's ageing. The window lends it its own message icons and
// the moves of its own controls.
class ControlAcceso {
public:
    static constexpr int kIntentosPermitidos = 5;

    struct Ventana {
        Icon iconoAviso;                       // icon of the check's warnings
        Icon iconoPregunta;                    // icon of the ageing questions
        std::function<void()> enfocaUsuario;   // focus to the user entry
        std::function<void()> enfocaClave;     // focus to the password entry
        std::function<void()> termina;         // ends the login, nobody in
    };
    explicit ControlAcceso(Ventana ventana) : ventana_(std::move(ventana)) {}

    // Where the user's look-up runs: leaving the user entry says it with a
    // full stop, reaching the password or the login button without.
    enum class Momento { AlDejarUsuario, AlEntrarClave };
    // Reads the user of `codigo` into SEC; tells an unknown one, or a users
    // table that cannot be read, and sends the focus back to the user entry.
    bool BuscaUsuario(const QString& codigo, Momento momento) const;

    // The checks on the user and the password, in the order the user meets
    // them; a users table that cannot be read stops them where the user is
    // looked up.
    enum class Rechazo { SinUsuario, SinClave, UsuarioDesconocido, UsuariosIlegibles, UsuarioSinClave, ClaveErronea };
    // The first check that `codigo` and `clave` fail; nothing when the
    // password matches, and SEC then holds the user's record. Tells nothing:
    // a start without a window (the portal's launch arguments) runs the
    // same checks as the windows.
    static std::optional<Rechazo> PrimerRechazo(const QString& codigo, const QString& clave);

    // Checks the user and the password; the first check that fails is told,
    // moves the focus and ends the checks. True when the password matches:
    // SEC then holds the user's record.
    bool CompruebaClave(const QString& codigo, const QString& clave);

    // The ageing of the accepted user's password as of `hoy`.
    PasoTrasVencimiento Vencimiento(Long hoy) const;

    int Intentos() const { return intentos_; }

private:
    void Avisa(const QString& texto) const;
    void AvisaDesconocido(Momento momento) const;
    bool CuentaClaveErronea();

    Ventana ventana_;
    int intentos_ = 0;
};
