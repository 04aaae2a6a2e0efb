#pragma once
// Where a list reads its rows: one table through one sort order at a time,
// a page at a time, in the order the list shows them. A sort order is a key
// of the dictionary, or one column of the table (a header click): the column
// order gets a key of the list's own over that column and the row identity,
// so it pages by key values like any other order and never by offset. The
// list's key exists only in the list's copy of the dictionary entry; the
// database is never asked to index it.
#include "common/data/Filter.h"
#include "common/ui/RecordHandle.h"

#include <optional>
#include <vector>

class BrowseSource {
public:
    using Row = RecordHandle::Values;

    struct Order {
        QString key;             // a key of the dictionary; empty for a column order
        int field = -1;          // column order: the field's index
        bool descending = false;
        Filter filter;           // ranges and filters: every predicate must hold
    };

    explicit BrowseSource(RecordHandle table);

    const RecordHandle& Table() const { return table_; }
    void SetOrder(const Order& order);
    const Order& CurrentOrder() const { return order_; }

    // Up to `limit` rows from `from`, along the list's order (forward) or
    // against it (rows nearest `from` first). Empty optional on failure,
    // with the error status set.
    std::optional<std::vector<Row>> Read(const KeyPosition& from, bool forward, int limit);
    // The position strictly beyond a row, and the one that includes it.
    KeyPosition After(const Row& row) const;
    KeyPosition At(const Row& row) const;
    // The position of the first row whose `field` is equal to or after
    // `value`; the order's key fields before it keep the values of `context`.
    // Empty when the field is not part of the order's key.
    std::optional<KeyPosition> AtFieldValue(int field, const FieldValue& value, const Row& context) const;
    // The fields of the order's key (a column order: the column).
    std::vector<int> KeyFields() const;
    // Whether two rows are the same row of the table.
    bool SameRow(const Row& a, const Row& b) const;

    // Rows that pass the order's filter; -1 on failure.
    long long Count() const;

    // Rows read from the database since the list was built.
    long long RowsRead() const { return rowsRead_; }

    // A field's value from what a person typed: text as typed (without
    // trailing blanks), numbers by their digits.
    static FieldValue ValueFromText(const FieldDef& field, const QString& text);

private:
    Direction ReadDirection(bool forward) const;
    KeyName Key() const { return KeyName{keyName_.constData()}; }
    void Load(const Row& row) const;

    RecordHandle table_;
    TableDef ordered_;         // the dictionary entry with the list's own key, if any
    QByteArray keyName_;
    Order order_;
    long long rowsRead_ = 0;
};
