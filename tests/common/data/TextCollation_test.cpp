#include "common/data/TextCollation.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Spanish order: ñ is a letter of its own between n and o, the other
// accents count only between texts equal without them.
TEST(TextCollation, CaseIsIgnoredAccentsCountAndEnyeIsALetterAfterN) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"abc", "ABC", 0},      {"Abc", "ábc", -1},       {"ábc", "abd", -1},    {"a b", "ab", -1},
        {"9", "a", -1},         {"nana", "Ñandú", -1},    {"nz", "Ñandú", -1},   {"ÑANDÚ", "ñandú", 0},
        {"Nuñez", "Ñandú", -1}, {"Ñandú", "Oropeza", -1}, {"Peña", "Penz", 1},   {"Peña", "Peño", -1},
        {"Z10", "z9", -1},      {"ab", "abc", -1},        {"", "a", -1},         {"Óscar", "oso", -1},
        {"Güiria", "Guiria", 1}, {"Güiria", "Guis", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareKeyText(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(Sign(CompareKeyText(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.expected) << c.b << " " << c.a;
    }
}

// Codes made of letters, digits, blanks, punctuation and symbols compare as
// the Unicode collation of Spanish itself does: every pair of characters,
// texts that begin one another, and a fixed sample of short codes.
TEST(TextCollation, PrintableAsciiTakesTheCollationsOwnOrder) {
    QCollator collation(QLocale(QLocale::Spanish, QLocale::Venezuela));
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList texts;
    for (char16_t c = 0x20; c < 0x7F; ++c) texts << QString(QChar(c));
    QStringList pairs;
    for (const char* prefix : {"", "A", "a", "9", ".", "-", " "})
        for (const char* suffix : {"", " ", ".", "0", "_", "z", "~"}) pairs << QString::fromLatin1(prefix) + suffix;
    QRandomGenerator random(26);
    QStringList sample;
    for (int i = 0; i < 4000; ++i) {
        QString code;
        for (int n = random.bounded(7); n > 0; --n) code += QChar(char16_t(random.bounded(0x20, 0x7F)));
        sample << code;
    }
    QStringList wrong;
    auto check = [&](const QStringList& list) {
        for (const QString& a : list)
            for (const QString& b : list)
                if (Sign(CompareKeyText(a, b)) != Sign(collation.compare(a, b)) && wrong.size() < 10)
                    wrong << QStringLiteral("[%1] [%2]").arg(a, b);
    };
    check(texts);
    check(pairs);
    for (int i = 0; i + 1 < sample.size(); ++i) check({sample[i], sample[i + 1]});
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
