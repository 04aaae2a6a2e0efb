#pragma once
// The collection of the detailed sales book: this workstation's rows of
// TEMPLIBROVENTAS are emptied (and TEMPLIBROVENTAS1 with them), then every
// client document of the range becomes one row, under the progress window.
// The business tables are only read. The emptying of each temporary table
// is one statement, all or nothing; the rows are written in short batches,
// so that the other program's saves never wait long on the embedded
// database: a collection that fails keeps the batches written before it,
// which the next run empties, and no book is made from them.
#include "common/date/Date.h"
#include "front/specialops/LibroVentasDetallado.h"

#include <optional>

namespace admin {

// Rate A and rate B: keys "IVAA" and "IVAB" of section "Sistemas" of the
// workstation's Meridan.ini, 0 when missing or not a number.
AlicuotasLibroVentas LeeAlicuotasLibroVentas();

// Empty this workstation's rows of TEMPLIBROVENTAS, and the whole of
// TEMPLIBROVENTAS1, each in one statement. False, with the error shown and
// nothing deleted, when the delete fails.
bool VaciaTempLibroVentas();
bool VaciaTempLibroVentas1();

// The whole collection of the documents issued from `desde` to `hasta`.
// Answers the rates the rows were classified with; nothing, with the error
// shown, when a table could not be read or written: no book is to be made
// from what was collected.
std::optional<AlicuotasLibroVentas> ConstruyeLibroVentas(Long desde, Long hasta);

}  // namespace admin
