/*
 * Stands between the dictionary's table definitions and the two kinds of database, SQLite and a
 * MySQL server, which differ in quoting, column types, decimals and error codes. Values go out
 * through ToDb and come back through RowReader and FromDb, a decimal being held in between as a
 * whole number of units of its field's places. Select runs queries and hands their rows to a
 * callback; Run executes the statements that build the schema. ApplySchema uses both, and can be
 * repeated because it looks up tables, columns and indexes before creating them.
 */
#include "common/data/SqlSupport.h"

#include "common/data/Errors.h"
#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <sqlite3.h>

namespace sql {

QString Quote(const Database& db, const QString& name) {
    // Names come from the dictionary, which admits only letters, digits and
    // underscores; quoting keeps reserved words usable as column names.
    return db.IsServer() ? QLatin1Char('`') + name + QLatin1Char('`') : QLatin1Char('"') + name + QLatin1Char('"');
}

QString Table(const Database& db, const TableDef& def) { return Quote(db, def.Name()); }

QString ColumnList(const Database& db, const TableDef& def) {
    QStringList columns;
    for (const FieldDef& f : def.Fields()) columns << Quote(db, f.name);
    return columns.join(QLatin1String(", "));
}

// ColumnDefinition declares such a key beside its column, so CreateMissingIndexes must pass over
// it. A key of two fields is an ordinary index even when one of them is autoNumber.
bool IsPrimaryKey(const TableDef& def, const KeyDef& key) {
    return key.fields.size() == 1 && def.Fields()[key.fields[0]].autoNumber;
}

// PRIMARY is MySQL's own name for that index. The others carry the table's name because SQLite
// keeps index names unique across the whole database: key K1 of table VENTAS becomes VENTAS_K1.
QString IndexName(const TableDef& def, const KeyDef& key) {
    return IsPrimaryKey(def, key) ? QStringLiteral("PRIMARY") : def.Name() + QLatin1Char('_') + key.name;
}

namespace {
// With two places, 1234 units go to the server as the text 12.34 and to SQLite as the number 1234.
DbValue DecimalToDb(const Database& db, const FieldDef& field, qlonglong units) {
    // DECIMAL(p,s) on the server takes the exact text; SQLite keeps the
    // whole number of units of the column's places.
    if (db.IsServer()) return Decimal::FromUnits(units, field.places).ToString();
    return units;
}

// A blank text is the empty text, never NULL.
DbValue TextToDb(const QString& text) { return text.isNull() ? QString(QLatin1String("")) : text; }
}  // namespace

DbValue ToDb(const Database& db, const FieldDef& field, const void* record) {
    switch (field.kind) {
    case FieldKind::Text: return TextToDb(field.text(record));
    case FieldKind::Integer: return field.units(record);
    case FieldKind::Decimal: return DecimalToDb(db, field, field.units(record));
    }
    return {};
}

// A decimal must arrive here already in units, the form FromDb and Canonical give it.
DbValue ToDb(const Database& db, const FieldDef& field, const FieldValue& value) {
    switch (field.kind) {
    case FieldKind::Text: return TextToDb(value.toString());
    case FieldKind::Integer: return value.toLongLong();
    case FieldKind::Decimal: return DecimalToDb(db, field, value.toLongLong());
    }
    return {};
}

FieldValue FromDb(const Database& db, const FieldDef& field, const QVariant& value) {
    switch (field.kind) {
    case FieldKind::Text:
        return Clip(value.toString());
    case FieldKind::Integer:
        return value.toLongLong();
    case FieldKind::Decimal:
        if (db.IsServer()) {
            // The server's decimal is read as text and brought to units: 12.5 with two places
            // gives 1250. Text that does not parse reads as 0.
            const auto parsed = Decimal::Parse(value.toString());
            return qlonglong(parsed ? parsed->UnitsAt(field.places) : 0);
        }
        return value.toLongLong();
    }
    return {};
}

namespace {
QString OutOfRange(const TableDef& def, const FieldDef& field, const QString& value, const QString& lowest,
                   const QString& highest) {
    return QStringLiteral("El valor %1 de %2:%3 no cabe en su columna, que admite de %4 a %5.")
        .arg(value, def.Prefix(), field.name, lowest, highest);
}

// The largest number of units a decimal column of `digits` digits holds.
Decimal::Units LargestUnits(int digits) {
    Decimal::Units largest = 1;
    for (int i = 0; i < digits; ++i) largest *= 10;
    return largest - 1;
}
}  // namespace

// An empty result means that the value fits. The limits are the field's own whichever database is
// in use, since SQLite's TEXT and INTEGER columns would not enforce them.
QString Misfit(const TableDef& def, const FieldDef& field, const void* record) {
    switch (field.kind) {
    case FieldKind::Text: {
        const qsizetype length = field.text(record).size();
        if (length <= field.length) return {};
        return QStringLiteral("El texto de %1:%2 tiene %3 caracteres y su columna admite %4.")
            .arg(def.Prefix(), field.name)
            .arg(length)
            .arg(field.length);
    }
    case FieldKind::Integer: {
        const qlonglong value = field.units(record);
        const IntegerColumn& column = IntegerColumnOf(field);
        if (value >= column.lowest && value <= column.highest) return {};
        return OutOfRange(def, field, QString::number(value), QString::number(column.lowest),
                          QString::number(column.highest));
    }
    case FieldKind::Decimal: {
        const Decimal value = field.decimal(record);
        // The length counts all the digits, those after the point included: length 5 with 2 places
        // allows 99999 units, so 999.99 fits and 1000.00, with its 100000 units, does not.
        const Decimal::Units largest = LargestUnits(field.length);
        const Decimal::Units units = value.UnitsAt(field.places);
        if (units >= -largest && units <= largest) return {};
        const Decimal highest = Decimal::FromUnits(largest, field.places);
        return OutOfRange(def, field, value.ToString(), (-highest).ToString(), highest.ToString());
    }
    }
    return {};
}

// The server gets a decimal as text. Without the cast MySQL would compare a DECIMAL column with
// that text as floating point numbers, and an exact match could be missed.
QString Placeholder(const Database& db, const FieldDef& field) {
    if (db.IsServer() && field.kind == FieldKind::Decimal)
        return QStringLiteral("CAST(? AS DECIMAL(%1,%2))").arg(field.length).arg(field.places);
    return QStringLiteral("?");
}

// Gives the same forms as FromDb, but tells through `ok` whether the value could be read. A
// decimal is taken as its written value, not as units: with two places 12.5 becomes 1250, and
// passing that result in again would give 125000.
FieldValue Canonical(const FieldDef& field, const QVariant& value, bool* ok) {
    *ok = true;
    switch (field.kind) {
    case FieldKind::Text:
        return Clip(value.toString());
    case FieldKind::Integer: {
        const qlonglong v = value.toLongLong(ok);
        return v;
    }
    case FieldKind::Decimal: {
        const auto parsed = Decimal::Parse(value.toString());
        if (!parsed) {
            *ok = false;
            return {};
        }
        return qlonglong(parsed->UnitsAt(field.places));
    }
    }
    *ok = false;
    return {};
}

QVariant RowReader::Value(int column) const {
    switch (statement_.Type(column)) {
    case ColumnType::Integer: return qlonglong(statement_.Integer(column));
    case ColumnType::Real: return statement_.Real(column);
    // The variant has a type but is null: toString() gives an empty text, toLongLong() gives 0,
    // and bound again through Select it is NULL once more.
    case ColumnType::Null: return QVariant(QMetaType::fromType<QString>());
    case ColumnType::Blob: return statement_.Blob(column);
    case ColumnType::Text: return statement_.Text(column);
    }
    return {};
}

// A value already stored in the field's form is taken straight from the statement, without a
// QVariant in between; an integer in a decimal field counts as units as it stands. Other pairs,
// such as a NULL or a decimal sent as text, go through Value and FromDb.
FieldValue RowReader::Field(const FieldDef& field, int column) const {
    const ColumnType type = statement_.Type(column);
    if (field.kind == FieldKind::Text && type == ColumnType::Text) return Clip(statement_.Text(column));
    if (field.kind != FieldKind::Text && type == ColumnType::Integer) return qlonglong(statement_.Integer(column));
    return FromDb(db_, field, Value(column));
}

namespace {
// Qt SQL binds a null text or byte array as NULL; so do we.
DbValue FromVariant(const QVariant& value) {
    if (value.isNull()) return std::monostate{};
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return value.toLongLong();
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QByteArray: return value.toByteArray();
    default: return value.toString();
    }
}
}  // namespace

