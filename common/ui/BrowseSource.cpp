/*
 * Turns a list's requests for pages, positions and counts into calls on one record handle, using
 * the key that SetOrder chose. SetOrder has to come first, since it stores the key name the other
 * calls pass on. Positions are worked out by loading a row into the handle's scratch record, so
 * even const methods such as After overwrite that record.
 */
#include "common/ui/BrowseSource.h"

#include "common/text/FixedText.h"

#include <algorithm>

namespace {
// The name of the list's own key over a column; dictionary names are
// identifiers, so it cannot meet a key of the table's own.
constexpr const char* kColumnKey = "LIST_COLUMN_ORDER";
}  // namespace

BrowseSource::BrowseSource(RecordHandle table) : table_(std::move(table)), ordered_(table_.Def()) {}

void BrowseSource::SetOrder(const Order& order) {
    order_ = order;
    // Starting again from the table's own definition drops the column key of an earlier order, so
    // such keys never pile up.
    ordered_ = table_.Def();
    if (order.key.isEmpty()) {
        const QByteArray column = table_.Def().Fields().at(order.field).name.toLatin1();
        // Duplicates are allowed because many rows can share one value in a column.
        ordered_.AddKey(QString::fromLatin1(kColumnKey), {column.constData()}, KeyKind::Duplicates);
        keyName_ = kColumnKey;
    } else {
        keyName_ = order.key.toLatin1();
    }
}

Direction BrowseSource::ReadDirection(bool forward) const {
    // A descending order swaps the two directions: forward in the list then reads the key
    // backward, and backward reads it forward.
    return forward != order_.descending ? Direction::Forward : Direction::Backward;
}

void BrowseSource::Load(const Row& row) const { table_.Set(table_.Scratch(), row); }

std::optional<std::vector<BrowseSource::Row>> BrowseSource::Read(const KeyPosition& from, bool forward, int limit) {
    // Each row goes straight from the database into the list's values.
    std::vector<Row> rows;
    if (!table_.OnScratch(ordered_).ReadPageValues(Key(), ReadDirection(forward), from, limit, order_.filter, rows))
        return std::nullopt;
    rowsRead_ += static_cast<long long>(rows.size());
    return rows;
}

KeyPosition BrowseSource::After(const Row& row) const {
    Load(row);
    return table_.OnScratch(ordered_).PositionOf(Key(), table_.Scratch());
}

KeyPosition BrowseSource::At(const Row& row) const {
    KeyPosition position = After(row);
    position.kind = KeyPosition::Kind::At;
    return position;
}

std::vector<int> BrowseSource::KeyFields() const {
    const KeyDef* key = ordered_.FindKey(QString::fromLatin1(keyName_));
    return key ? key->fields : std::vector<int>{};
}

std::optional<KeyPosition> BrowseSource::AtFieldValue(int field, const FieldValue& value, const Row& context) const {
    const std::vector<int> fields = KeyFields();
    const auto found = std::find(fields.begin(), fields.end(), field);
    if (found == fields.end()) return std::nullopt;
    Load(context);
    table_.Def().Fields().at(field).set(table_.Scratch(), value);
    // The count covers the key up to and including the field. With key fields 4, 7, 2 and field 7
    // it is 2: field 4 comes from the context, field 7 from `value`, and field 2 is left out.
    const int count = int(found - fields.begin()) + 1;
    return table_.OnScratch(ordered_).ValuesOf(Key(), table_.Scratch(), count);
}

long long BrowseSource::Count() const { return table_.OnScratch(ordered_).Records(order_.filter); }

bool BrowseSource::SameRow(const Row& a, const Row& b) const {
    // Only the identity fields are compared, so a row still matches after its other columns have
    // changed.
    for (int f : table_.Def().Identity().fields)
        if (a.at(f) != b.at(f)) return false;
    return true;
}

FieldValue BrowseSource::ValueFromText(const FieldDef& field, const QString& text) {
    switch (field.kind) {
    case FieldKind::Text: return Clip(text).left(field.length);
    case FieldKind::Integer: return qlonglong(Decimal::FromText(text).Truncated());
    // Stores units, the reverse of how the model shows them: 12.5 with two places becomes 1250.
    case FieldKind::Decimal: return qlonglong(Decimal::FromText(text).UnitsAt(field.places));
    }
    return {};
}
