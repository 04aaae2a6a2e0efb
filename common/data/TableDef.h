#pragma once
// The data dictionary's description of one table: its name and prefix, its
// fields in record order (type, length, places) and its keys (ordered fields,
// unique or not). Records are plain structs; the description reaches their
// fields through member pointers, so SQL names come only from here.
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"
#include "common/text/FixedText.h"

#include <QString>
#include <QVariant>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

enum class FieldKind { Text, Integer, Decimal };
enum class KeyKind { Unique, Duplicates };

// A field's value on its way to or from the database, in one form for every
// driver: text without trailing blanks (QString), whole numbers (qlonglong),
// decimals as whole units of their places (qlonglong), never a double.
using FieldValue = QVariant;

struct FieldDef;

// How a field of one C++ type is reached in a record: plain functions, the
// same for every field of that type in every table, that take the record
// and the field (which says where in the record it lies).
struct FieldAccess {
    FieldValue (*get)(const FieldDef& field, const void* record);
    void (*set)(const FieldDef& field, void* record, const FieldValue& value);
    // Integer and Decimal fields: whole numbers and decimal units.
    qlonglong (*units)(const FieldDef& field, const void* record);
    void (*setUnits)(const FieldDef& field, void* record, qlonglong value);
    // The value a field of this type gives back once set to `value` units.
    FieldValue (*heldUnits)(qlonglong value);
    // Text fields: text without trailing blanks.
    QString (*text)(const FieldDef& field, const void* record);
    void (*setUtf8)(const FieldDef& field, void* record, QByteArrayView utf8);
    // Decimal fields: the exact value, whatever its width (units() holds a
    // value only when it fits 64 bits).
    Decimal (*decimal)(const FieldDef& field, const void* record);
};

// A pointer to a record's member, kept as its bytes: the field's access
// functions know the member's type and take it back.
using MemberBytes = std::array<std::byte, sizeof(std::ptrdiff_t)>;

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Integer;
    int length = 0;        // text: characters it holds; integer: bytes; decimal: digits
    int places = 0;        // decimal places
    bool isUnsigned = false;
    bool autoNumber = false;   // surrogate key: the database numbers new rows
    const FieldAccess* access = nullptr;
    MemberBytes member{};

    FieldValue get(const void* record) const { return access->get(*this, record); }
    void set(void* record, const FieldValue& value) const { access->set(*this, record, value); }
    // The same values typed, as the data layer moves them between statements
    // and records: whole numbers and decimal units (Integer and Decimal
    // fields), text without trailing blanks (Text fields).
    qlonglong units(const void* record) const { return access->units(*this, record); }
    void setUnits(void* record, qlonglong value) const { access->setUnits(*this, record, value); }
    FieldValue heldUnits(qlonglong value) const { return access->heldUnits(value); }
    QString text(const void* record) const { return access->text(*this, record); }
    // A text as a database gives it: its UTF-8 bytes, trailing blanks dropped.
    void setUtf8(void* record, QByteArrayView utf8) const { access->setUtf8(*this, record, utf8); }
    Decimal decimal(const void* record) const { return access->decimal(*this, record); }
    // Dictionary rule of the field beyond its column's own: true when the
    // value is acceptable.
    std::function<bool(const void* record)> rule;
};

// The column of a whole-number field, by its width in bytes: its type on the
// server and the values it holds. SQLite would keep any 64-bit number in
// it; every write holds it to the same values on both engines.
struct IntegerColumn {
    const char* type;
    qlonglong lowest;
    qlonglong highest;
};
const IntegerColumn& IntegerColumnOf(const FieldDef& field);

struct KeyDef {
    QString name;
    std::vector<int> fields;   // indexes into TableDef::fields, in key order
    bool unique = false;
};

// A key named the way the programs name it: SECUSUML::KEYSEC01.
struct KeyName {
    const char* name;
};

class TableDef {
public:
    TableDef() = default;
    TableDef(QString name, QString prefix);

