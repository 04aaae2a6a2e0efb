#pragma once
// The checks of the portal's user form: what a user's code, name and
// password must be, and when each is looked at. Each check answers what the
// user is told and the field the focus goes back to, or nothing when it
// passes.
#include "common/LoginRules.h"

#include <QString>
#include <optional>

namespace portal {

enum class CampoUsuario { Codigo, Nombre, Clave };

struct Reparo {
    QString texto;
    CampoUsuario foco;
};

// A code is looked at only while it can be typed (a new user): an existing
// user keeps the code he has, whatever its length.
std::optional<Reparo> CodigoAceptado(const QString& codigo, bool codigoEditable);
std::optional<Reparo> LlegaAlNombre(const QString& codigo, bool codigoEditable);
std::optional<Reparo> LlegaALaClave(const QString& codigo, const QString& nombre, bool codigoEditable);
std::optional<Reparo> ClaveAceptada(const QString& clave);
// A user is not stored without a name, however the focus went.
std::optional<Reparo> NombreAlGrabar(const QString& nombre);

}  // namespace portal
