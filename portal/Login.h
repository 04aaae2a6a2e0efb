#pragma once
// The portal's login: user code and password checked against SECUSUML (five
// wrong passwords end it), password ageing with up to five deferrals, the
// company check, and from it the password change, the reminder, the database
// credentials (Ctrl+M) and the language choice (the globe button).
#include "common/LoginRules.h"

#include <QString>
#include <QStringList>

namespace portal {

// 1 when a user logged in: GLO::CODUSER holds the code, GLO::CLAVE the
// password as typed, SEC the user's record, and AccesoAdministrativo,
// AccesoNomina and AccesoUsuarios that user's flags. 0 otherwise.
long Login();

// The rules the window follows, reachable without a window. The password
// rules it shares with the administrative program's login are in
// common/LoginRules.h.
namespace login {

// The English captions in the order of the window's caption controls:
// company, user, password, change password, forgot password, login, version.
QStringList TextosInglesLogin();

}  // namespace login
}  // namespace portal

// The window's control numbers, for the window and its tests.
namespace portal::LoginFeq {
enum : int {
    Usuario = 1,
    Clave = 2,
    Modificar = 3,
    Pregunta = 4,
    IniciarSesion = 5,
    EmpresaPrompt = 6,
    Nombre = 7,
    UsuarioPrompt = 8,
    ClavePrompt = 9,
    VersionPrompt = 10,
    Version = 11,
    Translate = 12,
    InglesUsuario = 13,   // "User" and "Login" on the band, shown in English only
    InglesLogin = 14,
    LineaVersion = 15,    // the rule before the version, shown in English only
};
}  // namespace portal::LoginFeq