    template <class T>
    class Builder;
    template <class T>
    static Builder<T> Of(const QString& name, const QString& prefix);

    const QString& Name() const { return name_; }
    const QString& Prefix() const { return prefix_; }
    const std::vector<FieldDef>& Fields() const { return fields_; }
    const std::vector<KeyDef>& Keys() const { return keys_; }
    int FieldIndex(const QString& name) const;     // -1 when unknown
    const KeyDef* FindKey(const QString& name) const;
    // The key that identifies a row: the first unique key. Non-unique keys
    // are ordered by their fields and then by it, so that equal key values
    // still have one order.
    const KeyDef& Identity() const;
    // Key fields followed by the identity fields that the key lacks.
    std::vector<int> OrderFields(const KeyDef& key) const;
    // A fingerprint of the name and the fields' names and types: two
    // descriptions with the same one make the same statements.
    quint64 Shape() const { return shape_; }

    void AddField(FieldDef field);
    void AddKey(const QString& name, std::initializer_list<const char*> fields, KeyKind kind);
    void AddRule(const QString& field, std::function<bool(const void*)> rule);

private:
    QString name_;
    QString prefix_;
    std::vector<FieldDef> fields_;
    std::vector<KeyDef> keys_;
    quint64 shape_ = 0;
};

namespace detail {
template <class M>
struct FieldTraits;

template <int N, bool P>
struct FieldTraits<FixedText<N, P>> {
    static constexpr FieldKind kind = FieldKind::Text;
    static constexpr int length = FixedText<N, P>::Capacity;
    static constexpr int places = 0;
    static constexpr bool isUnsigned = false;
    static FieldValue Get(const FixedText<N, P>& v) { return v.Clipped(); }
    static void Set(FixedText<N, P>& v, const FieldValue& x) { v = x.toString(); }
    static QString Text(const FixedText<N, P>& v) { return v.Clipped(); }
    static void SetUtf8(FixedText<N, P>& v, QByteArrayView x) { v.SetUtf8(x); }
};

template <class I>
    requires std::is_same_v<I, Byte> || std::is_same_v<I, Short> || std::is_same_v<I, Long>
struct FieldTraits<I> {
    static constexpr FieldKind kind = FieldKind::Integer;
    static constexpr int length = sizeof(I);
    static constexpr int places = 0;
    static constexpr bool isUnsigned = std::is_unsigned_v<I>;
    static FieldValue Get(const I& v) { return qlonglong(v); }
    static void Set(I& v, const FieldValue& x) { v = static_cast<I>(x.toLongLong()); }
    static qlonglong Units(const I& v) { return qlonglong(v); }
    static void SetUnits(I& v, qlonglong x) { v = static_cast<I>(x); }
};

template <int D, int P>
struct FieldTraits<Dec<D, P>> {
    // Units of a decimal must fit a 64-bit integer (scaled integers on SQLite).
    static_assert(D <= 18, "decimal columns hold at most 18 digits");
    static constexpr FieldKind kind = FieldKind::Decimal;
    static constexpr int length = D;
    static constexpr int places = P;
    static constexpr bool isUnsigned = false;
    static FieldValue Get(const Dec<D, P>& v) { return Units(v); }
    static void Set(Dec<D, P>& v, const FieldValue& x) { SetUnits(v, x.toLongLong()); }
    static qlonglong Units(const Dec<D, P>& v) { return qlonglong(v.Units()); }
    static void SetUnits(Dec<D, P>& v, qlonglong x) { v.SetUnits(x); }
    static Decimal Exact(const Dec<D, P>& v) { return v.Value(); }
};

// The access functions of a member of type M in records of type T.
template <class T, class M>
struct MemberAccess {
    using Traits = FieldTraits<M>;

