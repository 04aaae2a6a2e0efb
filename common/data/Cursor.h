#pragma once
// A walk's reading of its rows (Set, then Next/Previous): one plain SQL
// statement in the order of the walk's key, stepped to the end of its range
// and read on from the last row it gave when the connection had to end it.
// One cursor per engine (SqliteCursor.cpp, MariaDbCursor.cpp), each with its
// states drawn beside it. Used only inside common/data.
#include "common/data/Connection.h"
#include "common/data/Database.h"
#include "common/data/Filter.h"
#include "common/data/RowCodec.h"

#include <memory>
#include <vector>

namespace sql {

// What a walk reads: a table in the order of one of its keys (its fields,
// then the identity's it lacks), the rows a filter lets through, and of them
// the fields `columns` names (every field when empty; the order's first,
// since the walk reads on from them).
struct WalkRange {
    const TableDef* def = nullptr;
    const KeyDef* key = nullptr;
    std::vector<int> order;
    Filter filter;
    std::vector<int> columns;
};

class Cursor {
public:
    // The cursor of the database's engine, standing at the start of the
    // walk's order (`from` Start) or at `values` of its key's fields (At:
    // the rows equal to them or beyond).
    static std::unique_ptr<Cursor> Open(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values);
    // Leaves its statement as it is: a cursor ends before its database
    // (End) unless its thread is ending, which takes the connection along.
    virtual ~Cursor() = default;

    // The next row in `direction`: Row, with Current() standing on it; Done
    // at the end of the range; Failed, with the error status set, after
    // which the walk reads on from where it stood. A turn of direction reads
    // on the other way from where the walk stands. The row given goes into
    // the buffer whose row as read is `given`: the walk reads on from it
    // until Keep.
    virtual Step Next(Direction direction, const StoredRow& given) = 0;
    // The buffer is about to take another row: the walk keeps where it stands.
    void Keep(const StoredRow& given);
    // Lets go of the statement: the walk is set again.
    void End();

    const Statement& Current() const { return *statement_; }
    const WalkRange& Range() const { return range_; }

protected:
    Cursor(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values);

    // Runs the walk's statement from where the walk stands: to the end of
    // the range, or of `limit` rows when it is above 0; its rows streamed as
    // the database sends them, or gathered whole first (Statement::Stream,
    // Run). False, with the error status set, on failure.
    bool Start(const StoredRow& given, int limit, bool streamed);
    // Whether the statement is still open on this thread's connection (one
    // closed since took its statements along) and the connection has not
    // ended it.
    bool Live() const;
    // The walk gave the row the statement stands on.
    void Gave();
    // The walk turns back: it reads on the other way from where it stands.
    void TurnBack(Direction direction);
    bool HasStatement() const { return statement_ != nullptr; }
    Direction Heading() const { return direction_; }
    Statement& Reading() { return *statement_; }

private:
    Database& db_;
    const WalkRange range_;
    Direction direction_ = Direction::Forward;
    KeyPosition::Kind from_;
    DbRow position_;                 // the key values it was set at, or the order's of the last row given
    bool atGiven_ = false;           // the last row given is `given`'s, its position not taken yet
    bool indexMissing_ = false;      // server: the key's index is not on the table
    Statement* statement_ = nullptr;
    quint64 connection_ = 0;         // the serial of the connection the statement belongs to
    quint64 connectionsClosed_ = 0;  // the thread's connections closed when the statement opened
};

std::unique_ptr<Cursor> SqliteCursor(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values);
std::unique_ptr<Cursor> MariaDbCursor(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values);

}  // namespace sql
