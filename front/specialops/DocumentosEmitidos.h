#pragma once
// The range of the books' walks of the documents: each walk starts on an
// issue-date key at the first day of its range, and the database reads only
// the documents of the book's side issued from `desde` to `hasta`, so that
// no earlier or later one, nor one of the other side, is read at all. Both
// bounds are conditions of their own: a key that leads with the side is
// then read from the first day, not from the side's first document.
#include "common/data/FileManager.h"
#include "common/date/Date.h"

namespace admin {

// `lado`: 0 for the suppliers' documents, 1 for the clients'.
inline Filter EmitidosEntre(Byte lado, Long desde, Long hasta) {
    return {Predicate(QStringLiteral("TIPOPRO"), Op::Equal, int(lado)),
            Predicate(QStringLiteral("FECHAEMI"), Op::GreaterOrEqual, qlonglong(desde)),
            Predicate(QStringLiteral("FECHAEMI"), Op::LessOrEqual, qlonglong(hasta))};
}

// The same, the cancelled documents (status 3) left out.
inline Filter VigentesEmitidosEntre(Byte lado, Long desde, Long hasta) {
    Filter filtro = EmitidosEntre(lado, desde, hasta);
    filtro.push_back(Predicate(QStringLiteral("ESTATUS"), Op::NotEqual, 3));
    return filtro;
}

}  // namespace admin
