#include "common/data/StatementText.h"

#include "common/data/Errors.h"
#include "common/data/SqlSupport.h"

namespace sql {
namespace {

QString Comparison(Op op) {
    switch (op) {
    case Op::Equal: return QStringLiteral("=");
    case Op::NotEqual: return QStringLiteral("<>");
    case Op::Less: return QStringLiteral("<");
    case Op::LessOrEqual: return QStringLiteral("<=");
    case Op::Greater: return QStringLiteral(">");
    case Op::GreaterOrEqual: return QStringLiteral(">=");
    case Op::StartsWith:
    case Op::Contains: return QStringLiteral("LIKE");
    }
    return {};
}

// LIKE patterns take the value literally: its own wildcards are escaped.
QString LikePattern(const QString& text, Op op) {
    QString escaped = text;
    escaped.replace(QLatin1Char('!'), QLatin1String("!!"));
    escaped.replace(QLatin1Char('%'), QLatin1String("!%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("!_"));
    return (op == Op::Contains ? QStringLiteral("%") : QString()) + escaped + QLatin1Char('%');
}

// The SQL of a read of a shape.
class ReadText {
public:
    ReadText(const Database& db, const ReadShape& shape) : db_(db), shape_(shape), def_(*shape.def) {}

    QString Select() const {
        QStringList columns;
        if (shape_.columns.empty()) return QStringLiteral("SELECT %1 FROM %2").arg(ColumnList(db_, def_), Source()) + Tail();
        for (int f : shape_.columns) columns << Column(f);
        return QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1String(", ")), Source()) + Tail();
    }
    QString Count() const {
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(TableName()) + Tail();
        return shape_.locking && db_.IsServer() ? count + QLatin1String(" FOR UPDATE") : count;
    }
    // The server takes an index for a delete only in its form for several
    // tables, here naming one.
    QString Delete() const {
        if (!shape_.index || !db_.IsServer()) return QStringLiteral("DELETE FROM %1").arg(TableName()) + Tail();
        return QStringLiteral("DELETE %1 FROM %2").arg(TableName(), Source()) + Tail();
    }

private:
    QString TableName() const { return Table(db_, def_); }
    // The server's optimiser, given a long range, leaves a walk's key for
    // an index that matches the filter better (the side before the date)
    // and sorts the whole range first: the walk names the index of its own
    // key, whose order it reads in.
    QString Source() const {
        if (!shape_.index || !db_.IsServer()) return TableName();
        return TableName() + QStringLiteral(" FORCE INDEX (%1)").arg(Quote(db_, IndexName(def_, *shape_.index)));
    }
    QString Column(int f) const { return Quote(db_, def_.Fields()[f].name); }

    // The condition the filter's term at `i` makes (a comparison, or a
    // group of alternatives whole); `i` is left past it.
    QString Condition(size_t& i) const {
        const FilterTerm& term = shape_.filter[i++];
        if (term.kind == FilterTerm::Compare) {
            if (term.op == Op::StartsWith || term.op == Op::Contains)
                return Column(term.field) + QStringLiteral(" LIKE ? ESCAPE '!'");
            return Column(term.field) + QLatin1Char(' ') + Comparison(term.op) + QLatin1Char(' ') +
                   Placeholder(db_, def_.Fields()[term.field]);
        }
        QStringList alternatives;
        while (shape_.filter[i].kind == FilterTerm::Alternative) {
            ++i;
            QStringList all;
            while (shape_.filter[i].kind == FilterTerm::Compare || shape_.filter[i].kind == FilterTerm::Open)
                all << Condition(i);
            alternatives << (all.isEmpty() ? QStringLiteral("1 = 1")
                                           : QLatin1Char('(') + all.join(QLatin1String(" AND ")) + QLatin1Char(')'));
        }
        ++i;   // the group's close
        if (alternatives.isEmpty()) return QStringLiteral("1 = 0");
        return QLatin1Char('(') + alternatives.join(QLatin1String(" OR ")) + QLatin1Char(')');
    }

    QString Tail() const {
        QStringList conditions;
        for (size_t i = 0; i < shape_.filter.size();) conditions << Condition(i);
        for (int f : shape_.equal) conditions << Column(f) + QLatin1String(" = ") + Placeholder(db_, def_.Fields()[f]);
        AddPosition(conditions);
        QString s;
        if (!conditions.isEmpty()) s += QLatin1String(" WHERE ") + conditions.join(QLatin1String(" AND "));
        if (!shape_.order.empty()) {
            QStringList parts;
            for (int f : shape_.order)
                parts << Column(f) + (shape_.direction == Direction::Backward ? QLatin1String(" DESC") : QLatin1String(""));
            s += QLatin1String(" ORDER BY ") + parts.join(QLatin1String(", "));
        }
        if (shape_.limit) s += QLatin1String(" LIMIT ?");
        return s;
    }

    // Rows at or beyond a position of the order columns (keyset paging).
    void AddPosition(QStringList& conditions) const {
        const int n = shape_.positionCount;
        if (shape_.from == KeyPosition::Kind::Start || n == 0) return;
        const bool forward = shape_.direction == Direction::Forward;
        const QString strict = forward ? QStringLiteral(">") : QStringLiteral("<");
        const QString last = shape_.from == KeyPosition::Kind::At ? strict + QLatin1Char('=') : strict;
        QStringList columns, marks;
        for (int i = 0; i < n; ++i) {
            columns << Column(shape_.order[i]);
            marks << Placeholder(db_, def_.Fields()[shape_.order[i]]);
        }
        if (!db_.IsServer()) {
            // SQLite walks its index from a row value comparison.
            if (n == 1) conditions << columns[0] + QLatin1Char(' ') + last + QLatin1String(" ?");
            else conditions << QStringLiteral("(%1) %2 (%3)").arg(columns.join(QLatin1String(", ")), last,
                                                                  marks.join(QLatin1String(", ")));
            return;
        }
        // The server gets the expanded form, led by a plain range on the
        // first column that its optimiser turns into an index range.
        QString expanded = columns[n - 1] + QLatin1Char(' ') + last + QLatin1Char(' ') + marks[n - 1];
        for (int i = n - 1; i-- > 0;)
            expanded = QStringLiteral("(%1 %2 %4 OR (%1 = %4 AND %3))").arg(columns[i], strict, expanded, marks[i]);
        if (n > 1) conditions << columns[0] + QLatin1Char(' ') + strict + QLatin1String("= ") + marks[0];
        conditions << expanded;
    }

    const Database& db_;
    const ReadShape& shape_;
    const TableDef& def_;
};

// That a column still holds a value: texts compared byte for byte (a change
// of letter case by another terminal is a change), NULLs compared as values.
QString SameValue(const Database& db, const FieldDef& f) {
    const QString column = Quote(db, f.name);
    if (db.IsServer())
        return f.kind == FieldKind::Text ? column + QLatin1String(" COLLATE utf8mb4_bin <=> ?")
                                         : column + QLatin1String(" <=> ") + Placeholder(db, f);
    return f.kind == FieldKind::Text ? column + QLatin1String(" IS ? COLLATE BINARY") : column + QLatin1String(" IS ?");
}

// The row found by its identity, still holding its values in `checked`.
QString UnchangedCondition(const Database& db, const TableDef& def, const std::vector<int>& checked) {
    QStringList parts;
    for (int f : def.Identity().fields)
        parts << Quote(db, def.Fields()[f].name) + QLatin1String(" = ") + Placeholder(db, def.Fields()[f]);
    for (int f : checked) parts << SameValue(db, def.Fields()[f]);
    return parts.join(QLatin1String(" AND "));
}

}  // namespace

Shape ReadShape::Key(char kind) const {
    Shape s(kind, *def);
    s.Add(columns).Add(equal).Add(order).Add(quint64(direction)).Add(quint64(from)).Add(quint64(positionCount));
    s.Add(quint64(limit)).Add(quint64(locking)).Add(index ? quint64(index - def->Keys().data()) + 1 : 0);
    s.Add(filter.size());
    for (const FilterTerm& t : filter) s.Add(quint64(t.field + 1) << 16 | quint64(t.op) << 8 | quint64(t.kind));
    return s;
}

QString SelectText(const Database& db, const ReadShape& shape) { return ReadText(db, shape).Select(); }
QString CountText(const Database& db, const ReadShape& shape) { return ReadText(db, shape).Count(); }
QString DeleteText(const Database& db, const ReadShape& shape) { return ReadText(db, shape).Delete(); }

void AddPositionValues(const Database& db, const ReadShape& shape, const DbRow& position, DbRow& values) {
    const int n = shape.positionCount;
    if (shape.from == KeyPosition::Kind::Start || n == 0) return;
    if (!db.IsServer()) {
        values.insert(values.end(), position.begin(), position.begin() + n);
        return;
    }
    if (n > 1) values.push_back(position[0]);
    for (int i = 0; i < n - 1; ++i) {
        values.push_back(position[i]);
        values.push_back(position[i]);
    }
    values.push_back(position[n - 1]);
}

bool AddFilter(const Database& db, const TableDef& def, const Filter& filter, ReadShape& shape, DbRow& values) {
    for (const Predicate& p : filter) {
        if (p.alternatives) {
            shape.filter.push_back({FilterTerm::Open});
            for (const Filter& alternative : p.anyOf) {
                shape.filter.push_back({FilterTerm::Alternative});
                if (!AddFilter(db, def, alternative, shape, values)) return false;
            }
            shape.filter.push_back({FilterTerm::Close});
            continue;
        }
        const int index = def.FieldIndex(p.field);
        bool ok = index >= 0;
        FieldValue value;
        if (ok) value = Canonical(def.Fields()[index], p.value, &ok);
        if (!ok) {
            SetError(75, def.Name() + QLatin1Char('.') + p.field);
            return false;
        }
        DbValue bound = ToDb(db, def.Fields()[index], value);
        if (p.op == Op::StartsWith || p.op == Op::Contains) {
            const QString text = std::holds_alternative<QString>(bound) ? std::get<QString>(bound)
                                                                        : QString::number(std::get<qlonglong>(bound));
            bound = LikePattern(text, p.op);
        }
        shape.filter.push_back({FilterTerm::Compare, index, p.op});
        values.push_back(std::move(bound));
    }
    return true;
}

DbRow PositionFromVariants(const Database& db, const TableDef& def, const std::vector<int>& order,
                           const KeyPosition& from) {
    DbRow position;
    const size_t n = std::min(from.values.size(), order.size());
    for (size_t i = 0; i < n; ++i) {
        const FieldDef& f = def.Fields()[order[i]];
        const QVariant& v = from.values[i];
        // Positions come from PositionOf/ValuesOf, already as the engine stores them.
        if (f.kind == FieldKind::Decimal && db.IsServer()) position.push_back(v.toString());
        else if (f.kind == FieldKind::Text) position.push_back(v.toString());
        else position.push_back(v.toLongLong());
    }
    return position;
}

QString InsertText(const Database& db, const TableDef& def, const std::vector<int>& columns) {
    QStringList names, marks;
    for (int c : columns) {
        names << Quote(db, def.Fields()[c].name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(Table(db, def), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

QString CheckedUpdateText(const Database& db, const TableDef& def, const std::vector<int>& set,
                          const std::vector<int>& checked) {
    QStringList sets;
    for (int f : set) sets << Quote(db, def.Fields()[f].name) + QLatin1String(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(Table(db, def), sets.join(QLatin1String(", ")), UnchangedCondition(db, def, checked));
}

QString CheckedDeleteText(const Database& db, const TableDef& def, const std::vector<int>& checked) {
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(Table(db, def), UnchangedCondition(db, def, checked));
}

}  // namespace sql
