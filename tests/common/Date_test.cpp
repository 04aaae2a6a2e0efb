/*
 * Checks dates kept as day numbers and times kept as numbers, both with 0 for none, against Qt's
 * own calendar and clock types. Most tests build a number from year, month and day, convert it to
 * a QDate and compare it with a date known beforehand. The clock is shared by the whole program,
 * so the test that fixes it also sets it free again.
 */
#include "common/date/Date.h"

#include <gtest/gtest.h>

TEST(Date, DayOneIs28December1800) {
    EXPECT_EQ(DateOf(1800, 12, 28), 1);
    // 28 December is day 1, so 29, 30 and 31 December are 2, 3 and 4, and 1 January is 5.
    EXPECT_EQ(DateOf(1801, 1, 1), 5);
    const CivilDate c = CivilOf(1);
    EXPECT_EQ(c.year, 1800);
    EXPECT_EQ(c.month, 12);
    EXPECT_EQ(c.day, 28);
    EXPECT_EQ(CivilOf(0).year, 0);
}

TEST(Date, RoundTripsThroughQDateOverCenturies) {
    // Steps of 37 days reach the year 2129 and, as 37 is no multiple of 7, fall on every weekday.
    for (Long d = 1; d < 120000; d += 37)
        EXPECT_EQ(FromQDate(ToQDate(d)), d) << d;
    EXPECT_EQ(ToQDate(FromQDate(QDate(2024, 2, 29))), QDate(2024, 2, 29));
}

TEST(Date, MonthAndDayCarryLikeTheRuntime) {
    struct Case { int y, m, d; QDate expected; };
    const Case cases[] = {
        {2023, 13, 1, QDate(2024, 1, 1)},   // December is followed by January
        {2024, 3, 0, QDate(2024, 2, 29)},   // day 0: last day of the previous month
        {2023, 0, 1, QDate(2022, 12, 1)},
        {2023, 12, 32, QDate(2024, 1, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(ToQDate(DateOf(c.y, c.m, c.d)), c.expected);
    EXPECT_EQ(ToQDate(LastDayOfMonth(DateOf(2023, 11, 15))), QDate(2023, 11, 30));
    EXPECT_EQ(ToQDate(FirstDayOfNextMonth(DateOf(2023, 12, 15))), QDate(2024, 1, 1));
}

TEST(Date, WeekdaysAndTimes) {
    EXPECT_EQ(DayOfWeek(DateOf(2026, 12, 16)), 3);  // a Wednesday
    // Midnight is 1 because 0 means no time.
    EXPECT_EQ(TimeOf(0, 0, 0), 1);
    // The last argument is in hundredths of a second: 50 are 500 milliseconds.
    EXPECT_EQ(ToQTime(TimeOf(13, 45, 7, 50)), QTime(13, 45, 7, 500));
    EXPECT_EQ(MonthName(9), "Septiembre");
    EXPECT_EQ(MonthAbbreviation(8), "Ago");
}

TEST(Date, ClockCanBeFixedAndAdvanced) {
    Clock::Set(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59)));
    EXPECT_EQ(ToQDate(Clock::Today()), QDate(2024, 1, 31));
    // In milliseconds: one second after 23:59:59 on 31 January is already 1 February.
    Clock::Advance(1000);
    EXPECT_EQ(ToQDate(Clock::Today()), QDate(2024, 2, 1));
    // An empty date and time gives the clock back to the system; without it the fixed time would
    // remain for later tests.
    Clock::Set(QDateTime());
    EXPECT_EQ(Clock::Today(), FromQDate(QDate::currentDate()));
}

TEST(Date, LeapYearsFollowTheGregorianRules) {
    struct Case { int year; int lastOfFebruary; };
    const Case cases[] = {{1900, 28}, {2000, 29}, {2023, 28}, {2024, 29}, {2100, 28}, {2400, 29}};
    for (const Case& c : cases) {
        EXPECT_EQ(DayOf(LastDayOfMonth(DateOf(c.year, 2, 10))), c.lastOfFebruary) << c.year;
        // The distance between the two firsts of the month is the length of February, found
        // without LastDayOfMonth.
        EXPECT_EQ(DateOf(c.year, 3, 1) - DateOf(c.year, 2, 1), c.lastOfFebruary) << c.year;
    }
    EXPECT_EQ(ToQDate(DateOf(2023, 2, 29)), QDate(2023, 3, 1));   // the day carries into March
    EXPECT_EQ(ToQDate(DateOf(2024, 2, 29) + 1), QDate(2024, 3, 1));
    EXPECT_EQ(ToQDate(DateOf(2024, 2, 29) + 365), QDate(2025, 2, 28));
}

TEST(Date, MonthsCarryBothWaysOverSeveralYears) {
    struct Case { int y, m, d; QDate expected; };
    const Case cases[] = {
        {2024, 25, 1, QDate(2026, 1, 1)},  {2024, -1, 15, QDate(2023, 11, 15)},
        {2024, -12, 1, QDate(2022, 12, 1)}, {2024, 1, -30, QDate(2023, 12, 1)},
        {2024, 1, 366, QDate(2024, 12, 31)}, {2024, 12, 31, QDate(2024, 12, 31)},
    };
    // Month 0 is the December before, so month -1 of 2024 is November 2023; day 0 of January is 31
    // December, so day -30 is 1 December.
    for (const Case& c : cases) EXPECT_EQ(ToQDate(DateOf(c.y, c.m, c.d)), c.expected) << c.y << "-" << c.m << "-" << c.d;
    // Month-end of every month of a leap year, the way monthly closes store them.
    const int lastDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(DayOf(LastDayOfMonth(DateOf(2024, month, 1))), lastDays[month - 1]) << month;
}

TEST(Date, WeekdayIsTheDayNumberModuloSeven) {
    EXPECT_EQ(DayOfWeek(1), 0);  // 28 December 1800 was a Sunday
    // Qt counts Monday as 1 and Sunday as 7, and the remainder turns Sunday into 0. Day 1 gives 0,
    // so day 5, a Thursday, gives 4.
    for (Long d = 1; d < 90000; d += 97)
        EXPECT_EQ(DayOfWeek(d), ToQDate(d).dayOfWeek() % 7) << d;
}

TEST(Date, NoDateAndNoTimeStayEmpty) {
    EXPECT_FALSE(ToQDate(0).isValid());
    EXPECT_EQ(FromQDate(QDate()), 0);
    EXPECT_FALSE(ToQTime(0).isValid());
    EXPECT_EQ(FromQTime(QTime()), 0);
    // Months outside 1 to 12 have an empty name.
    EXPECT_EQ(MonthName(0), QString());
    EXPECT_EQ(MonthAbbreviation(13), QString());
    EXPECT_EQ(ToQTime(TimeOf(23, 59, 59, 99)), QTime(23, 59, 59, 990));
}