// Finding no rows is a success, and the callback is then not called. After a failure halfway it
// has already seen the earlier rows, so what it gathered is complete only when the result is true.
bool Select(Database& db, const QString& statement, const QVariantList& values,
            const std::function<void(const RowReader&)>& row) {
    Connection* connection = db.Link();
    if (!connection) return false;
    connection->BeforeStatement(QString(), false);
    Statement* s = connection->Prepared(statement);
    if (!s) return false;
    DbRow bound;
    for (const QVariant& v : values) bound.push_back(FromVariant(v));
    if (!s->Run(bound)) return false;
    // One reader serves the whole loop, reading whatever row the statement stands on, so the
    // callback must take what it needs before it returns.
    const RowReader reader(db, *s);
    Step step;
    while ((step = s->Next()) == Step::Row) row(reader);
    // Reached after an error as well as after the last row, so that the prepared statement is not
    // left in the middle of a result.
    s->Finish();
    return step == Step::Done;
}

// No value means a failed query, an empty vector one that found nothing. `columns` must not exceed
// the number of columns the statement selects.
std::optional<std::vector<Values>> SelectRows(Database& db, const QString& statement, const QVariantList& values,
                                              int columns) {
    std::vector<Values> rows;
    const bool ok = Select(db, statement, values, [&](const RowReader& reader) {
        Values row(columns);
        for (int i = 0; i < columns; ++i) row[i] = reader.Value(i);
        rows.push_back(std::move(row));
    });
    if (!ok) return std::nullopt;
    return rows;
}

