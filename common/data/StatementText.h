#pragma once
// The text of the statements a table's file manager runs, and the values
// each binds in the order of its markers. Texts are built from the
// dictionary's names and typed predicates only, once per table and shape on
// each connection: a statement run again costs the look-up of its shape.
// Used only inside common/data.
#include "common/data/Connection.h"
#include "common/data/Database.h"
#include "common/data/Filter.h"
#include "common/data/TableDef.h"

#include <QVarLengthArray>
#include <string_view>
#include <vector>

namespace sql {

// What decides a statement's text, as the key the connection keeps the
// statement under; built where it is used, without a string of its own.
class Shape {
public:
    Shape(char kind, const TableDef& def) {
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

// The statement of a shape on `table`, ready to run: the reads the
// connection holds open that it could disturb are ended first (see
// Connection::BeforeStatement); `text()` is called only the first time the
// connection meets the shape. Null, with the error status set, on failure.
template <class Text>
Statement* Prepared(Database& db, const Shape& shape, const QString& table, bool writes, const Text& text) {
    Connection* connection = db.Link();
    if (!connection) return nullptr;
    connection->BeforeStatement(table, writes);
    return connection->Prepared(shape.Key(), text);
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
    int positionCount = 0;               // order fields the position gives
    bool limit = false;
    bool locking = false;   // the rows read stay locked until the transaction ends
    const KeyDef* index = nullptr;   // server: the key whose own index the read must walk

    Shape Key(char kind) const;
};

QString SelectText(const Database& db, const ReadShape& shape);
QString CountText(const Database& db, const ReadShape& shape);
QString DeleteText(const Database& db, const ReadShape& shape);

// The values of a position of the order columns, as a read of `shape` binds
// them (after its filter's values).
void AddPositionValues(const Database& db, const ReadShape& shape, const DbRow& position, DbRow& values);
// The filter's predicates as terms of `shape` and values; false (error 75)
// when one names no field of the table or carries a value its field cannot
// hold.
bool AddFilter(const Database& db, const TableDef& def, const Filter& filter, ReadShape& shape, DbRow& values);
// A list's position (from PositionOf/ValuesOf) as the engine stores its values.
DbRow PositionFromVariants(const Database& db, const TableDef& def, const std::vector<int>& order,
                           const KeyPosition& from);

// The writes. A checked write names its row by the identity's values as
// read and requires `checked` to hold theirs still (a change of letter case
// by another terminal is a change), binding after its own values the
// identity's and then the checked fields' values as read.
QString InsertText(const Database& db, const TableDef& def, const std::vector<int>& columns);
QString CheckedUpdateText(const Database& db, const TableDef& def, const std::vector<int>& set,
                          const std::vector<int>& checked);
QString CheckedDeleteText(const Database& db, const TableDef& def, const std::vector<int>& checked);

}  // namespace sql
