/*
 * Asks for a date range, writes the accounting text file for it and announces the file only when
 * the writing succeeds.
 */
#include "front/specialops/GeneraTextoContabilizacion.h"

#include "common/globals.h"
#include "front/specialops/ArchivoOstrel.h"
#include "front/specialops/PideFechadesdeHasta.h"

namespace admin {

Byte GeneraTextoContabilizacion() {
    const QString nombre = QStringLiteral("CONTAB_CORVEL.TXT");
    // Cleared first, so that dates left by an earlier process cannot pass for an answer below.
    GLO::FECHADESDE = 0;
    GLO::FECHAHASTA = 0;
    PideFechadesdeHasta();
    if (GLO::FECHADESDE == 0 || GLO::FECHAHASTA == 0) return 0;
    if (EscribeArchivoOstrel(ArchivoOstrel::Contabilizacion, RutaArchivoOstrel(nombre),
                             {GLO::FECHADESDE, GLO::FECHAHASTA}))
        AvisaArchivoGenerado(nombre);
    return 0;
}

}  // namespace admin