namespace {
// A write that found no room: SQLite's own "full", or a system call that
// failed for want of space (the log or its index created or grown).
bool FoundNoRoom(sqlite3* handle, int primary) {
    if (primary == SQLITE_FULL) return true;
    const int cause = sqlite3_system_errno(handle);
    // The system's error number can be left over from an earlier failure, so it counts only beside
    // a code for a failed file operation. ENOSPC is a full disk, EDQUOT a used-up quota.
    return (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) && (cause == ENOSPC || cause == EDQUOT);
}
}  // namespace

namespace {
// SQLite's reason in the suite's words: its own messages are English. A
// missing table or column is named, the other schema errors are told as
// one; a failed call to the system says the system's reason.
QString SqliteReason(sqlite3* handle, int primary, const QString& text) {
    const int cause = sqlite3_system_errno(handle);
    const QString system = cause != 0 ? QStringLiteral(": ") + SystemErrorText(cause) : QString();
    // From "no such column: TOTAL" this captures "column" and "TOTAL", and the message becomes "No
    // existe la columna TOTAL".
    static const QRegularExpression missing(QStringLiteral("^no such (table|column): (.+)$"));
    switch (primary) {
    case SQLITE_ERROR:
        if (const QRegularExpressionMatch m = missing.match(text); m.hasMatch())
            return (m.captured(1) == QLatin1String("table") ? QStringLiteral("No existe la tabla ")
                                                            : QStringLiteral("No existe la columna ")) +
                   m.captured(2);
        return QStringLiteral("La base de datos no tiene la forma que el programa espera");
    case SQLITE_PERM:
    case SQLITE_AUTH: return SystemErrorText(EACCES);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("Otro programa tiene la base de datos ocupada");
    case SQLITE_NOMEM: return SystemErrorText(ENOMEM);
    case SQLITE_READONLY: return QStringLiteral("La base de datos no se puede modificar (solo lectura)");
    case SQLITE_INTERRUPT: return SystemErrorText(EINTR);
    case SQLITE_IOERR: return QStringLiteral("Error de lectura o escritura en la base de datos") + system;
    case SQLITE_CORRUPT: return QStringLiteral("El archivo de la base de datos está dañado");
    case SQLITE_CANTOPEN: return QStringLiteral("No se pudo abrir el archivo de la base de datos") + system;
    case SQLITE_PROTOCOL: return QStringLiteral("Otro programa interfirió con el bloqueo de la base de datos");
    case SQLITE_SCHEMA: return QStringLiteral("La forma de la base de datos cambió mientras se usaba");
    case SQLITE_TOOBIG: return QStringLiteral("El dato es demasiado grande para la base de datos");
    case SQLITE_CONSTRAINT: return QStringLiteral("El registro no cumple una regla de la tabla");
    case SQLITE_MISMATCH: return QStringLiteral("Un dato no es del tipo de su columna");
    case SQLITE_NOLFS: return QStringLiteral("El sistema no admite archivos tan grandes");
    case SQLITE_NOTADB: return QStringLiteral("El archivo no es una base de datos");
    default: return QStringLiteral("Error %1 de la base de datos").arg(primary);
    }
}
}  // namespace

