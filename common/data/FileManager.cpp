#include "common/data/FileManager.h"

#include "common/data/SqlSupport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <deque>
#include <map>

namespace {
using RawRow = std::vector<QVariant>;   // a row as the driver returned it

// Rows read ahead by a sequential read; a small page keeps memory flat
// whatever the size of the table.
constexpr int kSequentialPage = 50;

// What the thread knows of one record buffer on one database: the row last
// read into it (for the checked update) and the state of its sequential read.
struct BufferState {
    RawRow readRow;
    bool hasReadRow = false;
    const KeyDef* key = nullptr;
    Filter filter;
    Direction direction = Direction::Forward;
    KeyPosition position;
    std::deque<RawRow> pending;
    bool exhausted = false;
};

thread_local std::map<std::pair<quint64, const void*>, BufferState> bufferStates;

Level Fail(const QString& table, bool report) {
    if (report) ReportFileError(table);
    return ErrorCode() == FileError::DriverError ? Level::Fatal : Level::Notify;
}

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

// The SQL of one read: the columns of the dictionary, a condition and an order.
class SelectBuilder {
public:
    SelectBuilder(const Database& db, const TableDef& def) : db_(db), def_(def) {}

    // The filter's predicates; false (error 75) when one names no field of
    // the table or carries a value its field cannot hold.
    bool AddFilter(const Filter& filter) {
        for (const Predicate& p : filter) {
            const int index = def_.FieldIndex(p.field);
            bool ok = index >= 0;
            FieldValue value;
            if (ok) value = sql::Canonical(def_.Fields()[index], p.value, &ok);
            if (!ok) {
                SetError(75, def_.Name() + QLatin1Char('.') + p.field);
                return false;
            }
            const FieldDef& f = def_.Fields()[index];
            QVariant bound = sql::ToDb(db_, f, value);
            if (p.op == Op::StartsWith || p.op == Op::Contains) {
                bound = LikePattern(bound.toString(), p.op);
                conditions_ << sql::Quote(db_, f.name) + QStringLiteral(" LIKE ? ESCAPE '!'");
            } else {
                conditions_ << sql::Quote(db_, f.name) + QLatin1Char(' ') + Comparison(p.op) + QLatin1Char(' ') +
                                   sql::Placeholder(db_, f);
            }
            values_ << bound;
        }
        return true;
    }

