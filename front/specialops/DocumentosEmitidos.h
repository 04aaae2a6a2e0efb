#pragma once
// The bound of the books' walks of the documents: each walk starts on an
// issue-date key at the first day of its range, and the database stops it
// after the last document issued by `hasta`, so that no later one is read.
#include "common/data/FileManager.h"
#include "common/date/Date.h"

namespace admin {

inline Filter EmitidosHasta(Long hasta) {
    return {Predicate(QStringLiteral("FECHAEMI"), Op::LessOrEqual, qlonglong(hasta))};
}

}  // namespace admin
