#pragma once
// Typed predicates over dictionary columns, for filters, ranges and locators
// of lists. A predicate names a field of the table's dictionary and carries a
// value; the value always travels as a bound parameter, never as SQL text.
#include "common/decimal/Decimal.h"

#include <QString>
#include <QVariant>
#include <vector>

enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, StartsWith, Contains };

struct Predicate {
    QString field;   // a field name of the table (without prefix)
    Op op = Op::Equal;
    QVariant value;  // text (QString), whole number, or decimal (as Decimal text)

    Predicate(QString f, Op o, QVariant v) : field(std::move(f)), op(o), value(std::move(v)) {}
    Predicate(QString f, Op o, const char* v) : Predicate(std::move(f), o, QString::fromUtf8(v)) {}
    Predicate(QString f, Op o, const QString& v) : Predicate(std::move(f), o, QVariant(v)) {}
    Predicate(QString f, Op o, int v) : Predicate(std::move(f), o, QVariant(qlonglong(v))) {}
    Predicate(QString f, Op o, long long v) : Predicate(std::move(f), o, QVariant(qlonglong(v))) {}
    Predicate(QString f, Op o, const Decimal& v) : Predicate(std::move(f), o, QVariant(v.ToString())) {}
};

// All predicates must hold (AND). An empty filter lets every row through.
using Filter = std::vector<Predicate>;

// Where a read in key order starts.
struct KeyPosition {
    enum class Kind {
        Start,   // the first row in the direction of reading
        At,      // rows whose key is equal to or beyond these values (a prefix of the key may be given)
        After,   // rows strictly beyond this row's position (key values and identity, from PositionOf)
    };
    Kind kind = Kind::Start;
    std::vector<QVariant> values;

    static KeyPosition Start() { return {}; }
};

enum class Direction { Forward, Backward };