    void AddEquals(const std::vector<int>& fields, const std::vector<QVariant>& values) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const FieldDef& f = def_.Fields()[fields[i]];
            conditions_ << sql::Quote(db_, f.name) + QLatin1String(" = ") + sql::Placeholder(db_, f);
            values_ << values[i];
        }
    }

    // Rows at or beyond a position of the order columns (keyset paging).
    void AddPosition(const std::vector<int>& order, const KeyPosition& from, Direction direction) {
        if (from.kind == KeyPosition::Kind::Start || from.values.empty()) return;
        const size_t n = std::min(from.values.size(), order.size());
        const bool forward = direction == Direction::Forward;
        const bool inclusive = from.kind == KeyPosition::Kind::At;
        const QString strict = forward ? QStringLiteral(">") : QStringLiteral("<");
        const QString last = inclusive ? strict + QLatin1Char('=') : strict;
        QStringList columns;
        for (size_t i = 0; i < n; ++i) columns << sql::Quote(db_, def_.Fields()[order[i]].name);
        if (!db_.IsServer()) {
            // SQLite walks its index from a row value comparison.
            if (n == 1) {
                conditions_ << columns[0] + QLatin1Char(' ') + last + QLatin1String(" ?");
            } else {
                QStringList marks;
                for (size_t i = 0; i < n; ++i) marks << QStringLiteral("?");
                conditions_ << QStringLiteral("(%1) %2 (%3)").arg(columns.join(QLatin1String(", ")), last,
                                                                  marks.join(QLatin1String(", ")));
            }
            for (size_t i = 0; i < n; ++i) values_ << from.values[i];
            return;
        }
        // The server gets the expanded form, led by a plain range on the
        // first column that its optimiser turns into an index range.
        QStringList marks;
        for (size_t i = 0; i < n; ++i) marks << sql::Placeholder(db_, def_.Fields()[order[i]]);
        QString expanded = columns[n - 1] + QLatin1Char(' ') + last + QLatin1Char(' ') + marks[n - 1];
        QVariantList expandedValues{from.values[n - 1]};
        for (size_t i = n - 1; i-- > 0;) {
            expanded = QStringLiteral("(%1 %2 %4 OR (%1 = %4 AND %3))").arg(columns[i], strict, expanded, marks[i]);
            expandedValues.prepend(from.values[i]);
            expandedValues.prepend(from.values[i]);
        }
        if (n > 1) {
            conditions_ << columns[0] + QLatin1Char(' ') + strict + QLatin1String("= ") + marks[0];
            values_ << from.values[0];
        }
        conditions_ << expanded;
        values_ << expandedValues;
    }

    void OrderBy(const std::vector<int>& order, Direction direction) {
        QStringList parts;
        for (int f : order)
            parts << sql::Quote(db_, def_.Fields()[f].name) +
                         (direction == Direction::Backward ? QLatin1String(" DESC") : QLatin1String(""));
        order_ = parts.join(QLatin1String(", "));
    }

    void Limit(int n) { limit_ = n; }

    QString Select() const {
        QString s = QStringLiteral("SELECT %1 FROM %2").arg(sql::ColumnList(db_, def_), sql::Table(db_, def_));
        return s + Tail();
    }
    QString Count() const { return QStringLiteral("SELECT COUNT(*) FROM %1").arg(sql::Table(db_, def_)) + Tail(); }
    QString Delete() const { return QStringLiteral("DELETE FROM %1").arg(sql::Table(db_, def_)) + Tail(); }
    QVariantList Values() const {
        QVariantList v = values_;
        if (limit_ > 0) v << limit_;
        return v;
    }

private:
    QString Tail() const {
        QString s;
        if (!conditions_.isEmpty()) s += QLatin1String(" WHERE ") + conditions_.join(QLatin1String(" AND "));
        if (!order_.isEmpty()) s += QLatin1String(" ORDER BY ") + order_;
        if (limit_ > 0) s += QLatin1String(" LIMIT ?");
        return s;
    }

    const Database& db_;
    const TableDef& def_;
    QStringList conditions_;
    QVariantList values_;
    QString order_;
    int limit_ = 0;
};

// Runs a built read; nullopt (error status set) on failure.
std::optional<std::vector<RawRow>> RunSelect(Database& db, const TableDef& def, const SelectBuilder& b) {
    return sql::SelectRows(db, b.Select(), b.Values(), int(def.Fields().size()));
}

std::vector<QVariant> PositionValues(const std::vector<int>& order, const RawRow& row) {
    std::vector<QVariant> values;
    for (int f : order) values.push_back(row[f]);
    return values;
}
}  // namespace

bool FileEngine::Ready() {
    if (db_) return true;
    SetError(FileError::FileNotOpen, def_.Name());
    return false;
}

const KeyDef* FileEngine::Key(const KeyName& key) {
    const KeyDef* k = def_.FindKey(QString::fromLatin1(key.name));
    if (!k) SetError(30, def_.Name() + QLatin1Char('.') + QString::fromLatin1(key.name));
    return k;
}


namespace {
void LoadRaw(Database& db, const TableDef& def, void* record, const RawRow& raw) {
    for (size_t i = 0; i < def.Fields().size(); ++i)
        def.Fields()[i].set(record, sql::FromDb(db, def.Fields()[i], raw[i]));
}

}  // namespace

void FileEngine::Load(void* record, const Row& row) const { LoadRaw(*db_, def_, record, row); }

namespace {
BufferState& StateOf(const Database& db, const void* record) { return bufferStates[{db.Id(), record}]; }

void Remember(BufferState& state, RawRow row) {
    state.readRow = std::move(row);
    state.hasReadRow = true;
}
}  // namespace

