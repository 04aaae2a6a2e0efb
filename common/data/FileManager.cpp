#include "common/data/FileManager.h"

#include "common/data/Connection.h"
#include "common/data/SqlSupport.h"

#include <QVarLengthArray>
#include <map>

using sql::DbRow;
using sql::DbValue;

namespace {
// On the server a walk reads its range in batches that grow, so that a
// long walk costs few round trips and a short one reads little. A walk
// streams its batches as the server sends them, which holds the
// connection: a statement run between two rows ends the stream, dropping
// at most what the walk had read so far, since each batch is at most twice
// the last. From then on the walk's batches are gathered whole into the
// client, so that the connection stays free for the statements between
// its rows.
constexpr int kFirstServerBatch = 64;
constexpr int kLargestGatheredBatch = 8192;
constexpr int kLargestStreamedBatch = 1 << 20;

// A sequential read in progress: its order, range and where it stands. The
// statement stays open from one row to the next; when the connection ended
// it (a write from the same connection, a renewed server connection), the
// walk reads on from the last row it gave.
struct Walk {
    const KeyDef* key = nullptr;
    std::vector<int> order;
    Filter filter;
    std::vector<int> columns;        // the fields read; every field when empty
    Direction direction = Direction::Forward;
    KeyPosition::Kind from = KeyPosition::Kind::Start;
    DbRow position;                  // order values of the start or of the last row given
    bool atReadRow = false;          // the last row given is the buffer's row as read (KeepWalkPosition)
    sql::Statement* statement = nullptr;
    quint64 connection = 0;          // the serial of the connection the statement belongs to
    quint64 connectionsClosed = 0;   // the thread's connections closed when the statement opened
    bool running = false;            // the statement stands within its rows
    int batch = 0;                   // server: rows asked of the current batch
    int batchRows = 0;               // server: rows read of it
    bool streamed = true;            // server: batches streamed, until a statement between rows ends one
    bool exhausted = false;
};

// The row last read into a buffer as the database stores it: what the
// checked writes compare with, and where a walk reads on from. A read keeps
// its texts as the bytes read, in one buffer that serves row after row, so
// that keeping the row costs a copy of its bytes and not a second text per
// column; they become texts again only when a write binds them. A write
// keeps the values it wrote as they are.
class StoredRow {
public:
    // Starts a row read of `fields` fields: each field it keeps is set
    // before it is asked for.
    void Start(size_t fields) {
        slots_.resize(fields);
        bytes_.clear();
        written_.clear();
    }
    void KeepText(int field, QByteArrayView utf8) {
        Slot& s = slots_[field];
        s.kind = Slot::Text;
        s.offset = bytes_.size();
        s.size = utf8.size();
        bytes_.append(utf8.data(), size_t(utf8.size()));
    }
    void KeepUnits(int field, qlonglong units) {
        Slot& s = slots_[field];
        s.kind = Slot::Units;
        s.units = units;
    }
    void Keep(int field, DbValue value) {
        Slot& s = slots_[field];
        s.kind = Slot::Other;
        s.other = std::move(value);
    }
    void Written(DbRow&& row) { written_ = std::move(row); }

    // The value as read (decimals the server gave as units of the field's
    // places, see AsStored).
    DbValue Value(int field) const {
        if (!written_.empty()) return written_[field];
        const Slot& s = slots_[field];
        switch (s.kind) {
        case Slot::Units: return s.units;
        case Slot::Text: return sql::TextOf(QByteArrayView(bytes_.data() + s.offset, s.size));
        case Slot::Other: break;
        }
        return s.other;
    }

private:
    struct Slot {
        enum Kind : quint8 { Units, Text, Other } kind = Other;
        qlonglong units = 0;
        size_t offset = 0;
        qsizetype size = 0;
        DbValue other;
    };
    std::vector<Slot> slots_;
    std::string bytes_;
    DbRow written_;
};
}  // namespace

// What the thread knows of one record buffer on one database: the row last
// read into it, as stored (for the checked update), and its sequential read.
struct BufferState {
    StoredRow readRow;
    bool hasReadRow = false;
    bool partialRow = false;         // read by a walk that named its columns
    Walk walk;
};

