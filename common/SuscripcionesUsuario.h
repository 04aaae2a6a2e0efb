#pragma once
// A notification recipient's subscriptions (SECUSUDNOTIFY): read in key order
// by the recipient's forms, removed with the recipient or with the user.
#include "common/Level.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUDNOTIFY.h"

#include <QString>

// Visits the subscriptions of `codUsuario` in SECUSUDNOTIFY key order (module
// code, then number), read a page at a time; false when a read failed, the
// rows before it visited.
template <class Visit>
bool RecorreSuscripciones(const QString& codUsuario, Visit visit) {
    constexpr int kPorPagina = 50;
    SECUSUDNOTIFY desde;
    desde.CODUSER = codUsuario;
    auto file = Access(desde);
    const Filter delUsuario{{QStringLiteral("CODUSER"), Op::Equal, desde.CODUSER.Clipped()}};
    KeyPosition posicion = file.ValuesOf(SECUSUDNOTIFY::KEYSECD01, desde, 1);
    for (;;) {
        const auto pagina =
            file.ReadPage(SECUSUDNOTIFY::KEYSECD01, Direction::Forward, posicion, kPorPagina, delUsuario);
        if (!pagina) return false;
        for (const SECUSUDNOTIFY& fila : *pagina) visit(fila);
        if (pagina->size() < kPorPagina) return true;
        posicion = file.PositionOf(SECUSUDNOTIFY::KEYSECD01, pagina->back());
    }
}

// Deletes every subscription of `codUsuario`, each through the checked
// delete of the row as read; Level::Benign when all went.
Level BorraSuscripciones(const QString& codUsuario);