Level FileEngine::Read(const KeyName& key, bool report) {
    if (!Ready()) return Fail(def_.Name(), report);
    const KeyDef* k = Key(key);
    if (!k) return Fail(def_.Name(), report);
    return ReadFirst(*k, record_, report);
}

// Loads into the buffer the first row, in key order, whose key fields equal
// those of `values`, and remembers it as the row later writes check.
Level FileEngine::ReadFirst(const KeyDef& key, const void* values, bool report) {
    SelectBuilder b(*db_, def_);
    std::vector<QVariant> bound;
    for (int f : key.fields) bound.push_back(sql::ToDb(*db_, def_.Fields()[f], def_.Fields()[f].get(values)));
    b.AddEquals(key.fields, bound);
    if (!key.unique) b.OrderBy(def_.OrderFields(key), Direction::Forward);
    b.Limit(1);
    auto rows = RunSelect(*db_, def_, b);
    if (!rows) return Fail(def_.Name(), report);
    if (rows->empty()) {
        SetError(FileError::RecordNotFound);
        return Fail(def_.Name(), report);
    }
    LoadRaw(*db_, def_, record_, rows->front());
    Remember(StateOf(*db_, record_), std::move(rows->front()));
    ClearError();
    return Level::Benign;
}

Level FileEngine::Fetch(const KeyName& key) { return Read(key, true); }
Level FileEngine::TryFetch(const KeyName& key) { return Read(key, false); }

Level FileEngine::Reget(const void* row) {
    if (!Ready()) return Fail(def_.Name(), true);
    return ReadFirst(def_.Identity(), row, true);
}

Level FileEngine::Set(const KeyName& key, From from, const Filter& filter) {
    if (!Ready()) return Level::Fatal;
    const KeyDef* k = Key(key);
    if (!k) return Level::Program;
    BufferState& state = StateOf(*db_, record_);
    state.key = k;
    state.filter = filter;
    state.pending.clear();
    state.exhausted = false;
    state.position = KeyPosition::Start();
    if (from == From::Buffer) {
        state.position.kind = KeyPosition::Kind::At;
        for (int f : k->fields)
            state.position.values.push_back(sql::ToDb(*db_, def_.Fields()[f], def_.Fields()[f].get(record_)));
    }
    ClearError();
    return Level::Benign;
}

Level FileEngine::Step(Direction direction) {
    if (!Ready()) return Level::Fatal;
    BufferState& state = StateOf(*db_, record_);
    if (!state.key) {
        // A sequential read that was never positioned runs in identity order.
        state.key = &def_.Identity();
        state.position = KeyPosition::Start();
    }
    if (direction != state.direction) {
        state.direction = direction;
        state.pending.clear();
        state.exhausted = false;
    }
    if (state.pending.empty() && !state.exhausted) {
        SelectBuilder b(*db_, def_);
        if (!b.AddFilter(state.filter)) return Level::Program;
        const std::vector<int> order = def_.OrderFields(*state.key);
        b.AddPosition(order, state.position, direction);
        b.OrderBy(order, direction);
        b.Limit(kSequentialPage);
        auto rows = RunSelect(*db_, def_, b);
        if (!rows) return Level::Fatal;
        state.exhausted = int(rows->size()) < kSequentialPage;
        for (RawRow& r : *rows) state.pending.push_back(std::move(r));
    }
    if (state.pending.empty()) {
        SetError(FileError::RecordNotAvailable);
        return Level::Notify;
    }
    RawRow row = std::move(state.pending.front());
    state.pending.pop_front();
    state.position.kind = KeyPosition::Kind::After;
    state.position.values = PositionValues(def_.OrderFields(*state.key), row);
    LoadRaw(*db_, def_, record_, row);
    Remember(state, std::move(row));
    ClearError();
    return Level::Benign;
}

Level FileEngine::Next() { return Step(Direction::Forward); }
Level FileEngine::Previous() { return Step(Direction::Backward); }

