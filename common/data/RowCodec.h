#pragma once
// How a row travels from a statement into a record: each column straight
// into its field in the field's own form (a whole number, the units of a
// decimal, a text's bytes), and the row as the database stores it, kept for
// the checked writes that compare with it and for a walk to read on from.
// Used only inside common/data.
#include "common/data/Connection.h"
#include "common/data/Database.h"
#include "common/data/TableDef.h"

#include <string>
#include <vector>

namespace sql {

// The row last read into a buffer as the database stores it. A read keeps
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
        case Slot::Text: return TextOf(QByteArrayView(bytes_.data() + s.offset, s.size));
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

// A value as read, bound again: decimals the server gave as units of the
// field's places go back as their exact text.
DbValue AsStored(const Database& db, const FieldDef& f, const DbValue& read);

// Loads the statement's current row into `record` (the fields `columns`
// names, in the statement's column order; every field when empty) and
// keeps in `stored` the value as stored of the first `kept` of them.
void LoadRow(const Database& db, const TableDef& def, const std::vector<int>& columns, size_t kept,
             const Statement& s, void* record, StoredRow& stored);
// The same for a row nobody writes back from (a page): every field, no
// stored values kept.
void LoadPageRow(const Database& db, const TableDef& def, const Statement& s, void* record);
// A row of a page as the dictionary's field values, what a list keeps:
// each value as a record's field would give it back (texts cut to their
// length, without trailing blanks). Values the statement gives in another
// form than the field's pass through `scratch`, a record of the table's type.
std::vector<FieldValue> PageValues(const Database& db, const TableDef& def, const Statement& s, void* scratch);

QVariant ToVariant(const DbValue& value);

}  // namespace sql