    static M& Of(const FieldDef& f, void* record) { return static_cast<T*>(record)->*Member(f); }
    static const M& Of(const FieldDef& f, const void* record) { return static_cast<const T*>(record)->*Member(f); }
    static M T::*Member(const FieldDef& f) {
        M T::*member;
        std::memcpy(&member, f.member.data(), sizeof member);
        return member;
    }
    static MemberBytes Bytes(M T::*member) {
        static_assert(sizeof member == sizeof(MemberBytes));
        MemberBytes bytes;
        std::memcpy(bytes.data(), &member, sizeof member);
        return bytes;
    }

    static FieldValue Get(const FieldDef& f, const void* r) { return Traits::Get(Of(f, r)); }
    static void Set(const FieldDef& f, void* r, const FieldValue& v) { Traits::Set(Of(f, r), v); }
    static qlonglong Units(const FieldDef& f, const void* r) { return Traits::Units(Of(f, r)); }
    static void SetUnits(const FieldDef& f, void* r, qlonglong v) { Traits::SetUnits(Of(f, r), v); }
    static FieldValue HeldUnits(qlonglong v) {
        M held{};
        Traits::SetUnits(held, v);
        return Traits::Get(held);
    }
    static QString Text(const FieldDef& f, const void* r) { return Traits::Text(Of(f, r)); }
    static void SetUtf8(const FieldDef& f, void* r, QByteArrayView v) { Traits::SetUtf8(Of(f, r), v); }
    static Decimal Exact(const FieldDef& f, const void* r) { return Traits::Exact(Of(f, r)); }

    static constexpr FieldAccess Functions() {
        if constexpr (Traits::kind == FieldKind::Text)
            return {&Get, &Set, nullptr, nullptr, nullptr, &Text, &SetUtf8, nullptr};
        else if constexpr (Traits::kind == FieldKind::Decimal)
            return {&Get, &Set, &Units, &SetUnits, &HeldUnits, nullptr, nullptr, &Exact};
        else return {&Get, &Set, &Units, &SetUnits, &HeldUnits, nullptr, nullptr, nullptr};
    }
    static constexpr FieldAccess kFunctions = Functions();
};
}  // namespace detail

template <class T>
class TableDef::Builder {
public:
    Builder(const QString& name, const QString& prefix) : def_(name, prefix) {}

    template <class M>
    Builder& Field(const char* name, M T::*member) {
        using Traits = detail::FieldTraits<M>;
        FieldDef f;
        f.name = QString::fromLatin1(name);
        f.kind = Traits::kind;
        f.length = Traits::length;
        f.places = Traits::places;
        f.isUnsigned = Traits::isUnsigned;
        f.access = &detail::MemberAccess<T, M>::kFunctions;
        f.member = detail::MemberAccess<T, M>::Bytes(member);
        def_.AddField(std::move(f));
        return *this;
    }
    // A whole-number column the database fills for new rows, with its unique
    // key: the identity of tables that have no natural key yet.
    Builder& Surrogate(const char* name, Long T::*member, const char* keyName) {
        Field(name, member);
        FieldDef& f = const_cast<FieldDef&>(def_.Fields().back());
        f.autoNumber = true;
        def_.AddKey(QString::fromLatin1(keyName), {name}, KeyKind::Unique);
        return *this;
    }
    Builder& Key(const char* name, std::initializer_list<const char*> fields, KeyKind kind) {
        def_.AddKey(QString::fromLatin1(name), fields, kind);
        return *this;
    }
    // A dictionary rule beyond the column's own (a value that does not fit
    // its column breaks that one).
    Builder& Rule(const char* field, std::function<bool(const T&)> rule) {
        def_.AddRule(QString::fromLatin1(field),
                     [rule](const void* r) { return rule(*static_cast<const T*>(r)); });
        return *this;
    }
    operator TableDef() const { return def_; }

private:
    TableDef def_;
};

template <class T>
TableDef::Builder<T> TableDef::Of(const QString& name, const QString& prefix) {
    return Builder<T>(name, prefix);
}
