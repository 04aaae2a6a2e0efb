#pragma once
// Writes one of the two text files for the accounting product from the
// tables, on the calling thread's record buffers, with the progress window
// open. The file is written beside its place and takes the place of the
// earlier one only when the disk holds all of it: a failure (the file
// cannot be created, a table cannot be read, a line cannot be written or
// the disk does not take it, an amount does not fit its column) is shown
// with the system's reason and the process cancelled, and the earlier file
// stays as it was.
#include "front/specialops/SeccionesOstrel.h"

#include <QString>

namespace admin {

struct RangoFacturas {
    Long desde = 0;
    Long hasta = 0;
};

// The file's path in the program folder: GLO:RUTAPROG and `nombre`.
QString RutaArchivoOstrel(const QString& nombre);

// True when the whole file was written. `rango` is read for the invoices
// of the accounting file only.
bool EscribeArchivoOstrel(ArchivoOstrel archivo, const QString& ruta, RangoFacturas rango = {});

// "Se ha generado en archivo de texto de nombre <nombre>, en la ruta ..."
void AvisaArchivoGenerado(const QString& nombre);

}  // namespace admin
