#include "front/startup/LoginPorArgumentos.h"

#include "common/LoginRules.h"
#include "common/data/tables/SECUSUML.h"
#include "common/text/FixedText.h"

namespace admin {

std::optional<QString> LoginPorArgumentos(const QStringList& argumentos, const QString& codigoLanzamiento) {
    const QString codigo = argumentos.value(0);
    if (codigo.isEmpty() || codigo != codigoLanzamiento) return std::nullopt;
    const CString<20> usuario(argumentos.value(1));
    if (!LeeUsuario(usuario.Str())) return std::nullopt;
    // A user without a password is closed until one is set (a copied user
    // starts that way); ClaveCoincide never matches an empty stored password.
    if (!ClaveCoincide(argumentos.value(2), SEC.CLAVE)) return std::nullopt;
    return usuario.Clipped();
}

}  // namespace admin
