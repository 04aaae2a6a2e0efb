#pragma once
// The file manager of a table: every operation works on a record buffer (by
// default the thread's buffer of the table, e.g. SEC) and leaves the runtime's
// error status (ErrorCode(), LastErrorText()) for the caller to show.
//
//   SEC.CODUSER = GLO::CODUSER;
//   if (Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01) != Level::Benign) ... LastErrorText()
//
// A sequential read (Set, then Next/Previous) is one statement stepped to the
// end of its range; lists read pages by key values (ReadPage). A table is
// never loaded whole.
#include "common/Level.h"
#include "common/data/Database.h"
#include "common/data/Errors.h"
#include "common/data/Filter.h"
#include "common/data/TableDef.h"

#include <functional>
#include <optional>
#include <vector>

// Where Set() places a sequential read: at the buffer's key values, or at the
// start of the key order (the end, for Previous()).
enum class From { Buffer, Start };

// What the thread knows of one record buffer on one database (FileManager.cpp).
struct BufferState;

// The untyped engine behind Access<T>(): the record is reached through the
// table's description only.
class FileEngine {
public:
    FileEngine(const TableDef& def, void* record, Database* db) : def_(def), record_(record), db_(db) {}

    Level Fetch(const KeyName& key);
    Level TryFetch(const KeyName& key);
    Level Set(const KeyName& key, From from, const Filter& filter);
    Level Set(const KeyName& key, From from, const Filter& filter, const std::vector<QString>& columns);
    Level Next();
    Level Previous();
    Level Insert();
    Level TryInsert();
    Level Update();
    Level TryUpdate();
    Level UpdateChanged(const void* asRead);
    Level TryUpdateChanged(const void* asRead);
    Level Delete();
    Level TryDelete();
    Level DeleteRows(const Filter& filter);
    Level DeleteRows(const KeyName& key, const Filter& filter);
    Level Reget(const void* row);
    long long Records(const Filter& filter, bool locking = false);
    int ValidateField(int number) const;
    int ValidateRecord() const;

    // The rows of a page loaded straight into records, in the order read:
    // `next` gives the record that each row read goes into. False on failure.
    bool ReadPage(const KeyName& key, Direction direction, const KeyPosition& from, int limit, const Filter& filter,
                  const std::function<void*()>& next);
    // The same rows as the dictionary's field values, one per field in
    // record order, appended to `rows`: what a list keeps of each row. The
    // engine's record takes the values that are not texts on their way.
    bool ReadPageValues(const KeyName& key, Direction direction, const KeyPosition& from, int limit,
                        const Filter& filter, std::vector<std::vector<FieldValue>>& rows);
    KeyPosition PositionOf(const KeyName& key, const void* record) const;
    KeyPosition ValuesOf(const KeyName& key, const void* record, int fieldCount) const;

    const TableDef& Def() const { return def_; }

private:
    Level Read(const KeyName& key, bool report);
    Level ReadFirst(const KeyDef& key, const void* values, bool report);
    Level Step(Direction direction);
    Level Write(bool insert, bool report);
    Level WriteEdited(const void* asRead, bool report);
    Level Remove(bool report);
    Level RemoveRows(const KeyDef* index, const Filter& filter);
    const KeyDef* Key(const KeyName& key);
    bool Ready();
    // The buffer's state, found once per engine: a walk's rows need no look-up.
    BufferState& State();

    const TableDef& def_;
    void* record_;
    Database* db_;
    BufferState* state_ = nullptr;
};

template <class T>
class FileManager {
public:
    FileManager(T& record, Database* db)
        : engine_(T::Def(), static_cast<typename T::Record*>(&record), db), record_(record) {}

