#include "common/data/Cursor.h"

#include "common/data/StatementText.h"

namespace sql {

std::unique_ptr<Cursor> Cursor::Open(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values) {
    if (db.IsServer()) return MariaDbCursor(db, std::move(range), from, std::move(values));
    return SqliteCursor(db, std::move(range), from, std::move(values));
}

Cursor::Cursor(Database& db, WalkRange range, KeyPosition::Kind from, DbRow values)
    : db_(db), range_(std::move(range)), from_(from), position_(std::move(values)) {}

void Cursor::Keep(const StoredRow& given) {
    if (!atGiven_) return;
    const std::vector<int>& order = range_.order;
    position_.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        position_[i] = AsStored(db_, range_.def->Fields()[order[i]], given.Value(order[i]));
    atGiven_ = false;
}

void Cursor::Gave() {
    from_ = KeyPosition::Kind::After;
    atGiven_ = true;
}

void Cursor::TurnBack(Direction direction) {
    End();
    direction_ = direction;
}

bool Cursor::Live() const {
    if (!statement_) return false;
    if (connectionsClosed_ != ThreadConnectionsClosed()) {
        const Connection* connection = db_.Link();
        if (!connection || connection->Serial() != connection_) return false;
    }
    return !statement_->Interrupted();
}

void Cursor::End() {
    // A statement of a connection since closed went with it.
    if (statement_) {
        Connection* connection = db_.Link();
        if (connection && connection->Serial() == connection_) connection->Release(statement_);
    }
    statement_ = nullptr;
}

bool Cursor::Start(const StoredRow& given, int limit, bool streamed) {
    Keep(given);
    Connection* connection = db_.Link();
    if (!connection) return false;
    const TableDef& def = *range_.def;
    ReadShape shape;
    shape.def = &def;
    shape.columns = range_.columns;
    shape.order = range_.order;
    shape.direction = direction_;
    shape.from = from_;
    shape.positionCount = int(position_.size());
    shape.limit = limit > 0;
    shape.index = db_.IsServer() && !indexMissing_ ? range_.key : nullptr;
    DbRow values;
    if (!AddFilter(db_, def, range_.filter, shape, values)) return false;
    AddPositionValues(db_, shape, position_, values);
    if (shape.limit) values.push_back(qlonglong(limit));
    End();
    Statement* s = Prepared(db_, shape.Key('W'), def.Name(), false, [&] { return SelectText(db_, shape); });
    if (!s && shape.index) {
        // A table whose indexes another program made: the server chooses.
        indexMissing_ = true;
        shape.index = nullptr;
        s = Prepared(db_, shape.Key('W'), def.Name(), false, [&] { return SelectText(db_, shape); });
    }
    if (!s) return false;
    connection->Hold(s, def.Name());
    statement_ = s;
    connection_ = connection->Serial();
    connectionsClosed_ = ThreadConnectionsClosed();
    if (streamed ? s->Stream(values) : s->Run(values)) return true;
    End();
    return false;
}

}  // namespace sql