namespace {
// That a column still holds a value: texts compared byte for byte (a change
// of letter case by another terminal is a change), NULLs compared as values.
QString SameValue(const Database& db, const FieldDef& f) {
    const QString column = sql::Quote(db, f.name);
    if (db.IsServer())
        return f.kind == FieldKind::Text ? column + QLatin1String(" COLLATE utf8mb4_bin <=> ?")
                                         : column + QLatin1String(" <=> ") + sql::Placeholder(db, f);
    return f.kind == FieldKind::Text ? column + QLatin1String(" IS ? COLLATE BINARY") : column + QLatin1String(" IS ?");
}

// The condition that the row that `read` is (found by its identity) still
// holds `read`'s values in `fields`.
QString UnchangedCondition(const Database& db, const TableDef& def, const std::vector<int>& fields,
                           const RawRow& read, QVariantList& values) {
    QStringList parts;
    for (int f : def.Identity().fields) {
        parts << sql::Quote(db, def.Fields()[f].name) + QLatin1String(" = ") + sql::Placeholder(db, def.Fields()[f]);
        values << read[f];
    }
    for (int f : fields) {
        parts << SameValue(db, def.Fields()[f]);
        values << read[f];
    }
    return parts.join(QLatin1String(" AND "));
}

std::vector<int> AllFields(const TableDef& def) {
    std::vector<int> fields(def.Fields().size());
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = int(i);
    return fields;
}

enum class Touches { AnyRows, TheRowAsRead };

// Prepares and runs one write; false, with the error set, when it failed.
// A write whose WHERE names the row as it was read must touch that row: none
// touched means another terminal changed or removed it since (error 89).
// `insertedId`, when given, takes the number the database gave a new row.
bool RunWrite(Database& db, const TableDef& def, const QString& statement, const QVariantList& values,
              Touches touches, QVariant* insertedId = nullptr) {
    QSqlQuery* q = sql::Prepared(db, statement);
    if (!q) return false;
    sql::Finisher finisher{*q};
    if (!sql::Exec(*q, values)) {
        sql::SetDriverError(db, q->lastError());
        return false;
    }
    if (touches == Touches::TheRowAsRead && q->numRowsAffected() != 1) {
        SetError(FileError::RecordChanged, def.Name());
        return false;
    }
    if (insertedId) *insertedId = q->lastInsertId();
    return true;
}
}  // namespace

Level FileEngine::Write(bool insert, bool report) {
    if (!Ready()) return Fail(def_.Name(), report);
    BufferState& state = StateOf(*db_, record_);
    if (!insert && !state.hasReadRow) {
        SetError(FileError::RecordNotAvailable, def_.Name());
        return Fail(def_.Name(), report);
    }
    RawRow written(def_.Fields().size());
    QStringList columns;
    QVariantList values;
    int autoField = -1;
    for (size_t i = 0; i < def_.Fields().size(); ++i) {
        const FieldDef& f = def_.Fields()[i];
        written[i] = sql::ToDb(*db_, f, f.get(record_));
        if (f.autoNumber && (insert || written[i] == state.readRow[i])) {
            autoField = int(i);
            if (!insert || written[i].toLongLong() == 0) {
                if (!insert) written[i] = state.readRow[i];
                continue;
            }
        }
        columns << sql::Quote(*db_, f.name);
        values << written[i];
    }
    QString statement;
    if (insert) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(sql::Table(*db_, def_), columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    } else {
        QStringList sets;
        for (const QString& c : columns) sets << c + QLatin1String(" = ?");
        statement = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                        .arg(sql::Table(*db_, def_), sets.join(QLatin1String(", ")),
                             UnchangedCondition(*db_, def_, AllFields(def_), state.readRow, values));
    }
    QVariant insertedId;
    if (!RunWrite(*db_, def_, statement, values, insert ? Touches::AnyRows : Touches::TheRowAsRead,
                  insert ? &insertedId : nullptr))
        return Fail(def_.Name(), report);
    if (insert && autoField >= 0 && written[autoField].toLongLong() == 0) {
        written[autoField] = insertedId.toLongLong();
        def_.Fields()[autoField].set(record_, written[autoField]);
    }
    Remember(state, std::move(written));
    ClearError();
    return Level::Benign;
}

