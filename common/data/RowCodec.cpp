#include "common/data/RowCodec.h"

#include "common/data/SqlSupport.h"

namespace sql {
namespace {

// Units of an exact decimal text with exactly `places` decimals ("-123.45");
// false for any other form.
bool DecimalUnits(QByteArrayView text, int places, qlonglong* units) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (negative) ++i;
    qlonglong value = 0;
    int decimals = -1;
    int digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || ++digits > 18) return false;
        value = value * 10 + (c - '0');
        if (decimals >= 0) ++decimals;
    }
    if (digits == 0 || std::max(decimals, 0) != places) return false;
    *units = negative ? -value : value;
    return true;
}

// A text as read, without its trailing blanks: clipped in place, so that
// the text read is not copied.
QString Clipped(QString text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    text.truncate(end);
    return text;
}

// The units of a number field in a column, when the statement gives them
// in the field's own form: a whole number, or the server's exact text of a
// decimal of the field's places (AsStored gives that text back).
bool CellUnits(const FieldDef& f, const Cell& cell, qlonglong* units) {
    if (cell.type == ColumnType::Integer) {
        *units = cell.integer;
        return true;
    }
    return f.kind == FieldKind::Decimal && cell.type == ColumnType::Text && DecimalUnits(cell.utf8, f.places, units);
}

// Loads column `c` of the statement's current row into field `field` of
// `record`, and keeps in `stored` (when given) its value as stored.
void LoadField(const Database& db, const TableDef& def, int field, const Statement& s, int c, void* record,
               StoredRow* stored) {
    const FieldDef& f = def.Fields()[field];
    const Cell cell = s.At(c);
    if (f.kind == FieldKind::Text && cell.type == ColumnType::Text) {
        f.setUtf8(record, cell.utf8);
        if (stored) stored->KeepText(field, cell.utf8);
        return;
    }
    qlonglong units = 0;
    if (f.kind != FieldKind::Text && CellUnits(f, cell, &units)) {
        f.setUnits(record, units);
        if (stored) stored->KeepUnits(field, units);
        return;
    }
    const RowReader reader(db, s);
    f.set(record, reader.Field(f, c));
    if (stored) stored->Keep(field, s.Value(c));
}

}  // namespace

DbValue AsStored(const Database& db, const FieldDef& f, const DbValue& read) {
    if (db.IsServer() && f.kind == FieldKind::Decimal && std::holds_alternative<qlonglong>(read))
        return Decimal::FromUnits(std::get<qlonglong>(read), f.places).ToString();
    return read;
}

void LoadRow(const Database& db, const TableDef& def, const std::vector<int>& columns, size_t kept,
             const Statement& s, void* record, StoredRow& stored) {
    const size_t fields = def.Fields().size();
    stored.Start(fields);
    const size_t count = columns.empty() ? fields : columns.size();
    for (size_t c = 0; c < count; ++c) {
        const int i = columns.empty() ? int(c) : columns[c];
        LoadField(db, def, i, s, int(c), record, c < kept ? &stored : nullptr);
    }
}

void LoadPageRow(const Database& db, const TableDef& def, const Statement& s, void* record) {
    for (size_t c = 0; c < def.Fields().size(); ++c) LoadField(db, def, int(c), s, int(c), record, nullptr);
}

std::vector<FieldValue> PageValues(const Database& db, const TableDef& def, const Statement& s, void* scratch) {
    const std::vector<FieldDef>& fields = def.Fields();
    std::vector<FieldValue> values;
    values.reserve(fields.size());
    for (size_t c = 0; c < fields.size(); ++c) {
        const FieldDef& f = fields[c];
        const Cell cell = s.At(int(c));
        if (f.kind == FieldKind::Text && cell.type == ColumnType::Text) {
            QString text = TextOf(cell.utf8);
            if (text.size() > f.length) text.truncate(f.length);
            values.emplace_back(Clipped(std::move(text)));
            continue;
        }
        qlonglong units = 0;
        if (f.kind != FieldKind::Text && CellUnits(f, cell, &units)) {
            values.push_back(f.heldUnits(units));
            continue;
        }
        LoadField(db, def, int(c), s, int(c), scratch, nullptr);
        values.push_back(f.get(scratch));
    }
    return values;
}

QVariant ToVariant(const DbValue& value) {
    if (const auto* n = std::get_if<qlonglong>(&value)) return *n;
    if (const auto* t = std::get_if<QString>(&value)) return *t;
    if (const auto* r = std::get_if<double>(&value)) return *r;
    if (const auto* b = std::get_if<QByteArray>(&value)) return *b;
    return QVariant(QMetaType::fromType<QString>());
}

}  // namespace sql