// The code may be an extended one: 2067, a broken UNIQUE rule, has 19 in its low byte, which is
// SQLITE_CONSTRAINT. The message is copied first because a later call on the handle can replace
// it.
void SetSqliteError(sqlite3* handle, int code) {
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle));
    // The primary result code sits in the low byte of the extended codes.
    const int primary = code & 0xff;
    // Asked first, because lack of space can also come as SQLITE_IOERR or SQLITE_CANTOPEN, which
    // would end below as plain driver errors.
    if (FoundNoRoom(handle, primary)) {
        const QString file = QDir::toNativeSeparators(QFile::decodeName(sqlite3_db_filename(handle, "main")));
        SetDiskFull(QStringLiteral("No queda espacio en el disco donde está la base de datos de la empresa (%1): "
                                   "libere espacio y vuelva a intentarlo.")
                        .arg(file));
        return;
    }
    // Callers act on this number: UpgradeLock goes on asking for SQLite's lock only while it is
    // IsLocked.
    int number = FileError::DriverError;
    // SQLITE_CONSTRAINT covers NOT NULL and CHECK rules too, so SQLite's own English message
    // decides whether a key was repeated.
    if (primary == SQLITE_CONSTRAINT &&
        (text.contains(QLatin1String("UNIQUE")) || text.contains(QLatin1String("PRIMARY KEY"))))
        number = FileError::DuplicateKey;
    else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        number = FileError::IsLocked;
    SetError(number, SqliteReason(handle, primary, text));
}

void SetServerError(unsigned code, const QString& text) {
    int number = FileError::DriverError;
    // In MySQL 1062 and 1586 are duplicate entries, 1205 is a lock wait that ran out, 1213 a
    // deadlock, 1045 and 1044 are refused access, and 1049 is an unknown database.
    if (code == 1062 || code == 1586) number = FileError::DuplicateKey;
    else if (code == 1205 || code == 1213) number = FileError::RecordHeld;
    else if (code == 1045 || code == 1044) number = FileError::AccessDenied;
    else if (code == 1049) number = FileError::FileNotFound;
    SetError(number, text);
}

QString UnreachableText(const QString& reason) {
    return QStringLiteral("No se puede conectar con el servidor de base de datos (%1)").arg(reason);
}

