#pragma once
// The administrative program's own login window: user code and password
// checked against SECUSUML, wrong passwords counted (the fifth ends the
// login), password ageing with deferrals, the on-screen keyboard of touch
// workstations, the company's name and fiscal number and the country flag.
#include "common/LoginRules.h"

#include <QString>

namespace admin {

// Runs the login window. 1 when a user has logged in: GLO::CODUSER holds the
// code as typed, SEC that user's record and the rights flags that user's
// rights. 0 when the user cancelled or closed the window, after the fifth
// wrong password, or when the company record could not be read.
long Login();

// The rules the window follows, reachable without a window. The password
// rules it shares with the portal's login are in common/LoginRules.h.
namespace login {

// An on-screen key typed into a field whose caret stands before character
// `posicion` (1 = before the first): an empty field becomes the key's text;
// otherwise the key's text, trailing blanks removed, goes in at the caret.
// The result is cut to `tamano` characters.
QString InsertaTecla(const QString& campo, int posicion, const QString& tecla, int tamano);

// The control of the flag shown for a country code (61 to 80), 0 when the
// country has no flag; and the picture of a flag control.
int BanderaDelPais(const QString& codigo);
QString ImagenDeBandera(int control);

// The control number of an on-screen key by its text ("A", "Ñ", " " for the
// space bar, "7", "*", ...).
int ControlDeTecla(const QString& texto);

}  // namespace login
}  // namespace admin

// The window's control numbers, for the window and its tests.
namespace admin::LoginFeq {
enum : int {
    Usuario = 1,
    Teclado = 2,
    ClavePrompt = 3,
    Clave = 4,
    Olvido = 5,
    UsuarioPrompt = 6,
    Aceptar = 7,
    Cancelar = 9,
    Nombre = 11,
    NumFiscal = 12,
    Cambiar = 14,
    GrupoTeclado = 15,
    PrimeraBandera = 61,   // the country flags, 61 to 80
    PrimeraTecla = 100,    // the on-screen keys, in the order of their keyboards
    TeclaBorrar = 150,     // the number pad's clear key
    TeclaEntrar = 151,     // and its enter key
};
}  // namespace admin::LoginFeq
