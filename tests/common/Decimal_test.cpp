/*
 * Checks decimal numbers that keep their digits exactly and remember how many places they have,
 * and the fixed fields built on them. Text is parsed into a value, the value is calculated with or
 * rounded, and the result is mostly compared as text, because equality alone ignores trailing
 * zeros. Fields round whatever is assigned to them to their own places, and report a value too
 * large for them instead of refusing it.
 */
#include "common/decimal/Decimal.h"

#include <gtest/gtest.h>

namespace {

// Only for text that Parse accepts: the result is taken out without looking whether there is one.
Decimal D(const char* text) { return *Decimal::Parse(QString::fromLatin1(text)); }

TEST(Decimal, ParsesPlainAndGroupedNumbersAndRefusesTheRest) {
    struct Case { const char* text; std::optional<const char*> plain; };
    const Case cases[] = {
        {"-1234.5", "-1234.5"}, {"1,234.50", "1234.50"}, {" 12 ", "12"},   {"", "0"},
        {"+0.25", "0.25"},      {".5", "0.5"},           {"7.", "7"},      {"abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"--1", std::nullopt},  {"-", std::nullopt}, {"1e5", std::nullopt},
        {"12 34", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Decimal> parsed = Decimal::Parse(QString::fromLatin1(c.text));
        // Stops the test on a mismatch, so that the expected text below is read only when there is
        // one.
        ASSERT_EQ(parsed.has_value(), c.plain.has_value()) << "[" << c.text << "]";
        if (parsed) { EXPECT_EQ(parsed->ToString(), QString::fromLatin1(*c.plain)) << "[" << c.text << "]"; }
    }
    // FromText gives zero where Parse gives no value.
    EXPECT_EQ(Decimal::FromText("no es número"), Decimal(0));
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    struct Case { const char* value; int places; const char* rounded; };
    const Case cases[] = {
        {"2.345", 2, "2.35"},   {"-2.345", 2, "-2.35"}, {"2.3449", 2, "2.34"}, {"-2.3449", 2, "-2.34"},
        {"0.5", 0, "1"},        {"-0.5", 0, "-1"},      {"0.4999", 0, "0"},    {"-0.005", 2, "-0.01"},
        {"-0.004", 2, "0.00"},  {"9.995", 2, "10.00"},  {"1.5", 3, "1.500"},   {"12345.6789", 1, "12345.7"},
    };
    // A half moves away from zero on both sides: 2.345 gives 2.35 and -2.345 gives -2.35. A result
    // of zero loses its sign, and missing places are filled, so 1.5 to three places is 1.500.
    for (const Case& c : cases)
        EXPECT_EQ(D(c.value).Rounded(c.places).ToString(), QString::fromLatin1(c.rounded))
            << c.value << " to " << c.places;
}

TEST(Decimal, FieldsRoundOnAssignmentToTheirPlaces) {
    Dec<17, 2> amount = D("1234.565");
    EXPECT_EQ(amount.ToString(), "1234.57");
    amount = D("-0.015");
    EXPECT_EQ(amount.ToString(), "-0.02");
    amount = 3;
    EXPECT_EQ(amount.ToString(), "3.00");
    // The extra parentheses keep the macro from taking the comma of the template arguments as its
    // own.
    EXPECT_EQ((Dec<17, 2>().ToString()), "0.00");

    Dec<15, 4> rate = D("1.23455");
    EXPECT_EQ(rate.ToString(), "1.2346");
    rate = D("-1.23454");
    EXPECT_EQ(rate.ToString(), "-1.2345");

    // Five digits, two of them decimals, leave three whole ones. 999.995 is rounded first, to
    // 1000.00, and only then is too large.
    Dec<5, 2> percent = D("123.455");
    EXPECT_EQ(percent.ToString(), "123.46");
    EXPECT_FALSE(percent.Overflows());
    percent = D("999.995");                    // rounding carries into a fourth whole digit
    EXPECT_TRUE(percent.Overflows());
    percent = D("-999.99");
    EXPECT_FALSE(percent.Overflows());
}

// A field's units are the units of its own places, whatever value gave
// them, and set as units the field holds exactly that value.
TEST(Decimal, AFieldsUnitsAreThoseOfItsOwnPlaces) {
    struct Case { const char* value; long long units; };
    const Case cases[] = {
        {"1234.565", 123457}, {"-0.015", -2}, {"0", 0}, {"99999999999999.99", 9999999999999999LL},
        {"-99999999999999.99", -9999999999999999LL}, {"21474836.48", 2147483648LL},
    };
    // Reaches the same field by two ways, assigning a value and setting its units: 1234.565 rounds
    // to 1234.57, which is 123457 units. The last case, 2147483648, is one more than a signed
    // 32-bit integer holds.
    for (const Case& c : cases) {
        const Dec<17, 2> assigned = D(c.value);
        EXPECT_EQ(assigned.Units(), c.units) << c.value;
        Dec<17, 2> set;
        set.SetUnits(c.units);
        EXPECT_EQ(set.Value(), assigned.Value()) << c.value;
        // Also for the zero case: the places belong to the field, not to the value given.
        EXPECT_EQ(set.Value().Places(), 2) << c.value;
        EXPECT_EQ(set.ToString(), assigned.ToString()) << c.value;
    }
    Dec<15, 4> rate;
    rate.SetUnits(-12346);
    EXPECT_EQ(rate.ToString(), "-1.2346");
}

TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    // A product has the places of both factors together, here two and two.
    EXPECT_EQ((D("1.05") * D("1.05")).ToString(), "1.1025");
    EXPECT_EQ((D("10") - D("0.01")).ToString(), "9.99");
    // A quotient may have no end, so the caller says how many places to keep; the last one is
    // rounded as above, 0.666... to 0.67.
    EXPECT_EQ(Decimal::Divide(D("10"), D("3"), 2).ToString(), "3.33");
    EXPECT_EQ(Decimal::Divide(D("2"), D("3"), 2).ToString(), "0.67");
    EXPECT_EQ(Decimal::Divide(D("-2"), D("3"), 2).ToString(), "-0.67");
    EXPECT_EQ(Decimal::Divide(D("1.5"), D("0.25"), 0).ToString(), "6");
    // Dividing by zero gives zero with the places asked for, not an error.
    EXPECT_EQ(Decimal::Divide(D("5"), D("0"), 2).ToString(), "0.00");  // as the runtime does
    // Amounts of the size of a company's yearly totals keep every cent.
    EXPECT_EQ((D("999999999999999.99") + D("0.01")).ToString(), "1000000000000000.00");
    EXPECT_EQ((D("123456789012.34") * D("100")).ToString(), "12345678901234.00");
}

TEST(Decimal, ComparesAcrossPlacesAndReportsItsParts) {
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_LT(D("-1.5"), D("-1.49"));
    EXPECT_GT(D("0.001"), Decimal(0));
    EXPECT_EQ(D("-1234.99").WholeDigits(), 4);
    // A zero before the point does not count as a whole digit.
    EXPECT_EQ(D("0.99").WholeDigits(), 0);
    // Cuts towards zero; rounding would give -1235.
    EXPECT_EQ(D("-1234.99").Truncated(), -1234);
    EXPECT_TRUE(D("-0.00").IsZero());
    EXPECT_FALSE(D("-0.00").IsNegative());
    // The value counted in thousandths: 12.5 is 12500 of them.
    EXPECT_EQ(D("12.5").UnitsAt(3), 12500);
}

}  // namespace