namespace {
// Ordinary columns are NOT NULL with a default, so that ALTER TABLE can add them to a table with
// rows: the old rows take the empty text or 0.
QString ColumnDefinition(const Database& db, const FieldDef& f) {
    const QString name = Quote(db, f.name);
    if (!db.IsServer()) {
        // INTEGER PRIMARY KEY makes the column SQLite's own row id, numbered by itself when an
        // insert leaves it out.
        if (f.autoNumber) return name + QLatin1String(" INTEGER PRIMARY KEY");
        if (f.kind == FieldKind::Text)
            return name + QStringLiteral(" TEXT NOT NULL DEFAULT '' COLLATE ") + db.TextCollation();
        return name + QLatin1String(" INTEGER NOT NULL DEFAULT 0");
    }
    if (f.autoNumber) return name + QLatin1String(" INT NOT NULL AUTO_INCREMENT PRIMARY KEY");
    switch (f.kind) {
    case FieldKind::Text: {
        const QString type = f.length <= 255 ? QStringLiteral("VARCHAR(%1)").arg(std::max(f.length, 1))
                                             : QStringLiteral("TEXT");
        return name + QLatin1Char(' ') + type + QStringLiteral(" CHARACTER SET utf8mb4 COLLATE ") +
               db.TextCollation() + QLatin1String(" NOT NULL DEFAULT ''");
    }
    case FieldKind::Integer:
        return name + QLatin1Char(' ') + QLatin1String(IntegerColumnOf(f).type) + QLatin1String(" NOT NULL DEFAULT 0");
    case FieldKind::Decimal:
        return name + QStringLiteral(" DECIMAL(%1,%2) NOT NULL DEFAULT 0").arg(f.length).arg(f.places);
    }
    return name;
}

bool Run(Database& db, const QString& statement) {
    Connection* connection = db.Link();
    if (!connection) return false;
    connection->BeforeStatement(QString(), true);
    return connection->Execute(statement);
}

// The columns the table has now, by name; empty when there is no such table.
std::optional<QStringList> ExistingColumns(Database& db, const TableDef& t) {
    QStringList columns;
    const bool ok =
        db.IsServer()
            ? Select(db,
                     QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                    "AND TABLE_NAME = ?"),
                     {t.Name()}, [&](const RowReader& row) { columns << row.Value(0).toString(); })
            : Select(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {t.Name()},
                     [&](const RowReader& row) { columns << row.Value(0).toString(); });
    // A failed query must not pass for an empty list, which ApplySchema takes as a missing table
    // and answers with CREATE TABLE.
    if (!ok) return std::nullopt;
    return columns;
}

// SQLite is asked by index name alone, which is enough because IndexName puts the table's name in
// it.
std::optional<bool> IndexExists(Database& db, const TableDef& t, const QString& index) {
    bool found = false;
    const auto hit = [&found](const RowReader&) { found = true; };
    const bool ok =
        db.IsServer()
            ? Select(db,
                     QStringLiteral("SELECT 1 FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                                    "AND TABLE_NAME = ? AND INDEX_NAME = ?"),
                     {t.Name(), index}, hit)
            : Select(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"), {index}, hit);
    if (!ok) return std::nullopt;
    return found;
}

bool CreateTable(Database& db, const TableDef& t) {
    QStringList columns;
    for (const FieldDef& f : t.Fields()) columns << ColumnDefinition(db, f);
    QString statement = QStringLiteral("CREATE TABLE %1 (%2)").arg(Table(db, t), columns.join(QLatin1String(", ")));
    if (db.IsServer())
        statement += QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=") + db.TextCollation();
    return Run(db, statement);
}

bool AddMissingColumns(Database& db, const TableDef& t, const QStringList& existing) {
    for (const FieldDef& f : t.Fields()) {
        // Both databases ignore case in column names, so an exact comparison would try to add a
        // column that is already there. An existing column is passed over even if its declared
        // type has changed.
        if (existing.contains(f.name, Qt::CaseInsensitive)) continue;
        FieldDef added = f;
        added.autoNumber = false;   // a key column cannot be added to rows that exist
        if (!Run(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Table(db, t), ColumnDefinition(db, added))))
            return false;
    }
    return true;
}

// The names of a server table's text columns whose collation is not the
// database's: an earlier program's order, before ñ was a letter of its own.
std::optional<QStringList> ColumnsOfAnotherCollation(Database& db, const TableDef& t) {
    // Columns that hold no text have a NULL collation, and comparing NULL with <> is never true,
    // so they stay out by themselves.
    QStringList columns;
    if (!Select(db,
                QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                               "AND TABLE_NAME = ? AND COLLATION_NAME <> ?"),
                {t.Name(), db.TextCollation()}, [&](const RowReader& row) { columns << row.Value(0).toString(); }))
        return std::nullopt;
    return columns;
}

