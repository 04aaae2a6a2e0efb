// The embedded database through SQLite's C API.
#include "common/DurableFile.h"
#include "common/data/Connection.h"
#include "common/data/Database.h"
#include "common/data/Errors.h"
#include "common/data/SqlSupport.h"
#include "common/data/TextCollation.h"
#include "common/data/WaitPointer.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace sql {
namespace {

// A lock on the file that another program holds: SQLite calls Look before
// each new look at it and gives up when it answers 0, after
// kSqliteLockWaitMs in all. The looks come often at first, since most locks
// last a moment, then every few tens of milliseconds. A wait that a person
// notices shows the busy pointer until the statement that met the lock has
// ended; a statement run outside a Call (opening the file) waits unseen, so
// that no pointer is left behind.
class LockWait {
public:
    static int Look(void* state, int looks) { return static_cast<LockWait*>(state)->Look(looks); }

    // A statement that may meet the lock, for its lifetime.
    class Call {
    public:
        explicit Call(LockWait& wait) : wait_(wait) { wait_.inCall_ = true; }
        ~Call() {
            wait_.inCall_ = false;
            wait_.pointer_.reset();
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        LockWait& wait_;
    };

private:
    int Look(int looks) {
        constexpr qint64 kLongestSleepMs = 50;
        if (looks == 0) waited_.start();
        const qint64 waited = waited_.elapsed();
        if (waited >= kSqliteLockWaitMs) return 0;
        if (inCall_ && !pointer_ && waited >= kNoticedWait.count()) pointer_.emplace();
        const qint64 sleep = std::min({qint64(1) << std::min(looks, 6), kLongestSleepMs, kSqliteLockWaitMs - waited});
        sqlite3_sleep(int(sleep));
        return 1;
    }

    QElapsedTimer waited_;
    bool inCall_ = false;
    std::optional<WaitPointer> pointer_;
};

class SqliteStatement final : public Statement {
public:
    SqliteStatement(sqlite3_stmt* statement, LockWait& lockWait) : statement_(statement), lockWait_(lockWait) {}
    ~SqliteStatement() override { sqlite3_finalize(statement_); }

    bool Run(const DbRow& values) override {
        sqlite3_reset(statement_);
        // Texts are bound without a copy: a write runs here, while `values`
        // lives; the values of a read stay with the statement while it runs.
        const bool reads = sqlite3_column_count(statement_) > 0;
        if (reads) bound_ = values;
        const DbRow& bound = reads ? bound_ : values;
        for (size_t i = 0; i < bound.size(); ++i) {
            if (const int result = Bind(int(i) + 1, bound[i]); result != SQLITE_OK) {
                SetSqliteError(Handle(), result);
                return false;
            }
        }
        if (reads) return true;
        const LockWait::Call call(lockWait_);
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_DONE && result != SQLITE_ROW) {
            SetSqliteError(Handle(), result);
            sqlite3_reset(statement_);
            return false;
        }
        found_ = sqlite3_changes64(Handle());
        insertedId_ = sqlite3_last_insert_rowid(Handle());
        sqlite3_reset(statement_);
        return true;
    }

    Step Next() override {
        const LockWait::Call call(lockWait_);
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return Step::Row;
        if (result == SQLITE_DONE) return Step::Done;
        SetSqliteError(Handle(), result);
        sqlite3_reset(statement_);
        return Step::Failed;
    }

    void Finish() override { sqlite3_reset(statement_); }

    // One look-up of the column's value, then plain reads of it: the
    // connection takes no lock of its own (SQLITE_OPEN_NOMUTEX), so its
    // values need no protection while it reads them.
    Cell At(int column) const override {
        sqlite3_value* value = sqlite3_column_value(statement_, column);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return {ColumnType::Integer, sqlite3_value_int64(value), {}};
        case SQLITE_TEXT:
            return {ColumnType::Text, 0,
                    QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value))};
        case SQLITE_FLOAT: return {ColumnType::Real, 0, {}};
        case SQLITE_BLOB: return {ColumnType::Blob, 0, {}};
        default: return {};
        }
    }
    ColumnType Type(int column) const override {
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER: return ColumnType::Integer;
        case SQLITE_FLOAT: return ColumnType::Real;
        case SQLITE_TEXT: return ColumnType::Text;
        case SQLITE_BLOB: return ColumnType::Blob;
        default: return ColumnType::Null;
        }
    }
    qlonglong Integer(int column) const override { return sqlite3_column_int64(statement_, column); }
    double Real(int column) const override { return sqlite3_column_double(statement_, column); }
    QByteArrayView Utf8(int column) const override {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return QByteArrayView(text, sqlite3_column_bytes(statement_, column));
    }
    QByteArray Blob(int column) const override {
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                          sqlite3_column_bytes(statement_, column));
    }
    long long RowsFound() const override { return found_; }
    long long InsertedId() const override { return insertedId_; }

private:
    sqlite3* Handle() const { return sqlite3_db_handle(statement_); }

    int Bind(int index, const DbValue& value) {
        if (const auto* number = std::get_if<qlonglong>(&value)) return sqlite3_bind_int64(statement_, index, *number);
        if (const auto* text = std::get_if<QString>(&value))
            return text->isNull() ? sqlite3_bind_null(statement_, index)
                                  : sqlite3_bind_text16(statement_, index, text->utf16(),
                                                        int(text->size() * sizeof(QChar)), SQLITE_STATIC);
        if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement_, index, *real);
        if (const auto* bytes = std::get_if<QByteArray>(&value))
            return bytes->isNull() ? sqlite3_bind_null(statement_, index)
                                   : sqlite3_bind_blob(statement_, index, bytes->constData(), int(bytes->size()),
                                                       SQLITE_STATIC);
        return sqlite3_bind_null(statement_, index);
    }

    sqlite3_stmt* statement_;
    LockWait& lockWait_;
    DbRow bound_;
    long long found_ = 0;
    long long insertedId_ = 0;
};

