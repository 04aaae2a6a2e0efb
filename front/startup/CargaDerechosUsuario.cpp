/*
 * Assigns the SEC record's rights to the DCT globals of the same name, plus two whose names
 * differ: USACAJA and GLO::OBSERVACION.
 */
#include "front/startup/CargaDerechosUsuario.h"

#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"

namespace admin {

void CargaDerechosUsuario() {
    const SECUSUML& user = SEC;
#define COPY_RIGHT(Type, Name) DCT::Name = user.Name;
    DCT_RIGHTS_BEFORE_CASH(COPY_RIGHT)
    DCT::USACAJA = user.ACTUALIZACAJA;
    GLO::OBSERVACION = user.OBSERVACIONFAC;
    DCT_RIGHTS_AFTER_CASH(COPY_RIGHT)
#undef COPY_RIGHT
}

}  // namespace admin
