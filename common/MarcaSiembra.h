#pragma once
// The mark of a seeded company database (table SIEMBRAML). The portal seeds
// a database once in its life and marks it; from then on nothing is seeded
// again, even when a table it seeded becomes empty, and Quillon opens only a
// marked database, since it never creates or seeds one itself.
#include "common/date/Date.h"

class Database;

enum class Siembra { Sembrada, SinSembrar, Fallo };

// Whether the portal has seeded `base`. Nothing is created: a database
// without the mark's table was never seeded. Fallo (error status set) when
// the database cannot be reached or read.
Siembra EstadoSiembra(Database& base);

// Marks the current database as seeded on `hoy`. A mark that another
// station left first counts as done. False (error status set) otherwise.
bool MarcaSiembra(Long hoy);
