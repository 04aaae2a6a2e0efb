#pragma once
// One thread's connection to the company database, straight through the
// database's own C library (SQLite's C API, or libmariadb with server-side
// prepared statements), and the statements prepared on it. Values travel
// typed between statements and records: no generic variant in between.
// Used only inside common/data.
#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace sql {

// A value as the database holds it: bound to a marker or read from a column.
using DbValue = std::variant<std::monostate, qlonglong, double, QString, QByteArray>;
using DbRow = std::vector<DbValue>;

enum class ColumnType { Null, Integer, Real, Text, Blob };
enum class Step { Row, Done, Failed };

// One column of the current row as the database holds it, read in one
// call: a whole number, or a text as its UTF-8 bytes (valid until the next
// step); a column of another type tells only its type (Real, Blob read it).
struct Cell {
    ColumnType type = ColumnType::Null;
    qlonglong integer = 0;
    QByteArrayView utf8;
};

// A text read as UTF-8. An empty text is empty, not null: bound again it
// must not become NULL.
QString TextOf(QByteArrayView utf8);

class Connection;

// A statement prepared once on a connection and run many times. A read
// stands before its first row after Run; Finish ends it (SQLite drops its
// read snapshot, the server's rows are freed on the client).
class Statement {
public:
    virtual ~Statement() = default;

    // Binds `values` to the markers in order and runs the statement; false,
    // with the error status set, on failure.
    virtual bool Run(const DbRow& values) = 0;
    // The same for a long read stepped to its end: its rows are taken as
    // the database sends them, without gathering them first. On the server
    // the connection is the read's meanwhile: any other statement ends it
    // first (Interrupted).
    virtual bool Stream(const DbRow& values) { return Run(values); }
    virtual Step Next() = 0;
    virtual void Finish() = 0;

    // The current row's columns.
    virtual Cell At(int column) const = 0;
    virtual ColumnType Type(int column) const = 0;
    virtual qlonglong Integer(int column) const = 0;
    virtual double Real(int column) const = 0;
    QString Text(int column) const { return TextOf(Utf8(column)); }
    // A text column's bytes (UTF-8), valid until the next step.
    virtual QByteArrayView Utf8(int column) const = 0;
    virtual QByteArray Blob(int column) const = 0;
    DbValue Value(int column) const;

    // Rows a write found (its WHERE matched), and the number the database
    // gave the row an insert added.
    virtual long long RowsFound() const = 0;
    virtual long long InsertedId() const = 0;

    // A read left open between operations (a sequential walk) is held: the
    // connection hands it to nobody else, and may interrupt it before a
    // write (see Connection::BeforeWrite); the walk then reads on from where
    // it stood.
    bool Held() const { return held_; }
    bool Interrupted() const { return interrupted_; }

private:
    friend class Connection;
    bool held_ = false;
    bool interrupted_ = false;
    QString table_;
};

class Connection {
public:
    virtual ~Connection();

    // Tells apart this connection from any other this process opened.
    quint64 Serial() const { return serial_; }
    virtual bool IsServer() const = 0;
    // The statement of this text, prepared once and reused: one not held by
    // an open walk. Null, with the error status set, on failure.
    Statement* Prepared(const QString& text);
    // The same for statements known by their shape: `text()` builds the
    // statement's text the first time the shape is met, so that a statement
    // run again costs a look-up of its shape and nothing more.
    template <class Text>
    Statement* Prepared(std::string_view shape, const Text& text) {
        if (Statement* idle = Idle(shape)) return idle;
        return Keep(shape, Prepare(text()));
    }
    // Runs a statement once, with no values and no rows (schema, transactions).
    virtual bool Execute(const QString& text) = 0;

    // Holds a read open for a walk of `table` until Release.
    void Hold(Statement* statement, const QString& table);
    void Release(Statement* statement);

    // Transactions on this connection; false, with the error status set, on failure.
    virtual bool Begin() = 0;
    virtual bool Commit() = 0;
    virtual bool Rollback() = 0;
    bool InTransaction() const { return inTransaction_; }

    // Before a statement on `table` (one that writes it when `writes`):
    // reads held open on this connection that it could disturb, or that
    // would make it see an old state of the file, are ended, to be read on
    // from where they stood.
    virtual void BeforeStatement(const QString& table, bool writes) = 0;

protected:
    virtual std::unique_ptr<Statement> Prepare(const QString& text) = 0;
    // A statement of that shape not held by an open walk; null when none.
    Statement* Idle(std::string_view shape) const;
    // Keeps one more statement of the shape (every copy is held by an
    // open walk: two walks of one table and order at once); null when
    // preparing it failed.
    Statement* Keep(std::string_view shape, std::unique_ptr<Statement> prepared);
    // Ends the held reads (of `table`; of every table when empty).
    void InterruptHeld(const QString& table);
    // Ends one held read, to be read on from where it stood.
    void Interrupt(Statement* statement);
    bool inTransaction_ = false;

private:
    // Shapes are looked up as they are built, without a string of their own.
    struct ShapeHash {
        using is_transparent = void;
        size_t operator()(std::string_view shape) const { return std::hash<std::string_view>{}(shape); }
    };
    std::unordered_map<std::string, std::vector<std::unique_ptr<Statement>>, ShapeHash, std::equal_to<>> statements_;
    std::vector<Statement*> held_;
    quint64 serial_;

public:
    Connection();
};

// How many connections this thread has closed so far: a statement kept from
// one call to the next still has its connection while the count stays as
// it was, with no look-up of the connection.
quint64 ThreadConnectionsClosed();

}  // namespace sql
