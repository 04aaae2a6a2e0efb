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
    // Made by AnyOf: the predicate holds when any one of `anyOf` does (each
    // one's predicates all holding), and field, op and value are unused. A
    // read then takes only the rows it keeps, whatever combination of values
    // chooses them.
    bool alternatives = false;
    std::vector<std::vector<Predicate>> anyOf;

    Predicate(QString f, Op o, QVariant v) : field(std::move(f)), op(o), value(std::move(v)) {}
    Predicate(QString f, Op o, const char* v) : Predicate(std::move(f), o, QString::fromUtf8(v)) {}
    Predicate(QString f, Op o, const QString& v) : Predicate(std::move(f), o, QVariant(v)) {}
    Predicate(QString f, Op o, int v) : Predicate(std::move(f), o, QVariant(qlonglong(v))) {}
    Predicate(QString f, Op o, long long v) : Predicate(std::move(f), o, QVariant(qlonglong(v))) {}
    Predicate(QString f, Op o, const Decimal& v) : Predicate(std::move(f), o, QVariant(v.ToString())) {}

    // Any one of `filters` holds; none of no filters does.
    static Predicate AnyOf(std::vector<std::vector<Predicate>> filters) {
        Predicate p(QString(), Op::Equal, QVariant());
        p.alternatives = true;
        p.anyOf = std::move(filters);
        return p;
    }
    // `field` equals one of `values`.
    template <class T>
    static Predicate OneOf(const QString& field, std::initializer_list<T> values) {
        std::vector<std::vector<Predicate>> filters;
        for (const T& v : values) filters.push_back({Predicate(field, Op::Equal, v)});
        return AnyOf(std::move(filters));
    }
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