// Copies the log into the database and empties it, unless another
// connection is reading or writing it then; nobody waits for that. A kept
// log keeps its frames, and SQLite counts none of them as copied when a
// program opens the file again: without this, every first opening would
// read the whole log back and every last close would copy it all into the
// database once more. Whether another connection uses the log is told by
// the log's own locks, which a program that lost its locks on the database
// file (see KeepTheLog, below) still holds.
void EmptyTheLog(sqlite3* handle) {
    sqlite3_busy_timeout(handle, 0);
    sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(sqlite3* handle) : handle_(handle) {
        sqlite3_busy_handler(handle_, &LockWait::Look, &lockWait_);
    }
    // The statements, finalized after this, keep the handle until then.
    ~SqliteConnection() override {
        InterruptHeld(QString());
        EmptyTheLog(handle_);
        sqlite3_close_v2(handle_);
    }

    bool IsServer() const override { return false; }

    bool Execute(const QString& text) override {
        const LockWait::Call call(lockWait_);
        const int result = sqlite3_exec(handle_, text.toUtf8().constData(), nullptr, nullptr, nullptr);
        if (result == SQLITE_OK) return true;
        SetSqliteError(handle_, result);
        return false;
    }

    // A read held open keeps the connection's snapshot of the file: a read
    // from it misses what other programs wrote since, and a write from it
    // fails. So outside a transaction every held read ends before another
    // statement runs; inside one the snapshot is the transaction's, and only
    // walks of the table written end, so that none sees its own table
    // change under it.
    void BeforeStatement(const QString& table, bool writes) override {
        if (!inTransaction_) InterruptHeld(QString());
        else if (writes) InterruptHeld(table);
    }

    bool Begin() override {
        InterruptHeld(QString());
        if (!Execute(QStringLiteral("BEGIN"))) return false;
        inTransaction_ = true;
        return true;
    }
    bool Commit() override {
        inTransaction_ = false;
        if (Execute(QStringLiteral("COMMIT"))) return true;
        const int code = ErrorCode();
        const QString detail = LastErrorDetail();
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        SetError(code, detail);
        return false;
    }
    bool Rollback() override {
        inTransaction_ = false;
        return Execute(QStringLiteral("ROLLBACK"));
    }

protected:
    std::unique_ptr<Statement> Prepare(const QString& text) override {
        sqlite3_stmt* prepared = nullptr;
        const QByteArray utf8 = text.toUtf8();
        const int result = sqlite3_prepare_v3(handle_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                              &prepared, nullptr);
        if (result != SQLITE_OK) {
            sqlite3_finalize(prepared);
            SetSqliteError(handle_, result);
            return nullptr;
        }
        return std::make_unique<SqliteStatement>(prepared, lockWait_);
    }

private:
    sqlite3* handle_;
    LockWait lockWait_;
};

// The file holds the users' passwords: it is made its owner's only right
// after SQLite opens it (a new file is still empty then), and so are the
// side files an older installation left readable by everyone. SQLite gives
// the -wal and -shm files it creates the database file's permissions.
// chmod() works on the name: only SQLite ever opens the file (see
// KeepTheLog).
void KeepOwnerOnly(const QString& path) {
    RestrictToOwner(path, nullptr);
    for (const char* suffix : kSideFiles) RestrictToOwner(path + QLatin1String(suffix), nullptr);
}

// A process's advisory locks on a file go with the first close() of any
// handle to it, so a program that lost its locks looks absent to the
// others, and the last of them to close would delete the log it still
// writes to. Each connection keeps the -wal and -shm files when it closes.
bool KeepTheLog(sqlite3* handle) {
    int persist = 1;
    return sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persist) == SQLITE_OK;
}

// The first statement is where SQLite finds a damaged or locked file.
bool IsWal(sqlite3* handle) {
    sqlite3_stmt* mode = nullptr;
    bool wal = false;
    int result = sqlite3_prepare_v2(handle, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(mode);
    if (result == SQLITE_ROW) wal = qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal") == 0;
    if (result != SQLITE_ROW) SetSqliteError(handle, result);
    else if (!wal) SetError(FileError::DriverError, QStringLiteral("WAL mode refused"));
    sqlite3_finalize(mode);
    return wal;
}
}  // namespace

bool PrepareSqliteHandle(sqlite3* handle, const QString& path) {
    KeepOwnerOnly(path);
    if (!RegisterTextCollation(handle)) {
        SetError(FileError::DriverError, QStringLiteral("text collation not registered"));
        return false;
    }
    if (!KeepTheLog(handle)) {
        SetError(FileError::DriverError, QStringLiteral("the write-ahead log cannot be kept"));
        return false;
    }
    return IsWal(handle);
}

std::unique_ptr<Connection> OpenSqlite(const QString& path) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        SetSqliteError(handle, result);
        sqlite3_close_v2(handle);
        return nullptr;
    }
    auto connection = std::make_unique<SqliteConnection>(handle);
    if (!PrepareSqliteHandle(handle, path)) return nullptr;
    return connection;
}

}  // namespace sql
