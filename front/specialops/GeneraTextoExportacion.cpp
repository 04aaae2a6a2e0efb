/*
 * Writes the migration text file and announces it only when EscribeArchivoOstrel reports success;
 * the answer is 0 either way.
 */
#include "front/specialops/GeneraTextoExportacion.h"

#include "front/specialops/ArchivoOstrel.h"

namespace admin {

Byte GeneraTextoExportacion() {
    const QString nombre = QStringLiteral("ADMIN_CORVEL.TXT");
    if (EscribeArchivoOstrel(ArchivoOstrel::Migracion, RutaArchivoOstrel(nombre))) AvisaArchivoGenerado(nombre);
    return 0;
}

}  // namespace admin
