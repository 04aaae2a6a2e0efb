/*
 * Builds the record of a copied user and adds it through the shared buffer ASEC, then makes sure a
 * register exists through CAH when the copied options ask for one.
 */
#include "front/config/users/CopiaUsuario.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CAJAH.h"

namespace admin {

SECUSUML NuevoUsuarioCopia(const SECUSUML& copiado, const QString& codigo) {
    SECUSUML nuevo = copiado;
    nuevo.ACCNOMORU = 0;
    nuevo.CODUSER = codigo;
    nuevo.DESCRIP = QStringLiteral("Copia de ") + copiado.DESCRIP.Clipped();
    nuevo.CLAVE = "";
    // The secrets belong to the person, not to the rights being copied.
    nuevo.ACCPRE = "";
    nuevo.ACCRES = "";
    nuevo.USUARIO_SMS = "";
    nuevo.CLAVE_SMS = "";
    return nuevo;
}

namespace {

// A register already filed under the code counts as success and is left as it is.
bool AgregaCajaSiFalta(const QString& codigo) {
    CAH = CAJAH{};
    CAH.CODIGO = codigo;
    if (Access<CAJAH>().TryFetch(CAJAH::KEYCAJ01) == Level::Benign) return true;
    CAH = CAJAH{};
    CAH.CODIGO = codigo;
    return Access<CAJAH>().TryInsert() == Level::Benign;
}

}  // namespace

ResultadoCopia CopiaUsuario(const SECUSUML& copiado, const QString& codigo) {
    ASEC = ASECUSUML{};
    ASEC = NuevoUsuarioCopia(copiado, codigo);
    if (Access(ASEC).TryInsert() != Level::Benign) return ResultadoCopia::UsuarioNoAgregado;
    // The user's insert has already succeeded here, so CajaNoAgregada means a user added without
    // its register.
    if (ASEC.ACTUALIZACAJA == 1 && !AgregaCajaSiFalta(ASEC.CODUSER.Clipped())) return ResultadoCopia::CajaNoAgregada;
    return ResultadoCopia::Copiado;
}

}  // namespace admin