Level FileEngine::Insert() { return Write(true, true); }
Level FileEngine::TryInsert() { return Write(true, false); }
Level FileEngine::Update() { return Write(false, true); }
Level FileEngine::TryUpdate() { return Write(false, false); }

namespace {
RawRow DbValues(const Database& db, const TableDef& def, const void* record) {
    RawRow row(def.Fields().size());
    for (size_t i = 0; i < row.size(); ++i) row[i] = sql::ToDb(db, def.Fields()[i], def.Fields()[i].get(record));
    return row;
}

// The fields whose value in `record` differs from `asRead`; the database
// numbers the surrogate key, so it is never one of them.
std::vector<int> EditedFields(const TableDef& def, const void* record, const void* asRead) {
    std::vector<int> edited;
    for (size_t i = 0; i < def.Fields().size(); ++i) {
        const FieldDef& f = def.Fields()[i];
        if (!f.autoNumber && f.get(record) != f.get(asRead)) edited.push_back(int(i));
    }
    return edited;
}
}  // namespace

Level FileEngine::WriteEdited(const void* asRead, bool report) {
    if (!Ready()) return Fail(def_.Name(), report);
    const std::vector<int> edited = EditedFields(def_, record_, asRead);
    if (edited.empty()) {
        ClearError();
        return Level::Benign;
    }
    const RawRow written = DbValues(*db_, def_, record_);
    QStringList sets;
    QVariantList values;
    for (int f : edited) {
        sets << sql::Quote(*db_, def_.Fields()[f].name) + QLatin1String(" = ?");
        values << written[f];
    }
    const QString condition = UnchangedCondition(*db_, def_, edited, DbValues(*db_, def_, asRead), values);
    const QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                  .arg(sql::Table(*db_, def_), sets.join(QLatin1String(", ")), condition);
    if (!RunWrite(*db_, def_, statement, values, Touches::TheRowAsRead)) return Fail(def_.Name(), report);
    // The row now holds this buffer's fields and whatever other terminals
    // wrote to the rest: read back, it is the row later checked writes start from.
    if (ReadFirst(def_.Identity(), record_, false) != Level::Benign) StateOf(*db_, record_).hasReadRow = false;
    ClearError();
    return Level::Benign;
}

Level FileEngine::UpdateChanged(const void* asRead) { return WriteEdited(asRead, true); }
Level FileEngine::TryUpdateChanged(const void* asRead) { return WriteEdited(asRead, false); }

Level FileEngine::Remove(bool report) {
    if (!Ready()) return Fail(def_.Name(), report);
    BufferState& state = StateOf(*db_, record_);
    if (!state.hasReadRow) {
        SetError(FileError::RecordNotAvailable, def_.Name());
        return Fail(def_.Name(), report);
    }
    QVariantList values;
    const QString condition = UnchangedCondition(*db_, def_, AllFields(def_), state.readRow, values);
    const QString statement = QStringLiteral("DELETE FROM %1 WHERE %2").arg(sql::Table(*db_, def_), condition);
    if (!RunWrite(*db_, def_, statement, values, Touches::TheRowAsRead)) return Fail(def_.Name(), report);
    state.hasReadRow = false;
    ClearError();
    return Level::Benign;
}

Level FileEngine::Delete() { return Remove(true); }
Level FileEngine::TryDelete() { return Remove(false); }

Level FileEngine::DeleteRows(const Filter& filter) {
    if (!Ready()) return Fail(def_.Name(), false);
    SelectBuilder b(*db_, def_);
    if (!b.AddFilter(filter)) return Level::Program;
    if (!RunWrite(*db_, def_, b.Delete(), b.Values(), Touches::AnyRows)) return Fail(def_.Name(), false);
    ClearError();
    return Level::Benign;
}

