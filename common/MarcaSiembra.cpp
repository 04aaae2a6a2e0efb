/*
 * Reads and writes the single numbered record that marks a database as seeded, keeping "not
 * seeded" apart from "could not tell".
 */
#include "common/MarcaSiembra.h"

#include "common/data/Database.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SIEMBRAML.h"

#include <optional>

namespace {
constexpr Short kNumeroMarca = 1;
}  // namespace

Siembra EstadoSiembra(Database& base) {
    const std::optional<bool> tabla = base.HoldsTable(SIEMBRAML::Def().Name());
    // An empty optional means the question itself failed; only a definite false counts as
    // unseeded.
    if (!tabla) return Siembra::Fallo;
    if (!*tabla) return Siembra::SinSembrar;
    SIEMBRAML marca;
    marca.NUMERO = kNumeroMarca;
    if (Access(marca, &base).TryFetch(SIEMBRAML::KEYSIE01) == Level::Benign) return Siembra::Sembrada;
    return ErrorCode() == FileError::RecordNotFound ? Siembra::SinSembrar : Siembra::Fallo;
}

bool MarcaSiembra(Long hoy) {
    SIEMBRAML marca;
    marca.NUMERO = kNumeroMarca;
    marca.FECHA = hoy;
    if (Access(marca).TryInsert() == Level::Benign) return true;
    // The fixed number makes a second insert collide, which proves the mark is already there.
    return ErrorCode() == FileError::DuplicateKey;
}