namespace {
// The states live as long as the thread, where each engine finds its own once.
thread_local std::map<std::pair<quint64, const void*>, BufferState> bufferStates;

// A value as read, bound again: decimals the server gave as units of the
// field's places go back as their exact text.
DbValue AsStored(const Database& db, const FieldDef& f, const DbValue& read) {
    if (db.IsServer() && f.kind == FieldKind::Decimal && std::holds_alternative<qlonglong>(read))
        return Decimal::FromUnits(std::get<qlonglong>(read), f.places).ToString();
    return read;
}

// A walk reads on from the last row it gave, which is the buffer's row as
// read until another read or a write into the buffer: its position is
// taken from that row only then, or when the walk's statement opens again.
void KeepWalkPosition(const Database& db, const TableDef& def, BufferState& state) {
    Walk& walk = state.walk;
    if (!walk.atReadRow) return;
    walk.position.resize(walk.order.size());
    for (size_t i = 0; i < walk.order.size(); ++i) {
        const int f = walk.order[i];
        walk.position[i] = AsStored(db, def.Fields()[f], state.readRow.Value(f));
    }
    walk.atReadRow = false;
}

Level Fail(const QString& table, bool report) {
    if (report) ReportFileError(table);
    return ErrorCode() == FileError::DriverError ? Level::Fatal : Level::Notify;
}

// The statement of a shape, its text built only the first time the
// connection meets the shape. The shape's key is built where it is used,
// without a string of its own.
class Shape {
public:
    explicit Shape(char kind, const TableDef& def) {
        key_.push_back(kind);
        Add(def.Shape());
    }
    Shape& Add(quint64 value) {
        key_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    Shape& Add(const std::vector<int>& fields) {
        Add(fields.size());
        for (int f : fields) Add(quint64(f));
        return *this;
    }
    std::string_view Key() const { return {key_.data(), size_t(key_.size())}; }

private:
    QVarLengthArray<char, 512> key_;
};

// The statement of a shape on `table`, ready to run (see BeforeStatement).
template <class Text>
sql::Statement* Prepared(Database& db, const Shape& shape, const QString& table, bool writes, const Text& text) {
    sql::Connection* connection = db.Link();
    if (!connection) return nullptr;
    connection->BeforeStatement(table, writes);
    return connection->Prepared(shape.Key(), text);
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

// One term of a filter as its text is written, left to right: a
// comparison of a field, or a mark of a group of alternatives (its opening,
// the start of each alternative, its close).
struct FilterTerm {
    enum Kind : quint8 { Compare, Open, Alternative, Close };
    Kind kind = Compare;
    int field = -1;
    Op op = Op::Equal;
};

// What decides the text of a read: its columns, conditions, order and limit.
struct ReadShape {
    const TableDef* def = nullptr;
    std::vector<int> columns;            // every field when empty
    std::vector<int> equal;              // fields compared with =
    std::vector<FilterTerm> filter;
    std::vector<int> order;
    Direction direction = Direction::Forward;
    KeyPosition::Kind from = KeyPosition::Kind::Start;
    int positionCount = 0;
    bool limit = false;
    bool locking = false;   // the rows read stay locked until the transaction ends
    const KeyDef* index = nullptr;   // server: the key whose own index the read must walk

    Shape Key(char kind) const {
        Shape s(kind, *def);
        s.Add(columns).Add(equal).Add(order).Add(quint64(direction)).Add(quint64(from)).Add(quint64(positionCount));
        s.Add(quint64(limit)).Add(quint64(locking)).Add(index ? quint64(index - def->Keys().data()) + 1 : 0);
        s.Add(filter.size());
        for (const FilterTerm& t : filter) s.Add(quint64(t.field + 1) << 16 | quint64(t.op) << 8 | quint64(t.kind));
        return s;
    }
};

// The SQL of a read of that shape.
class ReadText {
public:
    ReadText(const Database& db, const ReadShape& shape) : db_(db), shape_(shape), def_(*shape.def) {}

    QString Select() const {
        QStringList columns;
        if (shape_.columns.empty()) return QStringLiteral("SELECT %1 FROM %2").arg(sql::ColumnList(db_, def_), Source()) + Tail();
        for (int f : shape_.columns) columns << Column(f);
        return QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1String(", ")), Source()) + Tail();
    }
    QString Count() const {
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(Table()) + Tail();
        return shape_.locking && db_.IsServer() ? count + QLatin1String(" FOR UPDATE") : count;
    }
    QString Delete() const { return QStringLiteral("DELETE FROM %1").arg(Table()) + Tail(); }

private:
    QString Table() const { return sql::Table(db_, def_); }
    // The server's optimiser, given a long range, leaves a walk's key for
    // an index that matches the filter better (the side before the date)
    // and sorts the whole range again on every batch: the walk names the
    // index of its own key, whose order it reads in.
    QString Source() const {
        if (!shape_.index || !db_.IsServer()) return Table();
        return Table() + QStringLiteral(" FORCE INDEX (%1)").arg(sql::Quote(db_, sql::IndexName(def_, *shape_.index)));
    }
    QString Column(int f) const { return sql::Quote(db_, def_.Fields()[f].name); }

