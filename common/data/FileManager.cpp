#include "common/data/FileManager.h"

#include "common/data/Cursor.h"
#include "common/data/RowCodec.h"
#include "common/data/SqlSupport.h"
#include "common/data/StatementText.h"

#include <map>

using sql::DbRow;
using sql::DbValue;

// What the thread knows of one record buffer on one database: the row last
// read into it, as stored (for the checked update), and its walk.
struct BufferState {
    sql::StoredRow readRow;
    bool hasReadRow = false;
    bool partialRow = false;         // read by a walk that named its columns
    std::unique_ptr<sql::Cursor> walk;
};

namespace {
// The states live as long as the thread, where each engine finds its own once.
thread_local std::map<std::pair<quint64, const void*>, BufferState> bufferStates;

Level Fail(const QString& table, bool report) {
    if (report) ReportFileError(table);
    return ErrorCode() == FileError::DriverError ? Level::Fatal : Level::Notify;
}

std::vector<int> AllFields(const TableDef& def) {
    std::vector<int> fields(def.Fields().size());
    for (size_t i = 0; i < fields.size(); ++i) fields[i] = int(i);
    return fields;
}

// A walk reads on from the last row it gave, which is the buffer's row as
// read until another read or a write into the buffer: it keeps where it
// stands before either.
void KeepWalkPosition(BufferState& state) {
    if (state.walk) state.walk->Keep(state.readRow);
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
    sql::ReadShape shape;
    shape.def = &def_;
    shape.equal = key.fields;
    if (!key.unique) shape.order = def_.OrderFields(key);
    shape.limit = true;
    sql::Statement* s =
        sql::Prepared(*db_, shape.Key('F'), def_.Name(), false, [&] { return sql::SelectText(*db_, shape); });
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
    KeepWalkPosition(state);
    sql::LoadRow(*db_, def_, {}, def_.Fields().size(), *s, record_, state.readRow);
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

Level FileEngine::Set(const KeyName& key, From from, const Filter& filter, const std::vector<QString>& columns) {
    if (!Ready()) return Level::Fatal;
    const KeyDef* k = Key(key);
    if (!k) return Level::Program;
    BufferState& state = State();
    if (state.walk) state.walk->End();
    state.walk.reset();
    sql::WalkRange range{&def_, k, def_.OrderFields(*k), filter, {}};
    if (!columns.empty()) {
        // The order's fields are read too: the walk reads on from them.
        std::vector<int> read = range.order;
        for (const QString& name : columns) {
            const int f = def_.FieldIndex(name);
            if (f < 0) {
                SetError(75, def_.Name() + QLatin1Char('.') + name);
                return Level::Program;
            }
            if (std::find(read.begin(), read.end(), f) == read.end()) read.push_back(f);
        }
        range.columns = read;
    }
    DbRow values;
    if (from == From::Buffer)
        for (int f : k->fields) values.push_back(sql::ToDb(*db_, def_.Fields()[f], record_));
    state.walk = sql::Cursor::Open(*db_, std::move(range),
                                   from == From::Buffer ? KeyPosition::Kind::At : KeyPosition::Kind::Start,
                                   std::move(values));
    ClearError();
    return Level::Benign;
}

Level FileEngine::Set(const KeyName& key, From from, const Filter& filter) { return Set(key, from, filter, {}); }

Level FileEngine::Step(Direction direction) {
    if (!Ready()) return Level::Fatal;
    BufferState& state = State();
    // A sequential read that was never positioned runs in identity order.
    if (!state.walk)
        state.walk = sql::Cursor::Open(*db_, {&def_, &def_.Identity(), def_.OrderFields(def_.Identity()), {}, {}},
                                       KeyPosition::Kind::Start, {});
    sql::Cursor& walk = *state.walk;
    const sql::Step step = walk.Next(direction, state.readRow);
    if (step == sql::Step::Failed) return Level::Fatal;
    if (step == sql::Step::Done) {
        SetError(FileError::RecordNotAvailable);
        return Level::Notify;
    }
    // A row read by a walk that names its columns is never written back
    // (see Write): of its stored values only the order's, which the walk
    // reads on from, are kept.
    const sql::WalkRange& range = walk.Range();
    const size_t kept = range.columns.empty() ? def_.Fields().size() : range.order.size();
    sql::LoadRow(*db_, def_, range.columns, kept, walk.Current(), record_, state.readRow);
    state.hasReadRow = true;
    state.partialRow = !range.columns.empty();
    ClearError();
    return Level::Benign;
}

Level FileEngine::Next() { return Step(Direction::Forward); }
Level FileEngine::Previous() { return Step(Direction::Backward); }

namespace {
// The values a checked write binds after its own: the identity's and then
// `checked`'s as read (`read(f)` gives field f's value as read).
template <class Read>
void AddUnchangedValues(const Database& db, const TableDef& def, const std::vector<int>& checked, const Read& read,
                        DbRow& values) {
    for (int f : def.Identity().fields) values.push_back(sql::AsStored(db, def.Fields()[f], read(f)));
    for (int f : checked) values.push_back(sql::AsStored(db, def.Fields()[f], read(f)));
}

// The values of the row as the buffer read it.
auto ValuesAsRead(const sql::StoredRow& stored) {
    return [&stored](int f) { return stored.Value(f); };
}

// The columns of an update whose value differs from the row as read: the
// WHERE already checks that the others still hold it, and an index over a
// column left alone is not rewritten. Writing back what is stored sets
// every column, so that it still finds (and checks) its row.
std::vector<int> ChangedColumns(const Database& db, const TableDef& def, const std::vector<int>& columns,
                                const DbRow& written, const sql::StoredRow& read) {
    std::vector<int> changed;
    for (int c : columns)
        if (written[c] != sql::AsStored(db, def.Fields()[c], read.Value(c))) changed.push_back(c);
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
    const sql::Shape shape = sql::Shape(insert ? 'I' : 'U', def_).Add(columns);
    if (insert) {
        s = sql::Prepared(*db_, shape, def_.Name(), true, [&] { return sql::InsertText(*db_, def_, columns); });
    } else {
        const std::vector<int> all = AllFields(def_);
        AddUnchangedValues(*db_, def_, all, ValuesAsRead(state.readRow), values);
        s = sql::Prepared(*db_, shape, def_.Name(), true,
                          [&] { return sql::CheckedUpdateText(*db_, def_, columns, all); });
    }
    qlonglong insertedId = 0;
    if (!RunWrite(def_, s, values, insert ? Touches::AnyRows : Touches::TheRowAsRead,
                  insert ? &insertedId : nullptr))
        return Fail(def_.Name(), report);
    if (insert && autoField >= 0 && std::get<qlonglong>(written[autoField]) == 0) {
        written[autoField] = insertedId;
        fields[autoField].setUnits(record_, insertedId);
    }
    KeepWalkPosition(state);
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
    sql::Statement* s = sql::Prepared(*db_, sql::Shape('E', def_).Add(edited), def_.Name(), true,
                                      [&] { return sql::CheckedUpdateText(*db_, def_, edited, edited); });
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
    sql::Statement* s =
        sql::Prepared(*db_, sql::Shape('D', def_), def_.Name(), true, [&] { return sql::CheckedDeleteText(*db_, def_, all); });
    if (!RunWrite(def_, s, values, Touches::TheRowAsRead)) return Fail(def_.Name(), report);
    state.hasReadRow = false;
    ClearError();
    return Level::Benign;
}

Level FileEngine::Delete() { return Remove(true); }
Level FileEngine::TryDelete() { return Remove(false); }

Level FileEngine::DeleteRows(const Filter& filter) { return RemoveRows(nullptr, filter); }

Level FileEngine::DeleteRows(const KeyName& key, const Filter& filter) {
    const KeyDef* k = Key(key);
    return k ? RemoveRows(k, filter) : Fail(def_.Name(), false);
}

Level FileEngine::RemoveRows(const KeyDef* index, const Filter& filter) {
    if (!Ready()) return Fail(def_.Name(), false);
    sql::ReadShape shape;
    shape.def = &def_;
    shape.index = db_->IsServer() ? index : nullptr;
    DbRow values;
    if (!sql::AddFilter(*db_, def_, filter, shape, values)) return Level::Program;
    const auto deleteText = [&] { return sql::DeleteText(*db_, shape); };
    sql::Statement* s = sql::Prepared(*db_, shape.Key('X'), def_.Name(), true, deleteText);
    if (!s && shape.index) {
        // A table whose indexes another program made: the server chooses.
        shape.index = nullptr;
        s = sql::Prepared(*db_, shape.Key('X'), def_.Name(), true, deleteText);
    }
    if (!RunWrite(def_, s, values, Touches::AnyRows)) return Fail(def_.Name(), false);
    ClearError();
    return Level::Benign;
}

long long FileEngine::Records(const Filter& filter, bool locking) {
    if (!Ready()) return -1;
    sql::ReadShape shape;
    shape.def = &def_;
    shape.locking = locking;
    DbRow values;
    if (!sql::AddFilter(*db_, def_, filter, shape, values)) return -1;
    sql::Statement* s =
        sql::Prepared(*db_, shape.Key('C'), def_.Name(), false, [&] { return sql::CountText(*db_, shape); });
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
    sql::ReadShape shape;
    shape.def = &def;
    shape.order = def.OrderFields(key);
    shape.direction = direction;
    shape.limit = true;
    DbRow values;
    if (!sql::AddFilter(db, def, filter, shape, values)) return nullptr;
    if (from.kind != KeyPosition::Kind::Start && !from.values.empty()) {
        const DbRow position = sql::PositionFromVariants(db, def, shape.order, from);
        shape.from = from.kind;
        shape.positionCount = int(position.size());
        sql::AddPositionValues(db, shape, position, values);
    }
    values.push_back(qlonglong(std::max(limit, 1)));
    sql::Statement* s =
        sql::Prepared(db, shape.Key('P'), def.Name(), false, [&] { return sql::SelectText(db, shape); });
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
    return s && ReadPageRows(*s, [&] { sql::LoadPageRow(*db_, def_, *s, next()); });
}

bool FileEngine::ReadPageValues(const KeyName& key, Direction direction, const KeyPosition& from, int limit,
                                const Filter& filter, std::vector<std::vector<FieldValue>>& rows) {
    if (!Ready()) return false;
    const KeyDef* k = Key(key);
    sql::Statement* s = k ? StartPage(*db_, def_, *k, direction, from, limit, filter) : nullptr;
    return s && ReadPageRows(*s, [&] { rows.push_back(sql::PageValues(*db_, def_, *s, record_)); });
}

KeyPosition FileEngine::PositionOf(const KeyName& key, const void* record) const {
    KeyPosition p;
    const KeyDef* k = def_.FindKey(QString::fromLatin1(key.name));
    if (!k || !db_) return p;
    p.kind = KeyPosition::Kind::After;
    for (int f : def_.OrderFields(*k)) p.values.push_back(sql::ToVariant(sql::ToDb(*db_, def_.Fields()[f], record)));
    return p;
}

KeyPosition FileEngine::ValuesOf(const KeyName& key, const void* record, int fieldCount) const {
    KeyPosition p;
    const KeyDef* k = def_.FindKey(QString::fromLatin1(key.name));
    if (!k || !db_) return p;
    p.kind = KeyPosition::Kind::At;
    const int n = fieldCount < 0 ? int(k->fields.size()) : std::min(fieldCount, int(k->fields.size()));
    for (int i = 0; i < n; ++i) p.values.push_back(sql::ToVariant(sql::ToDb(*db_, def_.Fields()[k->fields[i]], record)));
    return p;
}
