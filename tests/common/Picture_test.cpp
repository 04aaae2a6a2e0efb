/*
 * Holds the picture functions to tables of exact results: what kind and width a picture string
 * has, what text a number, date, time or string shows as under it, and what typed text reads back
 * to. Formatting and reading are also tied together by round trips, where a value shown under a
 * picture must read back as whatever part of it the picture can show. The parser itself is
 * compared with a second reading of the grammar, written as regular expressions, over every short
 * picture. The tests share no state, only the small helpers D and SpecByPattern.
 */
#include "common/picture/Picture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>

namespace {

// Dereferences the parse result unchecked, so the text must be a valid decimal; the tables below
// hold such literals only.
Decimal D(const char* text) { return *Decimal::Parse(QString::fromLatin1(text)); }

TEST(Picture, EveryPictureOfTheSuiteIsUnderstood) {
    struct Case { const char* picture; Picture::Kind kind; int width; };
    using K = Picture::Kind;
    // The width is the full column count of the shown text, not the count of digits: n14.2 holds
    // "999,999,999.99", fourteen characters with its marks and point. A date or time has no width
    // of its own in the picture, so it comes from the style's longest text: 19 for @d4 is
    // "Septiembre 30, 2026", and 7 for @d14 is "03/2026". The letter's case, a missing @ and
    // blanks around the picture change nothing.
    const Case cases[] = {
        {"@n-12.2", K::Number, 12}, {"@n12.2b", K::Number, 12}, {"n18.2", K::Number, 18},
        {"n14.2", K::Number, 14},   {"N12.2", K::Number, 12},   {"n12.`2", K::Number, 12},
        {"N12`2", K::Number, 12},   {"@n06", K::Number, 6},     {"@n08", K::Number, 8},
        {"@n02", K::Number, 2},     {"@n04", K::Number, 4},     {"@n3", K::Number, 3},
        {"@n9b", K::Number, 9},     {"@n-23.2", K::Number, 23}, {"@n-15.2", K::Number, 15},
        {"@n-12.3", K::Number, 12}, {"@n-12.1", K::Number, 12}, {"@n-12", K::Number, 12},
        {"@n-14", K::Number, 14},   {"@n-5.1", K::Number, 5},   {"@n6.2", K::Number, 6},
        {"@n20.2", K::Number, 20},  {"@n7.2", K::Number, 7},    {"@N18.2", K::Number, 18},
        {"@n_9", K::Number, 9},     {"@n_6b", K::Number, 6},
        {"d06b", K::Date, 10},      {"D06b", K::Date, 10},      {"@d06b", K::Date, 10},
        {"@D06b", K::Date, 10},     {"@d6", K::Date, 10},       {"@d14", K::Date, 7},
        {"@D17", K::Date, 10},      {"D8", K::Date, 11},        {"@d4", K::Date, 19},
        {"@D2", K::Date, 10},       {"T3", K::Time, 7},         {"@T7", K::Time, 5},
        {"@t6", K::Time, 10},       {"@s40", K::Text, 40},      {"@S60", K::Text, 60},
        {"@s250", K::Text, 250},    {" @s3 ", K::Text, 3},
    };
    for (const Case& c : cases) {
        const QString picture = QString::fromLatin1(c.picture);
        EXPECT_EQ(Picture::KindOf(picture), c.kind) << c.picture;
        EXPECT_EQ(PictureWidth(picture), c.width) << c.picture;
    }
    EXPECT_TRUE(IsNumberPicture("n14.2"));
    EXPECT_TRUE(IsDatePicture("d06b"));
    EXPECT_TRUE(IsTimePicture("T3"));
    EXPECT_TRUE(IsTextPicture("@s40"));
}

TEST(Picture, MalformedPicturesAreRecognisedAsSuch) {
    // Each entry breaks one rule. @n5.5 leaves no column beyond its places, @n12. has a point with
    // no places, @d19 and @t9 are one past the last style, @n_06 joins the underscore with zero
    // fill, and @n_-9 has the minus after the underscore instead of before it. All of them must
    // report width 0 as well as the kind Invalid.
    for (const char* picture : {"", "@", "@x5", "@n", "@n0", "@n5.5", "@n12.", "@d0", "@d19", "@t9",
                                "@t0", "@s", "@s0", "@s1x", "@n1-2", "@d6bb", "s-3", "@n_", "@n_06", "@n_-9",
                                "@n9_"}) {
        EXPECT_EQ(Picture::KindOf(QString::fromLatin1(picture)), Picture::Kind::Invalid) << picture;
        EXPECT_EQ(PictureWidth(QString::fromLatin1(picture)), 0) << picture;
    }
}

// The picture grammar written as patterns, an independent reading of what
// the parser accepts: n[-][_]width[(`|.`|.)places][b] (an underscore with no
// zero fill), d or t[0]style[b], s width.
Picture::Spec SpecByPattern(const QString& picture) {
    // The captures are read by number below: 1 minus, 2 underscore, 3 width with any leading zero,
    // 4 separator, 5 places, 6 the b. A group added here shifts them. The patterns are static
    // because the test calls this function 444,444 times, and each would otherwise be compiled
    // again on every call.
    static const QRegularExpression number(QStringLiteral(R"(^(-?)(_?)(\d+)(?:(\.?`|\.)(\d+))?(b?)$)"));
    // The optional zero is taken first but given back when no digit follows it. "06b" is therefore
    // zero fill with style 6, while a lone "0" matches as style 0 and falls to the range check at
    // the end.
    static const QRegularExpression styled(QStringLiteral(R"(^(0?)(\d{1,2})(b?)$)"));
    static const QRegularExpression text(QStringLiteral(R"(^\d+$)"));
    // Skips the @ and the letter, so the caller must pass both, with the letter in lower case. A
    // picture shorter than two characters would be indexed out of range on the next line.
    const QString rest = picture.mid(2);
    Picture::Spec spec;
    if (picture[1] == QLatin1Char('n')) {
        const QRegularExpressionMatch m = number.match(rest);
        if (!m.hasMatch()) return {};
        spec.kind = Picture::Kind::Number;
        spec.leadingMinus = !m.captured(1).isEmpty();
        spec.ungrouped = !m.captured(2).isEmpty();
        // A leading zero means fill only when another digit follows: "06" is width 6 filled with
        // zeros, while "0" alone is a width of zero, refused below.
        spec.zeroFilled = m.captured(3).size() > 1 && m.captured(3).startsWith(QLatin1Char('0'));
        spec.width = m.captured(3).toInt();
        spec.decimalComma = m.captured(4).contains(QLatin1Char('`'));
        // With no separator the group is empty and toInt gives 0, which is the right number of
        // places for a whole number.
        spec.places = m.captured(5).toInt();
        spec.blankWhenZero = !m.captured(6).isEmpty();
        const bool oneFill = !(spec.ungrouped && spec.zeroFilled);
        // These are the limits a pattern can't state well. Places must stay below the width, so
        // "5.5" is refused and "6.2" passes; a width of zero is refused however it was written.
        return oneFill && spec.width > 0 && spec.places <= Decimal::MaxPlaces && spec.places < spec.width
                   ? spec
                   : Picture::Spec{};
    }
    if (picture[1] == QLatin1Char('s')) {
        spec.kind = Picture::Kind::Text;
        spec.width = rest.toInt();
        // An empty rest and "0" both come to width 0 and are refused here, as is a number too
        // large for toInt, which also yields 0.
        return text.match(rest).hasMatch() && spec.width > 0 ? spec : Picture::Spec{};
    }
    const QRegularExpressionMatch m = styled.match(rest);
    if (!m.hasMatch()) return {};
    // Whatever is neither n, s nor d is taken as a time, which holds because the only other letter
    // the test passes is t.
    const bool date = picture[1] == QLatin1Char('d');
    spec.kind = date ? Picture::Kind::Date : Picture::Kind::Time;
    spec.zeroFilled = !m.captured(1).isEmpty();
    spec.style = m.captured(2).toInt();
    spec.blankWhenZero = !m.captured(3).isEmpty();
    // Dates have styles 1 to 18 and times 1 to 8. Two digits can match the pattern and still be
    // out of range, as "19" is for a date and "9" for a time.
    return spec.style >= 1 && spec.style <= (date ? 18 : 8) ? spec : Picture::Spec{};
}

// Every picture of up to five characters after its letter, over the
// characters the grammar gives a meaning and one it does not: the parser
// reads each as the patterns do.
TEST(Picture, EveryShortPictureIsReadAsTheGrammarSays) {
    // Ten characters give 1 + 10 + 100 + 1,000 + 10,000 + 100,000 = 111,111 endings, each tried
    // after four letters. One more character or one more place of length multiplies the running
    // time accordingly.
    const QString alphabet = QStringLiteral("0159-_.`bx");
    std::vector<QString> rests{QString()};
    for (size_t from = 0, length = 1; length <= 5; ++length) {
        // The strings from "from" up to "to" are those of the previous length, and each is
        // extended by one character. The end is fixed before the loop because the loop appends to
        // the same vector and would otherwise go on to extend its own additions. Indexes are used
        // since push_back may move the elements.
        const size_t to = rests.size();
        for (size_t i = from; i < to; ++i)
            for (QChar c : alphabet) rests.push_back(rests[i] + c);
        from = to;
    }
    for (const QChar letter : QStringLiteral("ndts")) {
        for (const QString& rest : rests) {
            const QString picture = QLatin1Char('@') + letter + rest;
            const Picture::Spec expected = SpecByPattern(picture);
            const Picture::Spec parsed = Picture::Parse(picture);
            // A differing kind ends the test at once: the remaining fields would mean nothing, and
            // one wrong rule could fail for thousands of pictures.
            ASSERT_EQ(parsed.kind, expected.kind) << picture.toStdString();
            // For a refused picture only the kind is compared; what the parser leaves in the other
            // fields is not part of the agreement.
            if (expected.kind == Picture::Kind::Invalid) continue;
            EXPECT_EQ(parsed.places, expected.places) << picture.toStdString();
            EXPECT_EQ(parsed.style, expected.style) << picture.toStdString();
            EXPECT_EQ(parsed.leadingMinus, expected.leadingMinus) << picture.toStdString();
            EXPECT_EQ(parsed.zeroFilled, expected.zeroFilled) << picture.toStdString();
            EXPECT_EQ(parsed.ungrouped, expected.ungrouped) << picture.toStdString();
            EXPECT_EQ(parsed.blankWhenZero, expected.blankWhenZero) << picture.toStdString();
            EXPECT_EQ(parsed.decimalComma, expected.decimalComma) << picture.toStdString();
            // SpecByPattern sets no width for dates and times, as their pictures carry a style
            // instead, so there is nothing to compare for them.
            if (expected.kind == Picture::Kind::Number || expected.kind == Picture::Kind::Text) {
                EXPECT_EQ(parsed.width, expected.width) << picture.toStdString();
            }
        }
    }
}

TEST(Picture, NumbersShowSignsSeparatorsBlanksAndOverflow) {
    struct Case { const char* picture; const char* value; const char* shown; };
    // Text is set to the right in exactly the picture's width, and sign, marks and point all take
    // columns. Rounding comes before the fit is judged: 999.995 under @n6.2 becomes 1,000.00,
    // which is too long, so the whole field turns to #. Zero fill drops the marks between
    // thousands and counts the minus as a column, so -42 under @n06 is "-00042". The b blanks
    // whatever rounds to zero, not just an exact zero.
    const Case cases[] = {
        {"@n-12.2", "1234.5", "    1,234.50"},
        {"@n-12.2", "-1234.5", "   -1,234.50"},
        {"@n-12.2", "0", "        0.00"},
        {"@n12.2", "-7", "       -7.00"},                 // no '-' in the picture: the minus still shows
        {"@n12.2b", "0", "            "},
        {"@n12.2b", "0.004", "            "},             // rounds to zero, so blank
        {"@n12.2b", "-0.005", "       -0.01"},            // half away from zero
        {"@n-5.1", "-2.25", " -2.3"},
        {"@n-5.1", "2.24", "  2.2"},
        {"@n-12.3", "1.0005", "       1.001"},
        {"n18.2", "-1234567.891", "     -1,234,567.89"},
        {"n14.2", "999999999.99", "999,999,999.99"},      // exactly fills the width
        {"n14.2", "1000000000", "##############"},        // one digit too many
        {"@n-23.2", "123456789012345.67", " 123,456,789,012,345.67"},
        {"@n6.2", "999.995", "######"},                   // rounding carries it past the width
        {"@n3", "5", "  5"},
        {"@n3", "0", "  0"},
        {"@n3", "1234", "###"},
        {"@n-14", "-1", "            -1"},
        {"@n9b", "0", "         "},
        {"@n9b", "1234567", "1,234,567"},
        {"@n06", "42", "000042"},
        {"@n06", "-42", "-00042"},
        {"@n06", "0", "000000"},
        {"@n06", "1234567", "######"},
        {"@n02", "7", "07"},
        {"@n08", "20260305", "20260305"},
        {"@n-12", "-1234567", "  -1,234,567"},
        {"n12.`2", "1234567.5", "1.234.567,50"},
        {"N12`2", "-0.5", "       -0,50"},
        {"@n7.2", "1.5", "   1.50"},
        {"@n_9", "987654321", "987654321"},               // no marks between thousands
        {"@n_9", "1234", "     1234"},
        {"@n_6b", "65535", " 65535"},
        {"@n_6b", "0", "      "},
        {"@n-_12.2", "-1234567.5", " -1234567.50"},
        {"@n_9", "1234567890", "#########"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(QString::fromLatin1(c.picture), D(c.value)), QString::fromLatin1(c.shown))
            << c.picture << " " << c.value;
        // Written straight into bytes: the same columns, and no byte beyond them.
        const Picture::Spec spec = Picture::Parse(QString::fromLatin1(c.picture));
        // The extra '|' is a guard just past the field. Comparing the whole string then catches a
        // write that runs over, a terminating null included, as well as one that stops short.
        std::string bytes(size_t(spec.width) + 1, '|');
        const bool fits = Picture::FormatNumber(spec, D(c.value), bytes.data());
        EXPECT_EQ(bytes, std::string(c.shown) + '|') << c.picture << " " << c.value;
        // The return value tells the caller of an overflow, in which case the field has still been
        // filled, with #.
        EXPECT_EQ(fits, c.shown[0] != '#') << c.picture << " " << c.value;
    }
}

TEST(Picture, ShownNumbersReadBackToTheValueShown) {
    // The mix covers grouped and ungrouped, zero-filled, blank-when-zero, decimal-comma and narrow
    // pictures, so that some of the values below overflow and take the refusal branch.
    const char* pictures[] = {"@n-12.2", "@n12.2b", "n18.2", "@n-5.1", "@n-12.3", "@n06", "@n3", "@n9b",
                              "n12.`2", "@n-23.2", "@n-14", "@n_9", "@n-_12.2"};
    const char* values[] = {"0", "1", "-1", "0.5", "-2.25", "12.345", "999", "-999", "1234.5", "-98765.4321"};
    for (const char* picture : pictures) {
        const QString p = QString::fromLatin1(picture);
        const Picture::Spec spec = Picture::Parse(p);
        for (const char* value : values) {
            const QString shown = FormatNumber(p, D(value));
            // An overflowed field has lost its value and must not read as a number. -999 under @n3
            // needs four columns, shows as "###" and is refused.
            if (shown.contains(QLatin1Char('#'))) {
                EXPECT_FALSE(ReadNumber(p, shown).has_value()) << picture << " " << value;
                continue;
            }
            const std::optional<Decimal> read = ReadNumber(p, shown);
            ASSERT_TRUE(read.has_value()) << picture << " " << value << " [" << shown.toStdString() << "]";
            // What returns is the rounded value, not the one given: 12.345 under @n-12.2 shows
            // 12.35 and reads as 12.35. Zero under a picture with b shows only blanks, which must
            // read as 0.
            EXPECT_EQ(*read, D(value).Rounded(spec.places)) << picture << " " << value;
        }
    }
}

TEST(Picture, TypedNumbersAreReadOrRefused) {
    struct Case { const char* picture; const char* typed; std::optional<const char*> value; };
    // Typed text may be looser than shown text: marks can be left out, a plus and outer blanks are
    // allowed, and nothing at all means 0. Extra decimals are rounded to the picture's places, so
    // 1,234.567 gives 1234.57. A minus inside the digits or a second point is refused.
    const Case cases[] = {
        {"@n-12.2", "1234.5", "1234.50"},
        {"@n-12.2", "1,234.567", "1234.57"},
        {"@n-12.2", " -0.005 ", "-0.01"},
        {"@n-12.2", "", "0"},
        {"@n-12.2", "+3", "3"},
        {"@n-12.2", "abc", std::nullopt},
        {"@n-12.2", "12-3", std::nullopt},
        {"@n-12.2", "1.2.3", std::nullopt},
        {"@n-12.2", "############", std::nullopt},
        {"@n3", "1234", std::nullopt},        // would not fit what the entry shows
        {"@n3", "999", "999"},
        {"@n06", "000042", "42"},
        {"n12.`2", "1.234,5", "1234.5"},
        {"n12.`2", "1234,56", "1234.56"},
    };
    for (const Case& c : cases) {
        const std::optional<Decimal> read = ReadNumber(QString::fromLatin1(c.picture), QString::fromLatin1(c.typed));
        // Must stop the case on a mismatch, because the next line dereferences the expected value
        // whenever a number was read.
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.picture << " [" << c.typed << "]";
        if (read) { EXPECT_EQ(*read, D(*c.value)) << c.picture << " [" << c.typed << "]"; }
    }
    // The picture's kind decides before the text does: "12" is a number, but not under a text
    // picture.
    EXPECT_FALSE(ReadNumber("@s10", "12").has_value());
}

// A mark between thousands is taken as one only where the picture itself
// would show it: every group after it holds exactly three digits, and none
// stands among the decimals. "36,55" typed with a decimal comma in mind is
// not 3655.
TEST(Picture, TypedMarksBetweenThousandsStandWhereThePictureShowsThem) {
    struct Case { const char* picture; const char* typed; std::optional<const char*> value; };
    // The pictures with a backtick mirror the others, point and comma trading places: "36,55" is
    // refused under @n12.2 and is 36.55 under n12.`2, while "36.55" goes the other way. N-15`4
    // shows that the backtick alone, without a point before it, is enough to make the comma the
    // decimal sign.
    const Case cases[] = {
        {"@n12.2", "3,655", "3655"},
        {"@n12.2", "1,234,567.89", "1234567.89"},
        {"@n-15.4", "-12,345.5", "-12345.5"},
        {"@n12.2", "999", "999"},
        {"@n12.2", "36.55", "36.55"},
        {"@n12.2", "36,55", std::nullopt},          // two digits after the mark
        {"@n-15.4", "36,55", std::nullopt},
        {"@n12.2", "1,5", std::nullopt},
        {"@n12.2", "3,6555", std::nullopt},         // four
        {"@n12.2", "1,23,456", std::nullopt},
        {"@n12.2", "12,3456.7", std::nullopt},
        {"@n12.2", "1234,567", std::nullopt},       // four before the first mark
        {"@n12.2", "1.234,5", std::nullopt},        // among the decimals
        {"@n12.2", ",555", std::nullopt},           // at the start
        {"@n-12.2", "-,555", std::nullopt},
        {"@n12.2", "555,", std::nullopt},           // at the end
        {"@n12.2", "1,,555", std::nullopt},
        {"n12.`2", "3.655", "3655"},
        {"n12.`2", "1.234.567,89", "1234567.89"},
        {"N-15`4", "-12.345,5", "-12345.5"},
        {"n12.`2", "36,55", "36.55"},
        {"n12.`2", "36.55", std::nullopt},
        {"n12.`2", "1.5", std::nullopt},
        {"n12.`2", "3.6555", std::nullopt},
        {"n12.`2", "1.23.456", std::nullopt},
        {"n12.`2", "12.3456,7", std::nullopt},
        {"n12.`2", "1,234.5", std::nullopt},
        {"n12.`2", ".555", std::nullopt},
        {"n12.`2", "555.", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Decimal> read = ReadNumber(QString::fromLatin1(c.picture), QString::fromLatin1(c.typed));
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.picture << " [" << c.typed << "]";
        if (read) { EXPECT_EQ(*read, D(*c.value)) << c.picture << " [" << c.typed << "]"; }
    }
}

TEST(Picture, DatesShowInEveryStyle) {
    const Long date = DateOf(2026, 3, 5);  // a Thursday
    struct Case { const char* picture; const char* shown; };
    // A zero before the style pads day and month to two digits, as in 3/5/26 against 03/05/26.
    // Styles 11, 12 and 17 pad without being asked. Month and weekday names are Spanish.
    const Case cases[] = {
        {"@d1", "3/5/26"},       {"@d01", "03/05/26"},     {"@d2", "3/5/2026"},
        {"@d3", "Mar 5,2026"},   {"@d4", "Marzo 5, 2026"}, {"@d5", "5/3/26"},
        {"@d6", "5/3/2026"},     {"d06b", "05/03/2026"},   {"@D06b", "05/03/2026"},
        {"@d7", "5 Mar 26"},     {"D8", "5 Mar 2026"},     {"@D08", "05 Mar 2026"},
        {"@d9", "26/3/5"},       {"@d10", "2026/3/5"},     {"@d11", "260305"},
        {"@d12", "20260305"},    {"@d13", "3/26"},         {"@d14", "3/2026"},
        {"@d014", "03/2026"},    {"@d15", "26/3"},         {"@d16", "2026/3"},
        {"@D17", "05/03/2026"},  {"@d18", "jueves, 5 de marzo de 2026"},
    };
    for (const Case& c : cases) {
        const QString picture = QString::fromLatin1(c.picture);
        EXPECT_EQ(FormatDate(picture, date), QString::fromUtf8(c.shown)) << c.picture;
        // Zero is the empty date and shows as nothing in every style here, whether or not the
        // picture ends in b.
        EXPECT_EQ(FormatDate(picture, 0), QString()) << c.picture;
    }
    // March is "Mar" in Spanish and English alike, so December is what shows which language the
    // short names are in.
    EXPECT_EQ(FormatDate("D8", DateOf(2026, 12, 16)), "16 Dic 2026");
    EXPECT_EQ(FormatDate("@d18", DateOf(2026, 9, 30)), QString::fromUtf8("miércoles, 30 de septiembre de 2026"));
    EXPECT_EQ(FormatDate("@n-12.2", date), QString());
}

TEST(Picture, ShownDatesReadBack) {
    // Years stay within 1951 to 2050, the range two-digit years are read into; a date outside it
    // could not come back through styles such as @d1. 1960 and 2050 lie on either side of the
    // century, and 29 February tests a leap day.
    const Long dates[] = {DateOf(2026, 3, 5), DateOf(1960, 12, 31), DateOf(2050, 1, 1), DateOf(2024, 2, 29),
                          DateOf(1999, 10, 10)};
    for (int style = 1; style <= 18; ++style) {
        for (const bool zero : {false, true}) {
            const QString picture = QStringLiteral("@d%1%2b").arg(zero ? "0" : "").arg(style);
            // Styles 13 to 16 show month and year alone. The day is lost, and reading gives the
            // first of the month: 29 February 2024 under style 14 comes back as 1 February 2024.
            const bool hasDay = style < 13 || style > 16;
            for (const Long date : dates) {
                const QString shown = FormatDate(picture, date);
                const Long expected = hasDay ? date : DateOf(YearOf(date), MonthOf(date), 1);
                EXPECT_EQ(ReadDate(picture, shown), std::optional<Long>(expected)) << picture.toStdString() << " ["
                                                                                   << shown.toStdString() << "]";
            }
            EXPECT_EQ(ReadDate(picture, FormatDate(picture, 0)), std::optional<Long>(0));
        }
    }
}

TEST(Picture, TypedDatesAreReadOrRefused) {
    struct Case { const char* picture; const char* typed; std::optional<Long> date; };
    // The picture sets the order of the parts, even for digits typed without separators, which
    // must number six or eight for a full date: "050326" is 5 March 2026 under d06b. Two-digit
    // years up to 50 fall in 2000 and later, 51 and above in the 1900s. Day numbers start at
    // 28/12/1800 as 1, leaving 0 for an empty entry. A month may be typed as a number even where
    // the picture shows its name.
    const Case cases[] = {
        {"d06b", "5/3/2026", DateOf(2026, 3, 5)},
        {"d06b", "05032026", DateOf(2026, 3, 5)},
        {"d06b", "050326", DateOf(2026, 3, 5)},
        {"d06b", " 5-3-26 ", DateOf(2026, 3, 5)},
        {"d06b", "5.3.60", DateOf(1960, 3, 5)},
        {"d06b", "1/1/50", DateOf(2050, 1, 1)},
        {"d06b", "1/1/51", DateOf(1951, 1, 1)},
        {"d06b", "29/02/2024", DateOf(2024, 2, 29)},
        {"d06b", "29/02/2023", std::nullopt},
        {"d06b", "31/04/2026", std::nullopt},
        {"d06b", "32/01/2026", std::nullopt},
        {"d06b", "5/13/2026", std::nullopt},
        {"d06b", "5/3", std::nullopt},
        {"d06b", "5/3/2026/1", std::nullopt},
        {"d06b", "5/3/202", std::nullopt},
        {"d06b", "5/3/2026x", std::nullopt},
        {"d06b", "5;3;2026", std::nullopt},
        {"d06b", "0503202", std::nullopt},
        {"d06b", "hola", std::nullopt},
        {"d06b", "27/12/1800", std::nullopt},  // before the first day a date can hold
        {"d06b", "28/12/1800", Long(1)},
        {"d06b", "", Long(0)},
        {"@d2", "12/31/2026", DateOf(2026, 12, 31)},
        {"@d10", "2026-12-31", DateOf(2026, 12, 31)},
        {"@d12", "20261231", DateOf(2026, 12, 31)},
        {"@d14", "122026", DateOf(2026, 12, 1)},
        {"@d14", "12/2026", DateOf(2026, 12, 1)},
        {"@d14", "13/2026", std::nullopt},
        {"D8", "5 mar 2026", DateOf(2026, 3, 5)},
        {"D8", "5 MARZO 2026", DateOf(2026, 3, 5)},
        {"D8", "5/3/2026", DateOf(2026, 3, 5)},
        {"D8", "5 Mars 2026", std::nullopt},
        {"@d3", "dic 16,2026", DateOf(2026, 12, 16)},
        {"@d18", "16 de diciembre de 2026", DateOf(2026, 12, 16)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDate(QString::fromLatin1(c.picture), QString::fromLatin1(c.typed)), c.date)
            << c.picture << " [" << c.typed << "]";
    EXPECT_FALSE(ReadDate("@n6", "5/3/2026").has_value());
}

TEST(Picture, TimesShowInEveryStyle) {
    struct Case { const char* picture; Long time; const char* shown; };
    // The fourth part, 80, must leave no trace: seconds show as 09 in every style that has them
    // and are not rounded up to 10.
    const Long evening = TimeOf(17, 5, 9, 80);
    // Midnight and no time are different values: TimeOf(0, 0, 0) shows as 12:00AM, while 0 shows
    // as nothing, with or without a b. Styles 2, 5, 7 and 8 are not all padded by request: 9:30 is
    // "0930" under @t2 and "09:30" under @T7 with no zero in the picture.
    const Case cases[] = {
        {"@t1", evening, "17:05"},         {"@t2", evening, "1705"},      {"T3", evening, "5:05PM"},
        {"@t03", evening, "05:05PM"},      {"@t4", evening, "17:05:09"},  {"@t5", evening, "170509"},
        {"@t6", evening, "5:05:09PM"},     {"@T7", evening, "17:05"},     {"@t8", evening, "17:05:09"},
        {"@t1", TimeOf(9, 30, 0), "9:30"}, {"@t01", TimeOf(9, 30, 0), "09:30"},
        {"@t2", TimeOf(9, 30, 0), "0930"}, {"@T7", TimeOf(9, 30, 0), "09:30"},
        {"T3", TimeOf(0, 0, 0), "12:00AM"}, {"T3", TimeOf(12, 0, 0), "12:00PM"},
        {"T3", TimeOf(11, 59, 59), "11:59AM"}, {"T3", 0, ""}, {"@t4b", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTime(QString::fromLatin1(c.picture), c.time), QString::fromLatin1(c.shown))
            << c.picture << " " << c.time;
}

TEST(Picture, ShownTimesReadBackAndTypedTimesAreChecked) {
    const Long times[] = {TimeOf(0, 0, 0), TimeOf(9, 5, 7), TimeOf(12, 0, 1), TimeOf(23, 59, 59)};
    for (int style = 1; style <= 8; ++style) {
        const QString picture = QStringLiteral("@t%1").arg(style);
        // The other styles drop the seconds, so 9:05:07 under @t1 must come back as 9:05:00.
        const bool hasSeconds = style == 4 || style == 5 || style == 6 || style == 8;
        for (const Long time : times) {
            const QTime t = ToQTime(time);
            const Long expected = TimeOf(t.hour(), t.minute(), hasSeconds ? t.second() : 0);
            EXPECT_EQ(ReadTime(picture, FormatTime(picture, time)), std::optional<Long>(expected))
                << picture.toStdString() << " " << time;
        }
    }
    struct Case { const char* typed; std::optional<Long> time; };
    // Bare digits are read by their count: "9" is an hour, "930" and "1730" have minutes, "173015"
    // has seconds, and seven digits are refused. With am or pm the hour must be 1 to 12, so
    // 12:15am is 0:15 and 13:00PM is refused. Seconds are kept although T3 does not show them.
    const Case cases[] = {
        {"1730", TimeOf(17, 30, 0)},   {"930", TimeOf(9, 30, 0)},       {"9", TimeOf(9, 0, 0)},
        {"17.30", TimeOf(17, 30, 0)},  {"5:30 pm", TimeOf(17, 30, 0)},  {"5:30p.m.", TimeOf(17, 30, 0)},
        {"12:15am", TimeOf(0, 15, 0)}, {"12:15PM", TimeOf(12, 15, 0)},  {"173015", TimeOf(17, 30, 15)},
        {"", Long(0)},                 {"13:00PM", std::nullopt},       {"0:10AM", std::nullopt},
        {"24:00", std::nullopt},       {"17:60", std::nullopt},         {"17:30:60", std::nullopt},
        {"abc", std::nullopt},         {"1234567", std::nullopt},       {"17:30:00:00", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTime("T3", QString::fromLatin1(c.typed)), c.time) << "[" << c.typed << "]";
}

TEST(Picture, TextIsCutOrPaddedToItsWidth) {
    EXPECT_EQ(FormatText("@s5", "abc"), "abc  ");
    // The cut counts characters, not bytes: "camió" is five characters but six bytes in UTF-8.
    EXPECT_EQ(FormatText("@s5", QString::fromUtf8("camiónes")), QString::fromUtf8("camió"));
    EXPECT_EQ(FormatText("@S40", "").size(), 40);
    // Reading cuts to the width as showing does, but adds no padding and keeps the blanks that
    // were typed.
    EXPECT_EQ(Picture::ReadText("@s3", "abcdef"), "abc");
    EXPECT_EQ(Picture::ReadText("@s10", "ab  "), "ab  ");
}

}  // namespace
