#pragma once
// The portal's login: user code and password checked against SECUSUML (five
// wrong passwords end it), password ageing with up to five deferrals, the
// company check, and from it the password change, the reminder, the database
// credentials (Ctrl+M) and the language choice (the globe button).
#include "common/date/Date.h"

#include <QString>
#include <QStringList>

struct SECUSUML;

namespace portal {

// 1 when a user logged in: GLO::CODUSER holds the code, GLO::CLAVE the
// password as typed, SEC the user's record, and AccesoAdministrativo,
// AccesoNomina and AccesoUsuarios that user's flags. 0 otherwise.
long Login();

// The rules the window follows, reachable without a window.
namespace login {

// Passwords compare without regard to letter case and trailing blanks.
bool ClaveCoincide(const QString& tecleada, const QString& guardada);

enum class EstadoClave {
    Vigente,     // does not expire, or still within its days of validity
    Expirada,    // expired: the change may still be put off
    Bloqueada,   // expired and put off five times: no access until changed
};
EstadoClave EstadoDeLaClave(const SECUSUML& usuario, Long hoy);

// The English captions in the order of the window's caption controls:
// company, user, password, change password, forgot password, login, version.
QStringList TextosInglesLogin();

}  // namespace login
}  // namespace portal
