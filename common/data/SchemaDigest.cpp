#include "common/data/SchemaDigest.h"

#include <QCryptographicHash>
#include <charconv>

namespace sql {
namespace {

// Part of every version: raised when ApplySchema learns to create something
// new for the same dictionary, so that every database gets it once.
constexpr int kSchemaRules = 2;

// A space and `value` in decimal, with no text of its own in between:
// thousands of them for the whole dictionary.
void AppendNumber(QByteArray& text, int value) {
    char digits[16] = {' '};
    const std::to_chars_result end = std::to_chars(digits + 1, digits + sizeof digits, value);
    text.append(digits, end.ptr - digits);
}

// Written straight into one buffer, field by field.
void Describe(QByteArray& text, const TableDef& t) {
    text += "table ";
    text += t.Name().toUtf8();
    text += '\n';
    for (const FieldDef& f : t.Fields()) {
        text += "  ";
        text += f.name.toUtf8();
        for (int value : {int(f.kind), f.length, f.places, int(f.isUnsigned), int(f.autoNumber)})
            AppendNumber(text, value);
        text += '\n';
    }
    for (const KeyDef& k : t.Keys()) {
        text += "  key ";
        text += k.name.toUtf8();
        if (k.unique) text += " unique";
        for (int f : k.fields) AppendNumber(text, f);
        text += '\n';
    }
}

}  // namespace

QByteArray SchemaVersion(const std::vector<const TableDef*>& tables) {
    QByteArray text = "rules " + QByteArray::number(kSchemaRules) + '\n';
    // The whole dictionary describes itself in some tens of kilobytes.
    text.reserve(64 * 1024);
    for (const TableDef* t : tables) Describe(text, *t);
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

}  // namespace sql
