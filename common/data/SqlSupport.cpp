#include "common/data/SqlSupport.h"

#include "common/data/Errors.h"

#include <QSqlRecord>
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

QVariant ToDb(const Database& db, const FieldDef& field, const FieldValue& value) {
    switch (field.kind) {
    case FieldKind::Text: {
        // A null QString would bind as SQL NULL; blank text is the empty text.
        const QString text = value.toString();
        return text.isNull() ? QString(QLatin1String("")) : text;
    }
    case FieldKind::Integer:
        return value.toLongLong();
    case FieldKind::Decimal:
        // DECIMAL(p,s) on the server takes the exact text; SQLite keeps the
        // whole number of units of the column's places.
        if (db.IsServer()) return Decimal::FromUnits(value.toLongLong(), field.places).ToString();
        return value.toLongLong();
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
            const auto parsed = Decimal::Parse(value.toString());
            return qlonglong(parsed ? parsed->UnitsAt(field.places) : 0);
        }
        return value.toLongLong();
    }
    return {};
}

QString Placeholder(const Database& db, const FieldDef& field) {
    if (db.IsServer() && field.kind == FieldKind::Decimal)
        return QStringLiteral("CAST(? AS DECIMAL(%1,%2))").arg(field.length).arg(field.places);
    return QStringLiteral("?");
}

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

bool Exec(QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    return query.exec();
}

namespace {
int SqliteErrorNumber(int code, const QString& text) {
    // The primary result code sits in the low byte of the extended codes.
    const int primary = code & 0xff;
    if (primary == SQLITE_CONSTRAINT &&
        (text.contains(QLatin1String("UNIQUE")) || text.contains(QLatin1String("PRIMARY KEY"))))
        return FileError::DuplicateKey;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return FileError::IsLocked;
    return FileError::DriverError;
}
}  // namespace

void SetDriverError(const Database& db, const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    const QString text = error.text();
    int number = FileError::DriverError;
    if (db.IsServer()) {
        if (code == QLatin1String("1062") || code == QLatin1String("1586")) number = FileError::DuplicateKey;
        else if (code == QLatin1String("1205") || code == QLatin1String("1213")) number = FileError::RecordHeld;
        else if (code == QLatin1String("1045") || code == QLatin1String("1044")) number = FileError::AccessDenied;
        else if (code == QLatin1String("1049")) number = FileError::FileNotFound;
    } else {
        number = SqliteErrorNumber(code.toInt(), text);
    }
    SetError(number, text);
}

void SetSqliteError(sqlite3* handle, int code) {
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle));
    SetError(SqliteErrorNumber(code, text), text);
}

namespace {
// Resetting a statement ends its read, as Finisher does for Qt SQL.
struct SqliteFinisher {
    sqlite3_stmt* statement;
    ~SqliteFinisher() { sqlite3_reset(statement); }
};

class QtRow final : public RowReader {
public:
    QtRow(const Database& db, const QSqlQuery& query) : db_(db), query_(query) {}
    QVariant Value(int column) const override { return query_.value(column); }
    FieldValue Field(const FieldDef& field, int column) const override {
        return FromDb(db_, field, query_.value(column));
    }

private:
    const Database& db_;
    const QSqlQuery& query_;
};

bool SelectThroughQt(Database& db, const QString& statement, const QVariantList& values,
                     const std::function<void(const RowReader&)>& row) {
    QSqlQuery* q = Prepared(db, statement);
    if (!q) return false;
    Finisher finisher{*q};
    if (!Exec(*q, values)) {
        SetDriverError(db, q->lastError());
        return false;
    }
    const QtRow reader(db, *q);
    while (q->next()) row(reader);
    return true;
}

// Qt SQL binds a null text or byte array as NULL.
bool IsNullValue(const QVariant& value) {
    if (value.isNull()) return true;
    if (value.typeId() == QMetaType::QString) return value.toString().isNull();
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().isNull();
    return false;
}

int Bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (IsNullValue(value)) return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    }
    }
}

class SqliteRow final : public RowReader {
public:
    SqliteRow(const Database& db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}

    // What Qt SQL's SQLite driver returns.
    QVariant Value(int column) const override {
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(statement_, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
        case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                              sqlite3_column_bytes(statement_, column));
        default: return Text(column);
        }
    }

    // The columns hold what their fields do: text in text columns, whole
    // numbers in the others. Anything else takes the general conversion.
    FieldValue Field(const FieldDef& field, int column) const override {
        const int type = sqlite3_column_type(statement_, column);
        if (field.kind == FieldKind::Text && type == SQLITE_TEXT) return Clip(Text(column));
        if (field.kind != FieldKind::Text && type == SQLITE_INTEGER)
            return qlonglong(sqlite3_column_int64(statement_, column));
        return FromDb(db_, field, Value(column));
    }

private:
    QString Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        const int bytes = sqlite3_column_bytes(statement_, column);
        // An empty text is empty, not null: bound again it must not become NULL.
        return bytes == 0 ? QString(QLatin1String("")) : QString::fromUtf8(text, bytes);
    }

    const Database& db_;
    sqlite3_stmt* statement_;
};