    // The condition the filter's term at `i` makes (a comparison, or a
    // group of alternatives whole); `i` is left past it.
    QString Condition(size_t& i) const {
        const FilterTerm& term = shape_.filter[i++];
        if (term.kind == FilterTerm::Compare) {
            if (term.op == Op::StartsWith || term.op == Op::Contains)
                return Column(term.field) + QStringLiteral(" LIKE ? ESCAPE '!'");
            return Column(term.field) + QLatin1Char(' ') + Comparison(term.op) + QLatin1Char(' ') +
                   sql::Placeholder(db_, def_.Fields()[term.field]);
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
        for (int f : shape_.equal) conditions << Column(f) + QLatin1String(" = ") + sql::Placeholder(db_, def_.Fields()[f]);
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
            marks << sql::Placeholder(db_, def_.Fields()[shape_.order[i]]);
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

// The values a read of that shape binds, in the order of its markers.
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

// The filter's predicates as columns and values; false (error 75) when one
// names no field of the table or carries a value its field cannot hold.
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
        if (ok) value = sql::Canonical(def.Fields()[index], p.value, &ok);
        if (!ok) {
            SetError(75, def.Name() + QLatin1Char('.') + p.field);
            return false;
        }
        DbValue bound = sql::ToDb(db, def.Fields()[index], value);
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

QVariant ToVariant(const DbValue& value) {
    if (const auto* n = std::get_if<qlonglong>(&value)) return *n;
    if (const auto* t = std::get_if<QString>(&value)) return *t;
    if (const auto* r = std::get_if<double>(&value)) return *r;
    if (const auto* b = std::get_if<QByteArray>(&value)) return *b;
    return QVariant(QMetaType::fromType<QString>());
}

// Units of an exact decimal text with exactly `places` decimals ("-123.45");
// false for any other form.
bool DecimalUnits(QByteArrayView text, int places, qlonglong* units) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (negative) ++i;
    qlonglong value = 0;
    int decimals = -1;
    int digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > 18) return false;
        value = value * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    if (digits == 0 || std::max(decimals, 0) != places) return false;
    *units = negative ? -value : value;
    return true;
}

// A text as read, without its trailing blanks: clipped in place, so that
// the text read is not copied.
QString Clipped(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    text.truncate(end);
    return text;
}

// The units of a number field in a column, when the statement gives them
// in the field's own form: a whole number, or the server's exact text of a
// decimal of the field's places (AsStored gives that text back).
bool CellUnits(const FieldDef& f, const sql::Cell& cell, qlonglong* units) {
    if (cell.type == sql::ColumnType::Integer) {
        *units = cell.integer;
        return true;
    }
    return f.kind == FieldKind::Decimal && cell.type == sql::ColumnType::Text && DecimalUnits(cell.utf8, f.places, units);
}

// Loads column `c` of the statement's current row into field `field` of
// `record`, and keeps in `stored` (when given) its value as stored, for
// the checked writes that compare with it.
void LoadField(const Database& db, const TableDef& def, int field, const sql::Statement& s, int c, void* record,
               StoredRow* stored) {
    const FieldDef& f = def.Fields()[field];
    const sql::Cell cell = s.At(c);
    if (f.kind == FieldKind::Text && cell.type == sql::ColumnType::Text) {
        f.setUtf8(record, cell.utf8);
        if (stored) stored->KeepText(field, cell.utf8);
        return;
    }
    qlonglong units = 0;
    if (f.kind != FieldKind::Text && CellUnits(f, cell, &units)) {
        f.setUnits(record, units);
        if (stored) stored->KeepUnits(field, units);
        return;
    }
    const sql::RowReader reader(db, s);
    f.set(record, reader.Field(f, c));
    if (stored) stored->Keep(field, s.Value(c));
}

// Loads the statement's current row into `record` (the fields `columns`
// names, every field when empty) and keeps in `stored` the value as stored
// of the first `kept` of them.
void LoadRow(const Database& db, const TableDef& def, const std::vector<int>& columns, size_t kept,
             const sql::Statement& s, void* record, StoredRow& stored) {
    const size_t fields = def.Fields().size();
    stored.Start(fields);
    const size_t count = columns.empty() ? fields : columns.size();
    for (size_t c = 0; c < count; ++c) {
        const int i = columns.empty() ? int(c) : columns[c];
        LoadField(db, def, i, s, int(c), record, c < kept ? &stored : nullptr);
    }
}

// The same for a row nobody writes back from (a page): every field, no
// stored values kept.
void LoadPageRow(const Database& db, const TableDef& def, const sql::Statement& s, void* record) {
    for (size_t c = 0; c < def.Fields().size(); ++c) LoadField(db, def, int(c), s, int(c), record, nullptr);
}

// A row of a page as the dictionary's field values, what a list keeps:
// each value as a record's field would give it back (texts cut to their
// length, without trailing blanks). Values the statement gives in another
// form than the field's pass through `scratch`, a record of the table's type.
std::vector<FieldValue> PageValues(const Database& db, const TableDef& def, const sql::Statement& s, void* scratch) {
    const std::vector<FieldDef>& fields = def.Fields();
    std::vector<FieldValue> values;
    values.reserve(fields.size());
    for (size_t c = 0; c < fields.size(); ++c) {
        const FieldDef& f = fields[c];
        const sql::Cell cell = s.At(int(c));
        if (f.kind == FieldKind::Text && cell.type == sql::ColumnType::Text) {
            QString text = sql::TextOf(cell.utf8);
            if (text.size() > f.length) text.truncate(f.length);
            values.emplace_back(Clipped(std::move(text)));
            continue;
        }
        qlonglong units = 0;
        if (f.kind != FieldKind::Text && CellUnits(f, cell, &units)) {
            values.push_back(f.heldUnits(units));
            continue;
        }
        LoadField(db, def, int(c), s, int(c), scratch, nullptr);
        values.push_back(f.get(scratch));
    }
    return values;
}

std::vector<int> AllFields(const TableDef& def) {
    std::vector<int> fields(def.Fields().size());
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = int(i);
    return fields;
}
}  // namespace

BufferState& FileEngine::State() {
    if (!state_) state_ = &bufferStates[{db_->Id(), record_}];
    return *state_;
}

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

Level FileEngine::Read(const KeyName& key, bool report) {
    if (!Ready()) return Fail(def_.Name(), report);
    const KeyDef* k = Key(key);
    if (!k) return Fail(def_.Name(), report);
    return ReadFirst(*k, record_, report);
}

// Loads into the buffer the first row, in key order, whose key fields equal
// those of `values`, and remembers it as the row later writes check.
Level FileEngine::ReadFirst(const KeyDef& key, const void* values, bool report) {
    ReadShape shape;
    shape.def = &def_;
    shape.equal = key.fields;
    if (!key.unique) shape.order = def_.OrderFields(key);
    shape.limit = true;
    sql::Statement* s = Prepared(*db_, shape.Key('F'), def_.Name(), false, [&] { return ReadText(*db_, shape).Select(); });
    if (!s) return Fail(def_.Name(), report);
    DbRow bound;
    bound.reserve(key.fields.size() + 1);
    for (int f : key.fields) bound.push_back(sql::ToDb(*db_, def_.Fields()[f], values));
    bound.push_back(qlonglong(1));
    if (!s->Run(bound)) return Fail(def_.Name(), report);
    const sql::Step step = s->Next();
    if (step == sql::Step::Failed) return Fail(def_.Name(), report);
    if (step == sql::Step::Done) {
        s->Finish();
        SetError(FileError::RecordNotFound);
        return Fail(def_.Name(), report);
    }
    BufferState& state = State();
    KeepWalkPosition(*db_, def_, state);
    LoadRow(*db_, def_, {}, def_.Fields().size(), *s, record_, state.readRow);
    s->Finish();
    state.hasReadRow = true;
    state.partialRow = false;
    ClearError();
    return Level::Benign;
}

Level FileEngine::Fetch(const KeyName& key) { return Read(key, true); }
Level FileEngine::TryFetch(const KeyName& key) { return Read(key, false); }

Level FileEngine::Reget(const void* row) {
    if (!Ready()) return Fail(def_.Name(), true);
    return ReadFirst(def_.Identity(), row, true);
}

namespace {
void EndWalk(Database& db, Walk& walk) {
    if (walk.statement) {
        sql::Connection* connection = db.Link();
        if (connection && connection->Serial() == walk.connection) connection->Release(walk.statement);
    }
    walk.statement = nullptr;
    walk.running = false;
}
}  // namespace

Level FileEngine::Set(const KeyName& key, From from, const Filter& filter, const std::vector<QString>& columns) {
    if (!Ready()) return Level::Fatal;
    const KeyDef* k = Key(key);
    if (!k) return Level::Program;
    BufferState& state = State();
    Walk& walk = state.walk;
    EndWalk(*db_, walk);
    walk = Walk{};
    walk.key = k;
    walk.order = def_.OrderFields(*k);
    walk.filter = filter;
    if (!columns.empty()) {
        // The order's fields are read too: the walk reads on from them.
        std::vector<int> read = walk.order;
        for (const QString& name : columns) {
            const int f = def_.FieldIndex(name);
            if (f < 0) {
                SetError(75, def_.Name() + QLatin1Char('.') + name);
                return Level::Program;
            }
            if (std::find(read.begin(), read.end(), f) == read.end()) read.push_back(f);
        }
        walk.columns = read;
    }
    if (from == From::Buffer) {
        walk.from = KeyPosition::Kind::At;
        for (int f : k->fields) walk.position.push_back(sql::ToDb(*db_, def_.Fields()[f], record_));
    }
    ClearError();
    return Level::Benign;
}

Level FileEngine::Set(const KeyName& key, From from, const Filter& filter) { return Set(key, from, filter, {}); }

namespace {
// The walk's statement, run: held until the walk ends or reads on.
bool StartWalk(Database& db, sql::Connection& connection, const TableDef& def, sql::Statement* s,
               const DbRow& values, Walk& walk) {
    connection.Hold(s, def.Name());
    walk.statement = s;
    walk.connection = connection.Serial();
    walk.connectionsClosed = sql::ThreadConnectionsClosed();
    if (!(walk.streamed ? s->Stream(values) : s->Run(values))) {
        EndWalk(db, walk);
        return false;
    }
    walk.running = true;
    return true;
}

// A walk that has outgrown its first batch, over a unique key and every
// row of the table, reads on through the server's handler of the key's
// index: positioned once by the last row given, the server steps on along
// the index, where a SELECT tests its condition on the key again on every
// row, at about a third of what the rest of the row costs it. A handler
// reads as a SELECT does, the connection's own uncommitted rows and no
// other's; it is open only while its batch's rows come (see
// MariaDbConnection).
bool HandlerServes(const Database& db, const Walk& walk) {
    return db.IsServer() && walk.batch > 0 && walk.filter.empty() && walk.columns.empty() && walk.key->unique &&
           walk.order == walk.key->fields && walk.from == KeyPosition::Kind::After;
}

// The handler's read gives the table's columns as they stand on the server:
// only a table laid out as its definition reads as its rows.
bool ReadsEveryField(const TableDef& def, const sql::Statement& s) {
    if (s.ColumnCount() != int(def.Fields().size())) return false;
    for (int c = 0; c < s.ColumnCount(); ++c)
        if (QString::fromUtf8(s.ColumnName(c)).compare(def.Fields()[c].name, Qt::CaseInsensitive) != 0) return false;
    return true;
}

// Reads the walk's next batch through the handler; false when the server
// cannot serve it so (a table it cannot open that way, or laid out
// otherwise than its definition): the walk then reads it by a SELECT.
bool OpenHandlerBatch(Database& db, sql::Connection& connection, const TableDef& def, Walk& walk) {
    const QString table = sql::Table(db, def);
    Shape shape('H', def);
    shape.Add(quint64(walk.key - def.Keys().data())).Add(quint64(walk.direction));
    sql::Statement* s = Prepared(db, shape, def.Name(), false, [&] {
        QStringList marks;
        for (int f : walk.order) marks << sql::Placeholder(db, def.Fields()[f]);
        return QStringLiteral("HANDLER %1 READ %2 %3 (%4) LIMIT ?")
            .arg(table, sql::Quote(db, sql::IndexName(def, *walk.key)),
                 walk.direction == Direction::Forward ? QStringLiteral(">") : QStringLiteral("<"),
                 marks.join(QLatin1String(", ")));
    });
    DbRow values = walk.position;
    values.push_back(qlonglong(walk.batch));
    return s && ReadsEveryField(def, *s) && StartWalk(db, connection, def, s, values, walk);
}

// Opens the walk's read from where it stands: to the end of its range on
// SQLite, a batch at a time on the server.
bool OpenWalk(Database& db, const TableDef& def, Walk& walk) {
    sql::Connection* connection = db.Link();
    if (!connection) return false;
    // Decided on the batches read so far, before this one's size is set.
    const bool byHandler = HandlerServes(db, walk);
    ReadShape shape;
    shape.def = &def;
    shape.columns = walk.columns;
    shape.order = walk.order;
    shape.direction = walk.direction;
    shape.from = walk.from;
    shape.positionCount = int(walk.position.size());
    shape.limit = db.IsServer();
    shape.index = db.IsServer() ? walk.key : nullptr;
    DbRow values;
    if (!AddFilter(db, def, walk.filter, shape, values)) return false;
    AddPositionValues(db, shape, walk.position, values);
    if (shape.limit) {
        const int largest = walk.streamed ? kLargestStreamedBatch : kLargestGatheredBatch;
        walk.batch = walk.batch == 0 ? kFirstServerBatch : std::min(walk.batch * 2, largest);
        walk.batchRows = 0;
        values.push_back(qlonglong(walk.batch));
    }
    // The statement of the walk's shape now (from the start, or beyond a row).
    EndWalk(db, walk);
    if (byHandler && OpenHandlerBatch(db, *connection, def, walk)) return true;
    sql::Statement* s =
        Prepared(db, shape.Key('W'), def.Name(), false, [&] { return ReadText(db, shape).Select(); });
    if (!s && shape.index) {
        // A table whose indexes another program made: the server chooses.
        shape.index = nullptr;
        s = Prepared(db, shape.Key('W'), def.Name(), false, [&] { return ReadText(db, shape).Select(); });
    }
    if (!s) return false;
    return StartWalk(db, *connection, def, s, values, walk);
}

// Whether the walk's statement is still open on this thread's connection
// (a statement of a connection since closed is gone with it). Row after
// row no connection has closed, and the connection needs no look-up.
bool WalkStatementLive(Database& db, const Walk& walk) {
    if (!walk.running) return false;
    if (walk.connectionsClosed == sql::ThreadConnectionsClosed()) return true;
    sql::Connection* connection = db.Link();
    return connection && connection->Serial() == walk.connection;
}

bool WalkRunning(Database& db, const Walk& walk) {
    return WalkStatementLive(db, walk) && !walk.statement->Interrupted();
}

// A walk that another statement interrupted reads on from where it stood,
// its later batches on the server gathered whole (see kFirstServerBatch).
void ReadOnGathered(Database& db, Walk& walk) {
    if (!WalkStatementLive(db, walk) || !walk.statement->Interrupted()) return;
    walk.streamed = false;
    walk.batch = 0;
}
}  // namespace

Level FileEngine::Step(Direction direction) {
    if (!Ready()) return Level::Fatal;
    BufferState& state = State();
    Walk& walk = state.walk;
    if (!walk.key) {
        // A sequential read that was never positioned runs in identity order.
        walk.key = &def_.Identity();
        walk.order = def_.OrderFields(*walk.key);
    }
    if (direction != walk.direction) {
        // Turning back: the read goes on the other way from where it stands.
        walk.running = false;
        walk.direction = direction;
        walk.exhausted = false;
        walk.batch = 0;
    }
    for (;;) {
        if (walk.exhausted) {
            SetError(FileError::RecordNotAvailable);
            return Level::Notify;
        }
        if (!WalkRunning(*db_, walk)) {
            KeepWalkPosition(*db_, def_, state);
            ReadOnGathered(*db_, walk);
            if (!OpenWalk(*db_, def_, walk)) return Level::Fatal;
        }
        const sql::Step step = walk.statement->Next();
        if (step == sql::Step::Row) break;
        // A stream the server cut reads on from the last row given.
        if (step == sql::Step::Failed && walk.statement->Interrupted()) continue;
        if (step == sql::Step::Failed) {
            EndWalk(*db_, walk);
            return Level::Fatal;
        }
        // The end of the range, or of a full server batch: the range may go on.
        walk.running = false;
        walk.statement->Finish();
        if (!db_->IsServer() || walk.batchRows < walk.batch) {
            walk.exhausted = true;
            EndWalk(*db_, walk);
        }
    }
    ++walk.batchRows;
    // A row read by a walk that names its columns is never written back
    // (see Write): of its stored values only the order's, which the walk
    // reads on from, are kept.
    const size_t kept = walk.columns.empty() ? def_.Fields().size() : walk.order.size();
    LoadRow(*db_, def_, walk.columns, kept, *walk.statement, record_, state.readRow);
    state.hasReadRow = true;
    state.partialRow = !walk.columns.empty();
    walk.from = KeyPosition::Kind::After;
    walk.atReadRow = true;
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
// holds `read`'s values in `fields`, and the values it binds.
QString UnchangedCondition(const Database& db, const TableDef& def, const std::vector<int>& fields) {
    QStringList parts;
    for (int f : def.Identity().fields)
        parts << sql::Quote(db, def.Fields()[f].name) + QLatin1String(" = ") + sql::Placeholder(db, def.Fields()[f]);
    for (int f : fields) parts << SameValue(db, def.Fields()[f]);
    return parts.join(QLatin1String(" AND "));
}

// `read(f)` gives field f's value as read.
template <class Read>
void AddUnchangedValues(const Database& db, const TableDef& def, const std::vector<int>& fields, const Read& read,
                        DbRow& values) {
    for (int f : def.Identity().fields) values.push_back(AsStored(db, def.Fields()[f], read(f)));
    for (int f : fields) values.push_back(AsStored(db, def.Fields()[f], read(f)));
}

// The values of the row as the buffer read it.
auto ValuesAsRead(const StoredRow& stored) {
    return [&stored](int f) { return stored.Value(f); };
}

QString SetList(const Database& db, const TableDef& def, const std::vector<int>& fields) {
    QStringList sets;
    for (int f : fields) sets << sql::Quote(db, def.Fields()[f].name) + QLatin1String(" = ?");
    return sets.join(QLatin1String(", "));
}

// The columns of an update whose value differs from the row as read: the
// WHERE already checks that the others still hold it, and an index over a
// column left alone is not rewritten. Writing back what is stored sets
// every column, so that it still finds (and checks) its row.
std::vector<int> ChangedColumns(const Database& db, const TableDef& def, const std::vector<int>& columns,
                                const DbRow& written, const StoredRow& read) {
    std::vector<int> changed;
    for (int c : columns)
        if (written[c] != AsStored(db, def.Fields()[c], read.Value(c))) changed.push_back(c);
    return changed.empty() ? columns : changed;
}

enum class Touches { AnyRows, TheRowAsRead };

// Runs one write; false, with the error set, when it failed. A write whose
// WHERE names the row as it was read must touch that row: none touched
// means another terminal changed or removed it since (error 89).
// `insertedId`, when given, takes the number the database gave a new row.
bool RunWrite(const TableDef& def, sql::Statement* s, const DbRow& values, Touches touches,
              qlonglong* insertedId = nullptr) {
    if (!s) return false;
    if (!s->Run(values)) return false;
    if (touches == Touches::TheRowAsRead && s->RowsFound() != 1) {
        SetError(FileError::RecordChanged, def.Name());
        return false;
    }
    if (insertedId) *insertedId = s->InsertedId();
    return true;
}

// A value its column cannot hold is refused, naming the field (error 47):
// no engine may store it cut, wrapped or with another sign.
bool FitsItsColumn(const TableDef& def, const void* record, int field) {
    const QString misfit = sql::Misfit(def, def.Fields()[field], record);
    if (misfit.isEmpty()) return true;
    SetErrorWithReason(FileError::RecordMismatch, misfit);
    return false;
}
}  // namespace

Level FileEngine::Write(bool insert, bool report) {
    if (!Ready()) return Fail(def_.Name(), report);
    BufferState& state = State();
    if (!insert && (!state.hasReadRow || state.partialRow)) {
        SetError(FileError::RecordNotAvailable, def_.Name());
        return Fail(def_.Name(), report);
    }
    const std::vector<FieldDef>& fields = def_.Fields();
    DbRow written(fields.size());
    std::vector<int> columns;
    columns.reserve(fields.size());
    int autoField = -1;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        if (!FitsItsColumn(def_, record_, int(i))) return Fail(def_.Name(), report);
        written[i] = sql::ToDb(*db_, f, record_);
        if (f.autoNumber && (insert || written[i] == state.readRow.Value(int(i)))) {
            autoField = int(i);
            if (!insert || std::get<qlonglong>(written[i]) == 0) {
                if (!insert) written[i] = state.readRow.Value(int(i));
                continue;
            }
        }
        columns.push_back(int(i));
    }
    if (!insert) columns = ChangedColumns(*db_, def_, columns, written, state.readRow);
    DbRow values;
    values.reserve(columns.size() * 2 + 1);
    for (int c : columns) values.push_back(written[c]);
    sql::Statement* s = nullptr;
    const Shape shape = Shape(insert ? 'I' : 'U', def_).Add(columns);
    if (insert) {
        s = Prepared(*db_, shape, def_.Name(), true, [&] {
            QStringList names, marks;
            for (int c : columns) {
                names << sql::Quote(*db_, fields[c].name);
                marks << QStringLiteral("?");
            }
            return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(sql::Table(*db_, def_), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
        });
    } else {
        const std::vector<int> all = AllFields(def_);
        AddUnchangedValues(*db_, def_, all, ValuesAsRead(state.readRow), values);
        s = Prepared(*db_, shape, def_.Name(), true, [&] {
            return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(sql::Table(*db_, def_), SetList(*db_, def_, columns), UnchangedCondition(*db_, def_, all));
        });
    }
    qlonglong insertedId = 0;
    if (!RunWrite(def_, s, values, insert ? Touches::AnyRows : Touches::TheRowAsRead,
                  insert ? &insertedId : nullptr))
        return Fail(def_.Name(), report);
    if (insert && autoField >= 0 && std::get<qlonglong>(written[autoField]) == 0) {
        written[autoField] = insertedId;
        fields[autoField].setUnits(record_, insertedId);
    }
    KeepWalkPosition(*db_, def_, state);
    state.readRow.Written(std::move(written));
    state.hasReadRow = true;
    state.partialRow = false;
    ClearError();
    return Level::Benign;
}

Level FileEngine::Insert() { return Write(true, true); }
Level FileEngine::TryInsert() { return Write(true, false); }
Level FileEngine::Update() { return Write(false, true); }
Level FileEngine::TryUpdate() { return Write(false, false); }

namespace {
// The fields whose value in `record` differs from `asRead`; the database
// numbers the surrogate key, so it is never one of them.
std::vector<int> EditedFields(const Database& db, const TableDef& def, const void* record, const void* asRead) {
    std::vector<int> edited;
    for (size_t i = 0; i < def.Fields().size(); ++i) {
        const FieldDef& f = def.Fields()[i];
        if (!f.autoNumber && sql::ToDb(db, f, record) != sql::ToDb(db, f, asRead)) edited.push_back(int(i));
    }
    return edited;
}
}  // namespace

Level FileEngine::WriteEdited(const void* asRead, bool report) {
    if (!Ready()) return Fail(def_.Name(), report);
    const std::vector<int> edited = EditedFields(*db_, def_, record_, asRead);
    if (edited.empty()) {
        ClearError();
        return Level::Benign;
    }
    DbRow values;
    for (int f : edited) {
        if (!FitsItsColumn(def_, record_, f)) return Fail(def_.Name(), report);
        values.push_back(sql::ToDb(*db_, def_.Fields()[f], record_));
    }
    AddUnchangedValues(*db_, def_, edited, [&](int f) { return sql::ToDb(*db_, def_.Fields()[f], asRead); }, values);
    sql::Statement* s = Prepared(*db_, Shape('E', def_).Add(edited), def_.Name(), true, [&] {
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(sql::Table(*db_, def_), SetList(*db_, def_, edited), UnchangedCondition(*db_, def_, edited));
    });
    if (!RunWrite(def_, s, values, Touches::TheRowAsRead)) return Fail(def_.Name(), report);
    // The row now holds this buffer's fields and whatever other terminals
    // wrote to the rest: read back, it is the row later checked writes start from.
    if (ReadFirst(def_.Identity(), record_, false) != Level::Benign) State().hasReadRow = false;
    ClearError();
    return Level::Benign;
}

Level FileEngine::UpdateChanged(const void* asRead) { return WriteEdited(asRead, true); }
Level FileEngine::TryUpdateChanged(const void* asRead) { return WriteEdited(asRead, false); }

Level FileEngine::Remove(bool report) {
    if (!Ready()) return Fail(def_.Name(), report);
    BufferState& state = State();
    if (!state.hasReadRow || state.partialRow) {
        SetError(FileError::RecordNotAvailable, def_.Name());
        return Fail(def_.Name(), report);
    }
    const std::vector<int> all = AllFields(def_);
    DbRow values;
    AddUnchangedValues(*db_, def_, all, ValuesAsRead(state.readRow), values);
    sql::Statement* s = Prepared(*db_, Shape('D', def_), def_.Name(), true, [&] {
        return QStringLiteral("DELETE FROM %1 WHERE %2").arg(sql::Table(*db_, def_), UnchangedCondition(*db_, def_, all));
    });
    if (!RunWrite(def_, s, values, Touches::TheRowAsRead)) return Fail(def_.Name(), report);
    state.hasReadRow = false;
    ClearError();
    return Level::Benign;
}

Level FileEngine::Delete() { return Remove(true); }
Level FileEngine::TryDelete() { return Remove(false); }

Level FileEngine::DeleteRows(const Filter& filter) {
    if (!Ready()) return Fail(def_.Name(), false);
    ReadShape shape;
    shape.def = &def_;
    DbRow values;
    if (!AddFilter(*db_, def_, filter, shape, values)) return Level::Program;
    sql::Statement* s = Prepared(*db_, shape.Key('X'), def_.Name(), true, [&] { return ReadText(*db_, shape).Delete(); });
    if (!RunWrite(def_, s, values, Touches::AnyRows)) return Fail(def_.Name(), false);
    ClearError();
    return Level::Benign;
}

long long FileEngine::Records(const Filter& filter, bool locking) {
    if (!Ready()) return -1;
    ReadShape shape;
    shape.def = &def_;
    shape.locking = locking;
    DbRow values;
    if (!AddFilter(*db_, def_, filter, shape, values)) return -1;
    sql::Statement* s = Prepared(*db_, shape.Key('C'), def_.Name(), false, [&] { return ReadText(*db_, shape).Count(); });
    if (!s || !s->Run(values)) return -1;
    const sql::Step step = s->Next();
    const long long count = step == sql::Step::Row ? s->Integer(0) : -1;
    s->Finish();
    if (step != sql::Step::Row) return -1;
    ClearError();
    return count;
}

int FileEngine::ValidateField(int number) const {
    if (number < 1 || number > int(def_.Fields().size())) return number;
    const FieldDef& f = def_.Fields()[number - 1];
    return sql::Misfit(def_, f, record_).isEmpty() && (!f.rule || f.rule(record_)) ? 0 : number;
}

int FileEngine::ValidateRecord() const {
    for (int n = 1; n <= int(def_.Fields().size()); ++n)
        if (ValidateField(n) != 0) return n;
    return 0;
}

namespace {
// Runs the read of a page: up to `limit` rows from `from` in the order of
// `key`. Null, with the error set, on failure.
sql::Statement* StartPage(Database& db, const TableDef& def, const KeyDef& key, Direction direction,
                          const KeyPosition& from, int limit, const Filter& filter) {
    ReadShape shape;
    shape.def = &def;
    shape.order = def.OrderFields(key);
    shape.direction = direction;
    shape.limit = true;
    DbRow values;
    if (!AddFilter(db, def, filter, shape, values)) return nullptr;
    if (from.kind != KeyPosition::Kind::Start && !from.values.empty()) {
        const DbRow position = PositionFromVariants(db, def, shape.order, from);
        shape.from = from.kind;
        shape.positionCount = int(position.size());
        AddPositionValues(db, shape, position, values);
    }
    values.push_back(qlonglong(std::max(limit, 1)));
    sql::Statement* s = Prepared(db, shape.Key('P'), def.Name(), false, [&] { return ReadText(db, shape).Select(); });
    return s && s->Run(values) ? s : nullptr;
}

// Hands each row of a page begun by StartPage to `row`; false on failure.
template <class Row>
bool ReadPageRows(sql::Statement& s, Row row) {
    sql::Step step;
    while ((step = s.Next()) == sql::Step::Row) row();
    s.Finish();
    if (step == sql::Step::Failed) return false;
    ClearError();
    return true;
}
}  // namespace

bool FileEngine::ReadPage(const KeyName& key, Direction direction, const KeyPosition& from, int limit,
                          const Filter& filter, const std::function<void*()>& next) {
    if (!Ready()) return false;
    const KeyDef* k = Key(key);
    sql::Statement* s = k ? StartPage(*db_, def_, *k, direction, from, limit, filter) : nullptr;
    return s && ReadPageRows(*s, [&] { LoadPageRow(*db_, def_, *s, next()); });
}

bool FileEngine::ReadPageValues(const KeyName& key, Direction direction, const KeyPosition& from, int limit,
                                const Filter& filter, std::vector<std::vector<FieldValue>>& rows) {
    if (!Ready()) return false;
    const KeyDef* k = Key(key);
    sql::Statement* s = k ? StartPage(*db_, def_, *k, direction, from, limit, filter) : nullptr;
    return s && ReadPageRows(*s, [&] { rows.push_back(PageValues(*db_, def_, *s, record_)); });
}

KeyPosition FileEngine::PositionOf(const KeyName& key, const void* record) const {
    KeyPosition p;
    const KeyDef* k = def_.FindKey(QString::fromLatin1(key.name));
    if (!k || !db_) return p;
    p.kind = KeyPosition::Kind::After;
    for (int f : def_.OrderFields(*k)) p.values.push_back(ToVariant(sql::ToDb(*db_, def_.Fields()[f], record)));
    return p;
}

KeyPosition FileEngine::ValuesOf(const KeyName& key, const void* record, int fieldCount) const {
    KeyPosition p;
    const KeyDef* k = def_.FindKey(QString::fromLatin1(key.name));
    if (!k || !db_) return p;
    p.kind = KeyPosition::Kind::At;
    const int n = fieldCount < 0 ? int(k->fields.size()) : std::min(fieldCount, int(k->fields.size()));
    for (int i = 0; i < n; ++i) p.values.push_back(ToVariant(sql::ToDb(*db_, def_.Fields()[k->fields[i]], record)));
    return p;
}
