#pragma once
// Copying a user into a new one: the new user takes every right and option
// of the user copied, under a new code, named "Copia de " and the copied
// user's name, with no password, no access to the payroll program, and none
// of the copied user's secrets (secret question and answer, personal text
// message account). A cashier's copy gets its own cash register.
#include "common/Level.h"
#include "common/data/tables/SECUSUML.h"

#include <QString>

namespace admin {

// The record of the new user, built from the user copied.
SECUSUML NuevoUsuarioCopia(const SECUSUML& copiado, const QString& codigo);

enum class ResultadoCopia { Copiado, UsuarioNoAgregado, CajaNoAgregada };

// Adds the new user through the ASEC buffer (the copied user stays in SEC)
// and, when the copy is a cashier without a cash register, adds the
// register (CAJAH) under the new code. A refused add of the user stops the
// copy: no register is added. The error status tells why a step failed.
ResultadoCopia CopiaUsuario(const SECUSUML& copiado, const QString& codigo);

}  // namespace admin
