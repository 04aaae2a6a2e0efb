#include "common/data/SchemaVersion.h"

#include "common/data/Errors.h"
#include "common/data/SqlSupport.h"

#include <QCryptographicHash>
#include <QSqlQuery>

namespace sql {
namespace {

const QString kVersionTable = QStringLiteral("MERIDAN_ESQUEMA");
const QString kVersionColumn = QStringLiteral("VERSION");
// Part of every version: raised when ApplySchema learns to create something
// new for the same dictionary, so that every database gets it once.
constexpr int kSchemaRules = 1;
// A server upgrade waits this long for another station's to finish.
constexpr int kLockSeconds = 120;

// Every start digests the whole dictionary: written straight into one
// buffer, field by field.
void Describe(QByteArray& text, const TableDef& t) {
    text += "table " + t.Name().toUtf8() + '\n';
    for (const FieldDef& f : t.Fields()) {
        text += "  ";
        text += f.name.toUtf8();
        for (int value : {int(f.kind), f.length, f.places, int(f.isUnsigned), int(f.autoNumber)}) {
            text += ' ';
            text += QByteArray::number(value);
        }
        text += '\n';
    }
    for (const KeyDef& k : t.Keys()) {
        text += "  key " + k.name.toUtf8() + (k.unique ? " unique" : "");
        for (int f : k.fields) text += ' ' + QByteArray::number(f);
        text += '\n';
    }
}

bool Run(const Database& db, QSqlDatabase& connection, const QString& statement) {
    QSqlQuery q(connection);
    if (q.exec(statement)) return true;
    SetDriverError(db, q.lastError());
    return false;
}

// A database that cannot say (no version table yet, a read that fails)
// does not hold it: the upgrade that follows reports any real fault.
bool HoldsVersion(const Database& db, QSqlDatabase& connection, const QByteArray& version) {
    QSqlQuery q(connection);
    if (!q.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                       .arg(Quote(db, kVersionTable), Quote(db, kVersionColumn))))
        return false;
    q.addBindValue(QString::fromLatin1(version));
    return q.exec() && q.next();
}

bool RecordVersion(const Database& db, QSqlDatabase& connection, const QByteArray& version) {
    const QString column = Quote(db, kVersionColumn);
    const QString table = db.IsServer()
                              ? QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 VARCHAR(64) NOT NULL PRIMARY KEY) "
                                               "ENGINE=InnoDB DEFAULT CHARSET=ascii COLLATE=ascii_bin")
                              : QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 TEXT NOT NULL PRIMARY KEY)");
    if (!Run(db, connection, table.arg(Quote(db, kVersionTable), column))) return false;
    QSqlQuery q(connection);
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(Quote(db, kVersionTable), column));
    q.addBindValue(QString::fromLatin1(version));
    if (q.exec()) return true;
    SetDriverError(db, q.lastError());
    return false;
}

// Only one program upgrades a database at a time. SQLite: a write
// transaction, so the upgrade is also all or nothing. Server: its DDL
// commits statement by statement, so a named lock of the database keeps
// the other stations' upgrades out until this one is done.
class UpgradeLock {
public:
    UpgradeLock(const Database& db, QSqlDatabase& connection) : db_(db), connection_(connection) {
        taken_ = db.IsServer() ? TakeServerLock() : Run(db, connection, QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~UpgradeLock() {
        if (taken_) Finish(false);
    }
    bool Taken() const { return taken_; }

    // Ends the upgrade, keeping it when `done`. An abandoned upgrade keeps
    // the error status of what went wrong.
    bool Finish(bool done) {
        taken_ = false;
        if (db_.IsServer()) {
            QSqlQuery(connection_).exec(QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(kName));
            return done;
        }
        if (!done) {
            QSqlQuery(connection_).exec(QStringLiteral("ROLLBACK"));
            return false;
        }
        return Run(db_, connection_, QStringLiteral("COMMIT"));
    }

private:
    // Lock names are server-wide; the database's own name, as a digest to
    // stay within the 64 characters MySQL allows, keeps them per database.
    static inline const QString kName = QStringLiteral("CONCAT('MERIDAN_ESQUEMA ', MD5(DATABASE()))");

    bool TakeServerLock() {
        QSqlQuery q(connection_);
        if (!q.exec(QStringLiteral("SELECT GET_LOCK(%1, %2)").arg(kName).arg(kLockSeconds))) {
            SetDriverError(db_, q.lastError());
            return false;
        }
        if (q.next() && q.value(0).toInt() == 1) return true;
        SetError(FileError::IsLocked, QStringLiteral("another station is upgrading the database"));
        return false;
    }

    const Database& db_;
    QSqlDatabase& connection_;
    bool taken_ = false;
};

}  // namespace

QByteArray SchemaVersion(const std::vector<const TableDef*>& tables) {
    QByteArray text = "rules " + QByteArray::number(kSchemaRules) + '\n';
    for (const TableDef* t : tables) Describe(text, *t);
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

bool BringSchemaUpToDate(Database& db, QSqlDatabase& connection, const std::vector<const TableDef*>& tables) {
    const QByteArray version = SchemaVersion(tables);
    if (HoldsVersion(db, connection, version)) return true;
    UpgradeLock lock(db, connection);
    if (!lock.Taken()) return false;
    // Another program may have upgraded while this one waited for the lock.
    if (HoldsVersion(db, connection, version)) return lock.Finish(true);
    return lock.Finish(ApplySchema(db, connection, tables) && RecordVersion(db, connection, version));
}

}  // namespace sql
