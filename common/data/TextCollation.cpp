#include "common/data/TextCollation.h"

#include <QCollator>
#include <QLocale>
#include <sqlite3.h>

namespace {
// The Unicode collation algorithm orders blanks before digits and digits
// before letters, as ASCII does; for texts made only of those characters a
// case-folded byte comparison gives the collation's answer without the cost
// of the full algorithm, which index searches would pay on every step.
bool IsPlainAscii(const unsigned char* s, int n) {
    for (int i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' '))
            return false;
    }
    return true;
}

int ComparePlainAscii(const unsigned char* a, int na, const unsigned char* b, int nb) {
    const int n = na < nb ? na : nb;
    for (int i = 0; i < n; ++i) {
        const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
        const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

// The root collation of the Unicode algorithm (English has no tailoring),
// compared at the secondary strength: accents count, letter case does not.
// One collator per thread, since a collator is not shared across threads.
const QCollator& Collator() {
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::English, QLocale::UnitedStates));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int CollateUtf8(void*, int na, const void* a, int nb, const void* b) {
    const auto* ua = static_cast<const unsigned char*>(a);
    const auto* ub = static_cast<const unsigned char*>(b);
    if (IsPlainAscii(ua, na) && IsPlainAscii(ub, nb)) return ComparePlainAscii(ua, na, ub, nb);
    const int r = Collator().compare(QString::fromUtf8(static_cast<const char*>(a), na),
                                     QString::fromUtf8(static_cast<const char*>(b), nb));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
}  // namespace

int CompareKeyText(const QString& a, const QString& b) {
    const QByteArray ua = a.toUtf8();
    const QByteArray ub = b.toUtf8();
    return CollateUtf8(nullptr, int(ua.size()), ua.constData(), int(ub.size()), ub.constData());
}

bool RegisterTextCollation(sqlite3* handle) {
    return sqlite3_create_collation_v2(handle, kTextCollationName, SQLITE_UTF8, nullptr, CollateUtf8, nullptr) ==
           SQLITE_OK;
}
