#include "common/data/SqlSupport.h"

#include "common/data/Errors.h"

#include <QSqlRecord>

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
        // SQLite's primary result code sits in the low byte of its extended codes.
        const int primary = code.toInt() & 0xff;
        if (primary == 19 && (text.contains(QLatin1String("UNIQUE")) || text.contains(QLatin1String("PRIMARY KEY"))))
            number = FileError::DuplicateKey;
        else if (primary == 5 || primary == 6)
            number = FileError::IsLocked;
    }
    SetError(number, text);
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
