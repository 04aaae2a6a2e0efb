#pragma once
// The bound of the books' walks of the documents: each walk starts on an
// issue-date key at the first day of its range, and the database reads only
// the documents of the book's side issued by `hasta`, so that no later one,
// nor one of the other side, is read at all.
#include "common/data/FileManager.h"
#include "common/date/Date.h"

namespace admin {

// `lado`: 0 for the suppliers' documents, 1 for the clients'.
inline Filter EmitidosHasta(Byte lado, Long hasta) {
    return {Predicate(QStringLiteral("TIPOPRO"), Op::Equal, int(lado)),
            Predicate(QStringLiteral("FECHAEMI"), Op::LessOrEqual, qlonglong(hasta))};
}

// The same, the cancelled documents (status 3) left out.
inline Filter VigentesEmitidosHasta(Byte lado, Long hasta) {
    Filter filtro = EmitidosHasta(lado, hasta);
    filtro.push_back(Predicate(QStringLiteral("ESTATUS"), Op::NotEqual, 3));
    return filtro;
}

}  // namespace admin
