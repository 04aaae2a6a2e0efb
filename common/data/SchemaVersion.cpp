#include "common/data/SchemaVersion.h"

#include "common/data/Errors.h"
#include "common/data/SqlSupport.h"

#include <QDeadlineTimer>

namespace sql {
namespace {

const QString kVersionTable = QStringLiteral("MERIDAN_ESQUEMA");
const QString kVersionColumn = QStringLiteral("VERSION");
// An upgrade waits this long for another program's or station's to
// finish, asking for the lock again and again in short waits. On a server
// each wait is shorter than the shortest time the client waits for an
// answer (one second): one long wait would outlast it, and the station
// would take a busy server for a silent one and fail to open. On SQLite
// each is the wait any statement makes for another program's lock.
constexpr std::chrono::seconds kLockWait{120};
constexpr double kLockAskSeconds = 0.5;

bool Run(Database& db, const QString& statement) {
    Connection* connection = db.Link();
    if (!connection) return false;
    connection->BeforeStatement(QString(), true);
    return connection->Execute(statement);
}

// A database that cannot say (no version table yet, a read that fails)
// does not hold it: the upgrade that follows reports any real fault.
bool HoldsVersion(Database& db, const QByteArray& version) {
    bool found = false;
    return Select(db,
                  QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Quote(db, kVersionTable), Quote(db, kVersionColumn)),
                  {QString::fromLatin1(version)}, [&found](const RowReader&) { found = true; }) &&
           found;
}

bool RecordVersion(Database& db, const QByteArray& version) {
    const QString column = Quote(db, kVersionColumn);
    const QString table = db.IsServer()
                              ? QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 VARCHAR(64) NOT NULL PRIMARY KEY) "
                                               "ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin")
                              : QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 TEXT NOT NULL PRIMARY KEY)");
    if (!Run(db, table.arg(Quote(db, kVersionTable), column))) return false;
    Connection* connection = db.Link();
    Statement* insert =
        connection->Prepared(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(Quote(db, kVersionTable), column));
    return insert && insert->Run({QString::fromLatin1(version)});
}

// Only one program upgrades a database at a time. SQLite: a write
// transaction, so the upgrade is also all or nothing. Server: its DDL
// commits statement by statement, so a named lock of the database keeps
// the other stations' upgrades out until this one is done.
class UpgradeLock {
public:
    explicit UpgradeLock(Database& db) : db_(db) { taken_ = Take(); }
    ~UpgradeLock() {
        if (taken_) Finish(false);
    }
    bool Taken() const { return taken_; }

    // Ends the upgrade, keeping it when `done`. An abandoned upgrade keeps
    // the error status of what went wrong.
    bool Finish(bool done) {
        taken_ = false;
        if (db_.IsServer()) {
            KeepingError([this] { Select(db_, QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(kName), {}, [](const RowReader&) {}); });
            return done;
        }
        if (!done) {
            KeepingError([this] { Run(db_, QStringLiteral("ROLLBACK")); });
            return false;
        }
        return Run(db_, QStringLiteral("COMMIT"));
    }

private:
    // Lock names are server-wide; the database's own name, as a digest to
    // stay within the 64 characters MySQL allows, keeps them per database.
    static inline const QString kName = QStringLiteral("CONCAT('MERIDAN_ESQUEMA ', MD5(DATABASE()))");

    template <typename Action>
    static void KeepingError(Action action) {
        const int code = ErrorCode();
        const QString detail = LastErrorDetail();
        action();
        SetError(code, detail);
    }

    enum class Answer { Granted, Held, Failed };

    // Asks until the lock is granted, for up to kLockWait; a failure other
    // than the lock being held by someone else ends the wait at once.
    bool Take() {
        const QDeadlineTimer deadline{kLockWait};
        do {
            const Answer answer = db_.IsServer() ? AskServer() : AskFile();
            if (answer != Answer::Held) return answer == Answer::Granted;
        } while (!deadline.hasExpired());
        SetError(FileError::IsLocked, QStringLiteral("another program or station kept the upgrade lock"));
        return false;
    }

    Answer AskServer() {
        int granted = 0;
        if (!Select(db_, QStringLiteral("SELECT GET_LOCK(%1, %2)").arg(kName).arg(kLockAskSeconds), {},
                    [&granted](const RowReader& row) { granted = row.Value(0).toInt(); }))
            return Answer::Failed;
        return granted == 1 ? Answer::Granted : Answer::Held;
    }

    // SQLite sleeps between its looks at the file's lock while it waits.
    Answer AskFile() {
        if (Run(db_, QStringLiteral("BEGIN IMMEDIATE"))) return Answer::Granted;
        return ErrorCode() == FileError::IsLocked ? Answer::Held : Answer::Failed;
    }

    Database& db_;
    bool taken_ = false;
};

}  // namespace

bool BringSchemaUpToDate(Database& db, const QByteArray& version, const TableList& tables) {
    if (HoldsVersion(db, version)) return true;
    UpgradeLock lock(db);
    if (!lock.Taken()) return false;
    // Another program may have upgraded while this one waited for the lock.
    if (HoldsVersion(db, version)) return lock.Finish(true);
    return lock.Finish(ApplySchema(db, tables()) && RecordVersion(db, version));
}

}  // namespace sql
