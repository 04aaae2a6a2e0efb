#include "common/text/FixedText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(FixedText, CStringHoldsOneCharacterLessThanDeclaredAndCuts) {
    CString<5> code = "abcdefg";
    EXPECT_EQ(code.Str(), "abcd");
    code = QString::fromUtf8("ñáéíóú");           // lengths count characters, not bytes
    EXPECT_EQ(code.Str(), QString::fromUtf8("ñáéí"));
    code = "ab";
    EXPECT_EQ(code.Str(), "ab");                    // no padding
    EXPECT_EQ(CString<1>("x").Str(), "");
}

TEST(FixedText, StringIsAlwaysPaddedToItsLength) {
    String<5> name = "ab";
    EXPECT_EQ(name.Str(), "ab   ");
    EXPECT_EQ(name.Clipped(), "ab");
    EXPECT_EQ(name.Length(), 2);
    name = "abcdefg";
    EXPECT_EQ(name.Str(), "abcde");
    EXPECT_TRUE(String<3>().Blank());
    EXPECT_EQ(String<3>().Str(), "   ");
}

TEST(FixedText, AssigningBetweenLengthsCutsToTheTarget) {
    const String<10> wide = "abcdefghij";
    CString<4> narrow = wide;
    EXPECT_EQ(narrow.Str(), "abc");
    String<6> padded = narrow;
    EXPECT_EQ(padded.Str(), "abc   ");
    narrow = String<2>("xy");
    EXPECT_EQ(narrow.Str(), "xy");
}

// A text handed over (moved) is cut and padded exactly as a copied one, at
// the boundaries of both kinds, and a copy of it held elsewhere stays whole.
TEST(FixedText, AHandedOverTextIsCutAndPaddedAsACopiedOne) {
    const QString texts[] = {QString(), QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("abcd"),
                             QStringLiteral("abcde"), QStringLiteral("ab  "), QString::fromUtf8("ñáéíóú")};
    for (const QString& text : texts) {
        CString<5> copiedC, movedC;
        String<4> copiedS, movedS;
        copiedC = text;
        copiedS = text;
        QString forC = text, forS = text;
        movedC = std::move(forC);
        movedS = std::move(forS);
        EXPECT_EQ(movedC.Str(), copiedC.Str()) << text.toStdString();
        EXPECT_EQ(movedC.Str().isNull(), copiedC.Str().isNull()) << text.toStdString();
        EXPECT_EQ(movedS.Str(), copiedS.Str()) << text.toStdString();
        EXPECT_EQ(copiedC.Str().size(), std::min<qsizetype>(text.size(), 4));
        EXPECT_EQ(copiedS.Str().size(), 4);
    }
    const QString kept = QStringLiteral("abcdefgh");
    QString shared = kept;
    CString<5> code;
    code = std::move(shared);
    EXPECT_EQ(code.Str(), "abcd");
    EXPECT_EQ(kept, "abcdefgh");
}

TEST(FixedText, ComparisonIgnoresTrailingButNotLeadingBlanks) {
    struct Case { const char* a; const char* b; int sign; };
    const Case cases[] = {
        {"ab", "ab   ", 0}, {"ab   ", "ab", 0}, {"", "   ", 0}, {" ab", "ab", -1},
        {"ab", "abc", -1},  {"b", "abc", 1},    {"AB", "ab", -1}, {"a b", "a", 1},
    };
    for (const Case& c : cases) {
        const int got = CompareText(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << "[" << c.a << "] [" << c.b << "]";
    }
    const String<8> padded = "CAJA";
    const CString<21> plain = "CAJA";
    EXPECT_TRUE(padded == plain);
    EXPECT_TRUE(padded == "CAJA ");
    EXPECT_FALSE(padded == " CAJA");
    EXPECT_TRUE(padded < QString("CAJB"));
    EXPECT_TRUE(padded > QString("CAJ"));
}

TEST(FixedText, ClipRemovesOnlyTrailingBlanks) {
    EXPECT_EQ(Clip("  a b  "), "  a b");
    EXPECT_EQ(Clip("   "), "");
    EXPECT_EQ(Clip("a\t"), "a\t");  // only blanks pad a field
    EXPECT_TRUE(IsBlank("    "));
    EXPECT_FALSE(IsBlank(" x "));
    EXPECT_EQ(String<4>("ab").Upper(), "AB  ");
}

}  // namespace

// A text set from a database's UTF-8 bytes is the text those bytes spell,
// without trailing blanks, cut and padded as an assigned one: ASCII and
// not, at the boundaries of both kinds, into a buffer that held a longer
// or shorter text before; a copy of the old text held elsewhere stays whole.
TEST(FixedText, ATextSetFromUtf8BytesIsTheClippedTextAssigned) {
    const QByteArray bytes[] = {"", "   ", "abc", "abcd", "abcde", "abcdefgh", "ab  ", "a b  ", "abcd  ",
                                "\xc3\xb1\xc3\xa1", "ab\xc3\xb1\xc3\xa1\xc3\xa9", "\xc3\xb1   ", "abcd\xc3\xb1",
                                "\xe2\x82\xac uno", "bad \xc3", "\xef\xbb\xbf" "bom"};
    CString<5> reusedC = "zzzz";
    String<4> reusedS = "zzzz";
    for (const QByteArray& utf8 : bytes) {
        const QString text = Clip(QString::fromUtf8(utf8));
        CString<5> expectedC = text;
        String<4> expectedS = text;
        const QString heldC = reusedC.Str(), heldS = reusedS.Str();
        const QString heldCopyC = QString(heldC.constData(), heldC.size());
        const QString heldCopyS = QString(heldS.constData(), heldS.size());
        reusedC.SetUtf8(utf8);
        reusedS.SetUtf8(utf8);
        EXPECT_EQ(reusedC.Str(), expectedC.Str()) << utf8.toStdString();
        EXPECT_EQ(reusedS.Str(), expectedS.Str()) << utf8.toStdString();
        EXPECT_EQ(heldC, heldCopyC) << utf8.toStdString();
        EXPECT_EQ(heldS, heldCopyS) << utf8.toStdString();
        CString<5> fresh;
        fresh.SetUtf8(utf8);
        EXPECT_EQ(fresh.Str(), expectedC.Str()) << utf8.toStdString();
    }
}