bool SelectThroughSqlite(Database& db, const QString& statement, const QVariantList& values,
                         const std::function<void(const RowReader&)>& row) {
    sqlite3_stmt* s = SqlitePrepared(db, statement);
    if (!s) return false;
    SqliteFinisher finisher{s};
    sqlite3* handle = sqlite3_db_handle(s);
    for (int i = 0; i < values.size(); ++i) {
        if (const int result = Bind(s, i + 1, values[i]); result != SQLITE_OK) {
            SetSqliteError(handle, result);
            return false;
        }
    }
    const SqliteRow reader(db, s);
    int result;
    while ((result = sqlite3_step(s)) == SQLITE_ROW) row(reader);
    if (result != SQLITE_DONE) {
        SetSqliteError(handle, result);
        return false;
    }
    return true;
}
}  // namespace

bool Select(Database& db, const QString& statement, const QVariantList& values,
            const std::function<void(const RowReader&)>& row) {
    return db.IsServer() ? SelectThroughQt(db, statement, values, row)
                         : SelectThroughSqlite(db, statement, values, row);
}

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
QString ColumnDefinition(const Database& db, const FieldDef& f) {
    const QString name = Quote(db, f.name);
    if (!db.IsServer()) {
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
    case FieldKind::Integer: {
        const char* type = f.length == 1 ? (f.isUnsigned ? "TINYINT UNSIGNED" : "TINYINT")
                           : f.length == 2 ? "SMALLINT" : f.length == 4 ? "INT" : "BIGINT";
        return name + QLatin1Char(' ') + QLatin1String(type) + QLatin1String(" NOT NULL DEFAULT 0");
    }
    case FieldKind::Decimal:
        return name + QStringLiteral(" DECIMAL(%1,%2) NOT NULL DEFAULT 0").arg(f.length).arg(f.places);
    }
    return name;
}

bool Run(const Database& db, QSqlDatabase& connection, const QString& statement) {
    QSqlQuery q(connection);
    if (q.exec(statement)) return true;
    SetDriverError(db, q.lastError());
    return false;
}

bool IndexExists(const Database& db, QSqlDatabase& connection, const TableDef& t, const QString& index) {
    QSqlQuery q(connection);
    if (db.IsServer()) {
        q.prepare(QStringLiteral("SELECT 1 FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_NAME = ? AND INDEX_NAME = ?"));
        q.bindValue(0, t.Name());
        q.bindValue(1, index);
    } else {
        q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"));
        q.bindValue(0, index);
    }
    return q.exec() && q.next();
}

bool CreateTable(const Database& db, QSqlDatabase& connection, const TableDef& t) {
    QStringList columns;
    for (const FieldDef& f : t.Fields()) columns << ColumnDefinition(db, f);
    QString statement = QStringLiteral("CREATE TABLE %1 (%2)").arg(Table(db, t), columns.join(QLatin1String(", ")));
    if (db.IsServer())
        statement += QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=") + db.TextCollation();
    return Run(db, connection, statement);
}

bool AddMissingColumns(const Database& db, QSqlDatabase& connection, const TableDef& t, const QSqlRecord& existing) {
    for (const FieldDef& f : t.Fields()) {
        if (existing.indexOf(f.name) >= 0) continue;
        FieldDef added = f;
        added.autoNumber = false;   // a key column cannot be added to rows that exist
        if (!Run(db, connection,
                 QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Table(db, t), ColumnDefinition(db, added))))
            return false;
    }
    return true;
}

bool CreateMissingIndexes(const Database& db, QSqlDatabase& connection, const TableDef& t) {
    for (const KeyDef& k : t.Keys()) {
        if (k.fields.size() == 1 && t.Fields()[k.fields[0]].autoNumber) continue;   // the primary key
        const QString index = t.Name() + QLatin1Char('_') + k.name;
        if (IndexExists(db, connection, t, index)) continue;
        QStringList columns;
        for (int f : k.fields) columns << Quote(db, t.Fields()[f].name);
        const QString statement = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                                      .arg(k.unique ? QStringLiteral("UNIQUE ") : QString(), Quote(db, index),
                                           Table(db, t), columns.join(QLatin1String(", ")));
        if (!Run(db, connection, statement)) return false;
    }
    return true;
}
}  // namespace

bool ApplySchema(Database& db, QSqlDatabase& connection, const std::vector<const TableDef*>& tables) {
    for (const TableDef* t : tables) {
        const QSqlRecord existing = connection.record(t->Name());
        const bool ok = existing.isEmpty() ? CreateTable(db, connection, *t)
                                           : AddMissingColumns(db, connection, *t, existing);
        if (!ok || !CreateMissingIndexes(db, connection, *t)) {
            SetError(ErrorCode() == FileError::DuplicateKey ? FileError::DuplicateKey : FileError::RecordMismatch,
                     t->Name() + QLatin1String(": ") + LastErrorDetail());
            return false;
        }
    }
    return true;
}

}  // namespace sql
