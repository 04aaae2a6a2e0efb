#include "common/data/Connection.h"

#include <algorithm>
#include <atomic>

namespace sql {

DbValue Statement::Value(int column) const {
    switch (Type(column)) {
    case ColumnType::Null: return std::monostate{};
    case ColumnType::Integer: return Integer(column);
    case ColumnType::Real: return Real(column);
    case ColumnType::Text: return Text(column);
    case ColumnType::Blob: return Blob(column);
    }
    return std::monostate{};
}

namespace {
std::atomic<quint64> nextSerial{1};
}  // namespace

Connection::Connection() : serial_(nextSerial++) {}

Statement* Connection::Prepared(const QString& text) {
    return Prepared(std::string(1, 'T') + text.toStdString(), [&text] { return text; });
}

Statement* Connection::Prepared(const std::string& shape, const std::function<QString()>& text) {
    std::vector<std::unique_ptr<Statement>>& same = statements_[shape];
    for (const auto& s : same)
        if (!s->held_) return s.get();
    // Every copy is held by an open walk (two walks of one table and
    // order at once): one more copy, kept for later.
    std::unique_ptr<Statement> prepared = Prepare(text());
    if (!prepared) return nullptr;
    same.push_back(std::move(prepared));
    return same.back().get();
}

void Connection::Hold(Statement* statement, const QString& table) {
    statement->held_ = true;
    statement->interrupted_ = false;
    statement->table_ = table;
    held_.push_back(statement);
}

void Connection::Release(Statement* statement) {
    statement->Finish();
    statement->held_ = false;
    statement->interrupted_ = false;
    std::erase(held_, statement);
}

void Connection::InterruptHeld(const QString& table) {
    for (Statement* s : held_)
        if (!s->interrupted_ && (table.isEmpty() || s->table_ == table)) Interrupt(s);
}

void Connection::Interrupt(Statement* statement) {
    statement->Finish();
    statement->interrupted_ = true;
}

}  // namespace sql