    // Reads the row whose key fields equal the buffer's (the first in key
    // order for a non-unique key). Not found: Level::Notify, error 35.
    Level Fetch(const KeyName& key) { return engine_.Fetch(key); }
    // The same, never reported to the error manager.
    Level TryFetch(const KeyName& key) { return engine_.TryFetch(key); }
    // Positions a sequential read: at the buffer's key values (equal or
    // after; equal or before for Previous), or at the start (Next) / end (Previous).
    Level Set(const KeyName& key, From from = From::Buffer, const Filter& filter = {}) {
        return engine_.Set(key, from, filter);
    }
    // The same for a walk that uses only some fields: only `columns` (field
    // names) and the key's are read; the others keep what the buffer held.
    // A row read so cannot be written back: Update and Delete need it read
    // whole (Reget).
    Level Set(const KeyName& key, From from, const Filter& filter, const std::vector<QString>& columns) {
        return engine_.Set(key, from, filter, columns);
    }
    // The next/previous row in key order; at the end Level::Notify, error 33.
    Level Next() { return engine_.Next(); }
    Level Previous() { return engine_.Previous(); }
    // Adds the buffer as a new row. A unique key already present (also when
    // it differs only in letter case): Level::Notify, error 40. A value its
    // column cannot hold (Insert and every update alike): Level::Notify,
    // error 47, whose text names the field, and nothing is written.
    Level Insert() { return engine_.Insert(); }
    Level TryInsert() { return engine_.TryInsert(); }
    // Writes the buffer back over the row last read into it, only when that
    // row is still as it was read; otherwise Level::Notify, error 89, and
    // nothing is written. Columns unknown to the dictionary are never touched.
    Level Update() { return engine_.Update(); }
    Level TryUpdate() { return engine_.TryUpdate(); }
    // Writes only the fields whose value in the buffer differs from
    // `asRead` (the row as a form read it), only when the row still holds
    // their values as read; otherwise Level::Notify, error 89, and nothing is
    // written. Other terminals' changes to the other fields are kept: the row
    // is read back into the buffer, with them, and becomes the row later
    // writes check. Nothing edited: nothing written, Level::Benign.
    Level UpdateChanged(const T& asRead) {
        return engine_.UpdateChanged(static_cast<const typename T::Record*>(&asRead));
    }
    Level TryUpdateChanged(const T& asRead) {
        return engine_.TryUpdateChanged(static_cast<const typename T::Record*>(&asRead));
    }
    // Deletes the row last read into the buffer, under the same check.
    Level Delete() { return engine_.Delete(); }
    Level TryDelete() { return engine_.TryDelete(); }
    // Deletes every row that passes `filter` in one statement (an empty
    // filter empties the table), with no check of what they hold: for a
    // workstation's own work rows, which nobody else edits. The buffer is
    // left alone. Never reported to the error manager.
    Level DeleteRows(const Filter& filter) { return engine_.DeleteRows(filter); }
    // The same, the rows found through the index of `key`, whose first
    // fields the filter fixes. The server locks every row a delete reads,
    // and when the filter's rows are most of the table it would read the
    // whole table and wait for the rows other stations are writing: through
    // the index it reads, and locks, only the filter's rows.
    Level DeleteRows(const KeyName& key, const Filter& filter) { return engine_.DeleteRows(key, filter); }
    // Reads again into the buffer the row that `row` (from ReadPage) is,
    // found by its identity; it becomes the row that Update/Delete check.
    Level Reget(const T& row) { return engine_.Reget(static_cast<const typename T::Record*>(&row)); }
    // Number of rows (that pass the filter); -1 on failure.
    long long Records(const Filter& filter = {}) { return engine_.Records(filter, false); }
    // The same for a count a transaction's writes depend on (someone must
    // still hold a right): on the server the rows counted stay locked until
    // the transaction ends, so that two stations that each take away one of
    // the last two cannot both count the other's. SQLite lets one station
    // write at a time, and counts as Records.
    long long LockedRecords(const Filter& filter = {}) { return engine_.Records(filter, true); }
    // Field numbers count from 1 in record order; 0 when the value fits its
    // column and keeps the dictionary's rule, the field number when not.
    int ValidateField(int number) const { return engine_.ValidateField(number); }
    int ValidateRecord() const { return engine_.ValidateRecord(); }

    // For lists: up to `limit` rows from `from` in key order (backward reads
    // return the rows nearest `from` first). Empty optional on failure.
    std::optional<std::vector<T>> ReadPage(const KeyName& key, Direction direction, const KeyPosition& from,
                                           int limit, const Filter& filter = {}) {
        std::vector<T> records;
        const auto next = [&records]() -> void* { return static_cast<typename T::Record*>(&records.emplace_back()); };
        if (!engine_.ReadPage(key, direction, from, limit, filter, next)) return std::nullopt;
        return records;
    }
    // The first row whose key is equal to or after the key values of
    // `values` (its first `fieldCount` key fields; all when -1).
    std::optional<T> Locate(const KeyName& key, const T& values, int fieldCount = -1, const Filter& filter = {}) {
        auto page = ReadPage(key, Direction::Forward, ValuesOf(key, values, fieldCount), 1, filter);
        if (!page || page->empty()) return std::nullopt;
        return page->front();
    }
    // The position just beyond a row read by ReadPage, to continue from it.
    KeyPosition PositionOf(const KeyName& key, const T& row) const {
        return engine_.PositionOf(key, static_cast<const typename T::Record*>(&row));
    }
    // The position at the key values of a record (equal or beyond).
    KeyPosition ValuesOf(const KeyName& key, const T& values, int fieldCount = -1) const {
        return engine_.ValuesOf(key, static_cast<const typename T::Record*>(&values), fieldCount);
    }

    T& Record() { return record_; }

private:
    FileEngine engine_;
    T& record_;
};

// The file manager of a table on this thread: Access<SECUSUML>() works on the
// thread's SEC buffer, Access(ASEC) on the alias buffer; the database is the
// current one unless named.
template <class T>
FileManager<T> Access(T& record = T::Buffer(), Database* db = Database::Current()) {
    return FileManager<T>(record, db);
}
template <class T>
FileManager<T> Access(Database& db) {
    return FileManager<T>(T::Buffer(), &db);
}
