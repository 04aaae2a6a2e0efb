#include "common/data/TableDef.h"

#include <limits>
#include <stdexcept>

namespace {
bool IsAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Names become SQL identifiers: only letters, digits and underscores, so
// that no dictionary name can carry SQL. Checked character by character:
// every start builds the tables it reads.
void RequireIdentifier(const QString& name) {
    bool valid = !name.isEmpty() && IsAsciiLetter(name.front());
    for (QChar c : name)
        valid = valid && (IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_');
    if (!valid) throw std::logic_error("invalid dictionary name: " + name.toStdString());
}

// Two identifiers that differ in letter case only: among ASCII letters,
// digits and underscores only a letter's case bit makes two of them alike.
bool SameIdentifier(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if ((a[i].unicode() | 0x20) != (b[i].unicode() | 0x20)) return false;
    return true;
}
}  // namespace

namespace {
// FNV-1a, enough to tell apart descriptions of one table.
quint64 Mix(quint64 hash, const QString& text, int kind, int length, int places) {
    auto add = [&hash](quint64 value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (QChar c : text) add(c.unicode());
    add(0x10000u + quint64(kind));
    add(quint64(length) << 8 | quint64(places));
    return hash;
}
}  // namespace

TableDef::TableDef(QString name, QString prefix) : name_(std::move(name)), prefix_(std::move(prefix)) {
    RequireIdentifier(name_);
    RequireIdentifier(prefix_);
    shape_ = Mix(14695981039346656037ull, name_, 0, 0, 0);
}

// Names are nearly always given as the dictionary spells them, which a
// plain comparison finds at once; only then is letter case folded, character
// by character, so names of different lengths never match: the length is
// looked at before the letters. Walks run once per document look up their
// names each time.
int TableDef::FieldIndex(const QString& name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name) return int(i);
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.size() == name.size() && fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

const KeyDef* TableDef::FindKey(const QString& name) const {
    for (const KeyDef& k : keys_)
        if (k.name == name) return &k;
    for (const KeyDef& k : keys_)
        if (k.name.compare(name, Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

const KeyDef& TableDef::Identity() const {
    for (const KeyDef& k : keys_)
        if (k.unique) return k;
    throw std::logic_error("table without a unique key: " + name_.toStdString());
}

std::vector<int> TableDef::OrderFields(const KeyDef& key) const {
    std::vector<int> order = key.fields;
    if (key.unique) return order;
    for (int f : Identity().fields)
        if (std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
    return order;
}

void TableDef::AddField(FieldDef field) {
    RequireIdentifier(field.name);
    // Compared as identifiers rather than with FieldIndex's folding of any
    // letter: a table of two hundred fields compares every pair.
    for (const FieldDef& declared : fields_)
        if (SameIdentifier(declared.name, field.name))
            throw std::logic_error("field declared twice: " + field.name.toStdString());
    shape_ = Mix(shape_, field.name, int(field.kind), field.length, field.places + (field.autoNumber ? 64 : 0));
    fields_.push_back(std::move(field));
}

void TableDef::AddKey(const QString& name, std::initializer_list<const char*> fields, KeyKind kind) {
    RequireIdentifier(name);
    KeyDef key{name, {}, kind == KeyKind::Unique};
    for (const char* f : fields) {
        const int index = FieldIndex(QString::fromLatin1(f));
        if (index < 0) throw std::logic_error("key on an unknown field: " + std::string(f));
        key.fields.push_back(index);
    }
    keys_.push_back(std::move(key));
}

void TableDef::AddRule(const QString& field, std::function<bool(const void*)> rule) {
    const int index = FieldIndex(field);
    if (index < 0) throw std::logic_error("rule on an unknown field: " + field.toStdString());
    auto previous = fields_[index].rule;
    fields_[index].rule = [previous, rule](const void* r) { return (!previous || previous(r)) && rule(r); };
}

const IntegerColumn& IntegerColumnOf(const FieldDef& field) {
    static constexpr IntegerColumn kUnsignedByte{"TINYINT UNSIGNED", 0, 255};
    static constexpr IntegerColumn kByte{"TINYINT", -128, 127};
    static constexpr IntegerColumn kShort{"SMALLINT", -32768, 32767};
    static constexpr IntegerColumn kLong{"INT", std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    static constexpr IntegerColumn kWide{"BIGINT", std::numeric_limits<qint64>::min(),
                                         std::numeric_limits<qint64>::max()};
    switch (field.length) {
    case 1: return field.isUnsigned ? kUnsignedByte : kByte;
    case 2: return kShort;
    case 4: return kLong;
    default: return kWide;
    }
}
