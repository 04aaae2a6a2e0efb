#include "common/data/TextCollation.h"

#include <QCollator>
#include <QLocale>
#include <array>
#include <sqlite3.h>

namespace {
// The order of the Unicode collation algorithm for the printable ASCII
// characters (Spanish changes none of them): the blank, punctuation and
// symbols, digits, letters (a letter's two cases at one place). Each of them is one collation element
// of its own, so texts made only of them compare place by place, a text
// before the longer ones it begins. That answer comes without the cost of
// the full algorithm, which index searches would pay on every step, and
// without loading it at all for codes such as the generic client's dots.
constexpr char kAsciiOrder[] = " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";
static_assert(sizeof(kAsciiOrder) - 1 == 95 - 26, "every printable character once, a letter's cases together");

// Place of each ASCII character in that order, from 1; 0 for the others.
constexpr std::array<unsigned char, 128> AsciiPlaces() {
    std::array<unsigned char, 128> places{};
    for (int i = 0; kAsciiOrder[i] != 0; ++i) {
        const auto c = static_cast<unsigned char>(kAsciiOrder[i]);
        places[c] = static_cast<unsigned char>(i + 1);
        if (c >= 'a' && c <= 'z') places[c - 'a' + 'A'] = places[c];
    }
    return places;
}
constexpr std::array<unsigned char, 128> kAsciiPlace = AsciiPlaces();

bool IsPrintableAscii(const unsigned char* s, int n) {
    for (int i = 0; i < n; ++i)
        if (s[i] >= 128 || kAsciiPlace[s[i]] == 0) return false;
    return true;
}

int ComparePrintableAscii(const unsigned char* a, int na, const unsigned char* b, int nb) {
    const int n = na < nb ? na : nb;
    for (int i = 0; i < n; ++i) {
        const int pa = kAsciiPlace[a[i]];
        const int pb = kAsciiPlace[b[i]];
        if (pa != pb) return pa < pb ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

// The Unicode algorithm's collation of Spanish, compared at the secondary
// strength: accents count, letter case does not. One collator per thread,
// since a collator is not shared across threads.
const QCollator& Collator() {
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Venezuela));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int CollateUtf8(void*, int na, const void* a, int nb, const void* b) {
    const auto* ua = static_cast<const unsigned char*>(a);
    const auto* ub = static_cast<const unsigned char*>(b);
    if (IsPrintableAscii(ua, na) && IsPrintableAscii(ub, nb)) return ComparePrintableAscii(ua, na, ub, nb);
    const int r = Collator().compare(QString::fromUtf8(static_cast<const char*>(a), na),
                                     QString::fromUtf8(static_cast<const char*>(b), nb));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Whether `text` matches the LIKE `pattern` ('%' any run of characters,
// '_' one character, `escape` before either takes it as itself), both
// given as characters already folded to one letter case.
bool LikeMatches(const QList<uint>& pattern, const QList<uint>& text, uint escape) {
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype afterRun = -1;   // the pattern after the last '%' met, and
    qsizetype runEnd = 0;      // how much of the text that '%' took so far
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '%') {
            afterRun = ++p;
            runEnd = t;
            continue;
        }
        if (p < pattern.size()) {
            const bool escaped = pattern[p] == escape && p + 1 < pattern.size();
            const uint wanted = escaped ? pattern[p + 1] : pattern[p];
            if ((!escaped && wanted == '_') || wanted == text[t]) {
                p += escaped ? 2 : 1;
                ++t;
                continue;
            }
        }
        if (afterRun < 0) return false;
        p = afterRun;
        t = ++runEnd;
    }
    while (p < pattern.size() && pattern[p] == '%') ++p;
    return p == pattern.size();
}

QString ArgumentText(sqlite3_value* value) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// SQLite's own LIKE ignores the case of ASCII letters only, so that "peñ"
// would miss "PEÑA" on this database and find it on a server: this one
// ignores the case of every letter, as the collation does.
void Like(sqlite3_context* context, int count, sqlite3_value** values) {
    for (int i = 0; i < count; ++i)
        if (sqlite3_value_type(values[i]) == SQLITE_NULL) return sqlite3_result_null(context);
    uint escape = 0;
    if (count == 3) {
        const QList<uint> given = ArgumentText(values[2]).toUcs4();
        if (given.size() != 1) return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        escape = given.front();
    }
    sqlite3_result_int(context, LikeMatches(ArgumentText(values[0]).toCaseFolded().toUcs4(),
                                            ArgumentText(values[1]).toCaseFolded().toUcs4(), escape));
}
}  // namespace

int CompareKeyText(const QString& a, const QString& b) {
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return CollateUtf8(nullptr, int(ua.size()), ua.constData(), int(ub.size()), ub.constData());
}

bool RegisterTextCollation(sqlite3* handle) {
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_collation_v2(handle, kTextCollationName, SQLITE_UTF8, nullptr, CollateUtf8, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(handle, "like", 2, kFlags, nullptr, Like, nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function(handle, "like", 3, kFlags, nullptr, Like, nullptr, nullptr) == SQLITE_OK;
}
