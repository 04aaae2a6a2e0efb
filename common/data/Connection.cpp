#include "common/data/Connection.h"

#include <algorithm>
#include <atomic>

namespace sql {

QString TextOf(QByteArrayView utf8) {
    return utf8.isEmpty() ? QString(QLatin1String("")) : QString::fromUtf8(utf8);
}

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
thread_local quint64 connectionsClosed = 0;
}  // namespace

Connection::Connection() : serial_(nextSerial++) {}
Connection::~Connection() { ++connectionsClosed; }

quint64 ThreadConnectionsClosed() { return connectionsClosed; }

Statement* Connection::Prepared(const QString& text) {
    return Prepared(std::string(1, 'T') + text.toStdString(), [&text] { return text; });
}

Statement* Connection::Idle(std::string_view shape) const {
    const auto same = statements_.find(shape);
    if (same == statements_.end()) return nullptr;
    for (const auto& s : same->second)
        if (!s->held_) return s.get();
    return nullptr;
}

Statement* Connection::Keep(std::string_view shape, std::unique_ptr<Statement> prepared) {
    if (!prepared) return nullptr;
    auto same = statements_.find(shape);
    if (same == statements_.end()) same = statements_.try_emplace(std::string(shape)).first;
    same->second.push_back(std::move(prepared));
    return same->second.back().get();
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