// The table's own text columns take the database's collation, and their
// indexes its order; a column another program added keeps its own.
bool TakeTheTextCollation(Database& db, const TableDef& t) {
    const std::optional<QStringList> other = ColumnsOfAnotherCollation(db, t);
    if (!other) return false;
    QStringList changes;
    // MODIFY COLUMN replaces the whole definition, so type, NOT NULL and default are all written
    // again; whatever was left out would be lost. One ALTER TABLE carries all the changes, and
    // none is sent when there are none.
    for (const FieldDef& f : t.Fields())
        if (f.kind == FieldKind::Text && other->contains(f.name, Qt::CaseInsensitive))
            changes << QStringLiteral("MODIFY COLUMN ") + ColumnDefinition(db, f);
    return changes.isEmpty() ||
           Run(db, QStringLiteral("ALTER TABLE %1 %2").arg(Table(db, t), changes.join(QLatin1String(", "))));
}

bool CreateMissingIndexes(Database& db, const TableDef& t) {
    for (const KeyDef& k : t.Keys()) {
        if (IsPrimaryKey(t, k)) continue;
        const QString index = IndexName(t, k);
        const std::optional<bool> exists = IndexExists(db, t, index);
        if (!exists) return false;
        if (*exists) continue;
        QStringList columns;
        for (int f : k.fields) columns << Quote(db, t.Fields()[f].name);
        const QString statement = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                                      .arg(k.unique ? QStringLiteral("UNIQUE ") : QString(), Quote(db, index),
                                           Table(db, t), columns.join(QLatin1String(", ")));
        // On a table with rows a UNIQUE index fails if two of them share the key; ApplySchema
        // keeps that case apart as DuplicateKey.
        if (!Run(db, statement)) return false;
    }
    return true;
}
}  // namespace

// Stops at the first table that fails. Under BringSchemaUpToDate the tables done before it stay
// changed on a server, while SQLite rolls them back; in both cases no version is recorded, so the
// next opening tries again.
bool ApplySchema(Database& db, const std::vector<const TableDef*>& tables) {
    for (const TableDef* t : tables) {
        const std::optional<QStringList> existing = ExistingColumns(db, *t);
        // Columns and collation come before the indexes, because a key may name a column just
        // added and an index takes its order from the column's collation.
        const bool ok = existing && (existing->isEmpty() ? CreateTable(db, *t)
                                                         : AddMissingColumns(db, *t, *existing) &&
                                                               (!db.IsServer() || TakeTheTextCollation(db, *t)));
        if (!ok || !CreateMissingIndexes(db, *t)) {
            // Failures other than a repeated key become RecordMismatch, whatever their first
            // number. The old code and detail are read as arguments, before SetError replaces
            // them.
            SetError(ErrorCode() == FileError::DuplicateKey ? FileError::DuplicateKey : FileError::RecordMismatch,
                     t->Name() + QLatin1String(": ") + LastErrorDetail());
            return false;
        }
    }
    // SQLite keeps the collation's name, not its order, with a table: the
    // indexes an earlier program built in another order are built again.
    return db.IsServer() || Run(db, QStringLiteral("REINDEX ") + db.TextCollation());
}

}  // namespace sql
