/*
 * Judges the user form's fields and returns the first objection found, with the field to go back
 * to. Nothing is stored or shown here, so the form must act on the result.
 */
#include "portal/ReglasUsuario.h"

namespace portal {
namespace {

const QString kSinNombre = QStringLiteral("No ha indicado el nombre del usuario.");

// Blanks at both ends are not counted: " ab " has a length of 2.
bool ClaveCorta(const QString& clave) { return clave.trimmed().size() < kLargoMinimoUsuario; }

}  // namespace

std::optional<Reparo> CodigoAceptado(const QString& codigo, bool codigoEditable) {
    if (codigoEditable && CodigoUsuarioCorto(codigo)) return Reparo{kMinimoUsuario, CampoUsuario::Codigo};
    return std::nullopt;
}

std::optional<Reparo> LlegaAlNombre(const QString& codigo, bool codigoEditable) {
    if (!codigoEditable) return std::nullopt;
    // An empty code gets its own message here; CodigoAceptado would call it too short.
    if (codigo.trimmed().isEmpty()) return Reparo{QStringLiteral("No ha indicado el Usuario"), CampoUsuario::Codigo};
    return CodigoAceptado(codigo, codigoEditable);
}

std::optional<Reparo> LlegaALaClave(const QString& codigo, const QString& nombre, bool codigoEditable) {
    // The name is judged before the code, so when both are wrong the name is told first.
    if (nombre.trimmed().isEmpty()) return Reparo{kSinNombre, CampoUsuario::Nombre};
    return CodigoAceptado(codigo, codigoEditable);
}

std::optional<Reparo> ClaveAceptada(const QString& clave) {
    if (ClaveCorta(clave))
        return Reparo{QStringLiteral("La clave debe contener mínimo (4) caracteres."), CampoUsuario::Clave};
    return std::nullopt;
}

std::optional<Reparo> NombreAlGrabar(const QString& nombre) {
    if (nombre.trimmed().isEmpty()) return Reparo{kSinNombre, CampoUsuario::Nombre};
    return std::nullopt;
}

}  // namespace portal