long long FileEngine::Records(const Filter& filter) {
    if (!Ready()) return -1;
    SelectBuilder b(*db_, def_);
    if (!b.AddFilter(filter)) return -1;
    QSqlQuery* q = sql::Prepared(*db_, b.Count());
    if (!q) return -1;
    sql::Finisher finisher{*q};
    if (!sql::Exec(*q, b.Values()) || !q->next()) {
        sql::SetDriverError(*db_, q->lastError());
        return -1;
    }
    ClearError();
    return q->value(0).toLongLong();
}

int FileEngine::ValidateField(int number) const {
    if (number < 1 || number > int(def_.Fields().size())) return number;
    const FieldDef& f = def_.Fields()[number - 1];
    return !f.rule || f.rule(record_) ? 0 : number;
}

int FileEngine::ValidateRecord() const {
    for (int n = 1; n <= int(def_.Fields().size()); ++n)
        if (ValidateField(n) != 0) return n;
    return 0;
}

namespace {
// The read of a page: rows at or beyond `from` in the key's order.
bool BuildPage(SelectBuilder& b, const TableDef& def, const KeyDef& key, Direction direction,
               const KeyPosition& from, int limit, const Filter& filter) {
    if (!b.AddFilter(filter)) return false;
    const std::vector<int> order = def.OrderFields(key);
    b.AddPosition(order, from, direction);
    b.OrderBy(order, direction);
    b.Limit(std::max(limit, 1));
    return true;
}
}  // namespace

std::optional<std::vector<FileEngine::Row>> FileEngine::ReadPage(const KeyName& key, Direction direction,
                                                                 const KeyPosition& from, int limit,
                                                                 const Filter& filter) {
    if (!Ready()) return std::nullopt;
    const KeyDef* k = Key(key);
    if (!k) return std::nullopt;
    SelectBuilder b(*db_, def_);
    if (!BuildPage(b, def_, *k, direction, from, limit, filter)) return std::nullopt;
    auto rows = RunSelect(*db_, def_, b);
    if (!rows) return std::nullopt;
    ClearError();
    return rows;
}

bool FileEngine::ReadPage(const KeyName& key, Direction direction, const KeyPosition& from, int limit,
                          const Filter& filter, const std::function<void*()>& next) {
    if (!Ready()) return false;
    const KeyDef* k = Key(key);
    if (!k) return false;
    SelectBuilder b(*db_, def_);
    if (!BuildPage(b, def_, *k, direction, from, limit, filter)) return false;
    const std::vector<FieldDef>& fields = def_.Fields();
    const bool ok = sql::Select(*db_, b.Select(), b.Values(), [&](const sql::RowReader& row) {
        void* record = next();
        for (size_t i = 0; i < fields.size(); ++i) fields[i].set(record, row.Field(fields[i], int(i)));
    });
    if (!ok) return false;
    ClearError();
    return true;
}

KeyPosition FileEngine::PositionOf(const KeyName& key, const void* record) const {
    KeyPosition p;
    const KeyDef* k = def_.FindKey(QString::fromLatin1(key.name));
    if (!k || !db_) return p;
    p.kind = KeyPosition::Kind::After;
    for (int f : def_.OrderFields(*k)) p.values.push_back(sql::ToDb(*db_, def_.Fields()[f], def_.Fields()[f].get(record)));
    return p;
}

KeyPosition FileEngine::ValuesOf(const KeyName& key, const void* record, int fieldCount) const {
    KeyPosition p;
    const KeyDef* k = def_.FindKey(QString::fromLatin1(key.name));
    if (!k || !db_) return p;
    p.kind = KeyPosition::Kind::At;
    const int n = fieldCount < 0 ? int(k->fields.size()) : std::min(fieldCount, int(k->fields.size()));
    for (int i = 0; i < n; ++i) {
        const FieldDef& f = def_.Fields()[k->fields[i]];
        p.values.push_back(sql::ToDb(*db_, f, f.get(record)));
    }
    return p;
}
