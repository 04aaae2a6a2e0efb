#pragma once
// What a write of the suite's users table (SECUSUML) must leave behind, the
// same from the portal's user form and from Quillon's: someone who may
// maintain users, and nothing of a deleted user that a new user with the
// same code would inherit. Both run inside the write's transaction, after
// SECUSUML was written, so that a refusal or a failure undoes the write.
#include "common/UsuarioNomina.h"

#include <QString>
#include <optional>

// Why the write of the user `codigo` (the code the form opened with) by
// `request` may not stand: the logged-in user deleting himself, or, when the
// user held the users right (SEC:ACCEUSU) as the form read it, no user left
// with that right once the write is done: counted inside the write's
// transaction, the rows counted held until it ends. Nothing when it may
// stand; a failed read of the users is a reason too.
std::optional<QString> ReparoUsuarios(int request, const QString& codigo, bool manteniaUsuarios);
// The same, told to the user; false when the write may not stand.
bool EscrituraUsuarioAdmitida(int request, const QString& codigo, bool manteniaUsuarios);

// Deletes everything that belongs to the user code: agenda entries,
// contacts, the notification recipient and its subscriptions, and the
// payroll row with its companies when they are the user's own (see
// UsuarioNomina.h). The accounting program keeps its user row, as it keeps
// the history of who posted what, but with no password, level or access.
// False (error status set) when a read or write failed; the payroll row's
// owner as found, so that the caller can tell a row left to another user.
struct Pertenencias {
    bool borradas = false;
    DuenoNomina nomina = DuenoNomina::Fallo;
    explicit operator bool() const { return borradas; }
};
Pertenencias BorraPertenenciasUsuario(const QString& codigo);

struct CWCONUSU;
// Whether the accounting program's user row is one a deleted user left:
// no password and no level (what BorraPertenenciasUsuario leaves of it).
bool ContabilidadSinDueno(const CWCONUSU& fila);
