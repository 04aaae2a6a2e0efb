#pragma once
// Dates are day numbers, as the suite's other programs store them: 0 is no
// date, day 1 is 28 December 1800. Times are the runtime's numbers: hundredths
// of a second since midnight plus one (1 is midnight, 0 is no time).
#include <QString>
#include <QDateTime>
#include <cstdint>
#include <functional>

using Byte = std::uint8_t;
using Short = std::int16_t;
using Long = std::int32_t;

struct CivilDate {
    int year = 0, month = 0, day = 0;
};

// Day number of a calendar date. Month and day overflow carry the way the
// runtime's DATE() does: month 13 is January of the next year, day 0 is the
// last day of the previous month.
Long DateOf(int year, int month, int day);
CivilDate CivilOf(Long date);        // {0,0,0} for 0
int YearOf(Long date);
int MonthOf(Long date);
int DayOf(Long date);
int DayOfWeek(Long date);            // 0 Sunday .. 6 Saturday
Long LastDayOfMonth(Long date);
Long FirstDayOfNextMonth(Long date);
Long FromQDate(const QDate& date);   // 0 for an invalid date
QDate ToQDate(Long date);

Long TimeOf(int hours, int minutes, int seconds, int hundredths = 0);
Long FromQTime(const QTime& time);
QTime ToQTime(Long time);

// Spanish runtime texts for month names and abbreviations.
QString MonthName(int month);        // "Enero".."Diciembre"
QString MonthAbbreviation(int month);// "Ene".."Dic"

// "Today" and "now" come from this clock, which tests can set and advance.
namespace Clock {
QDateTime Now();
Long Today();
Long ClockTime();
// Tests: fix the clock at a moment (an invalid moment returns to the real clock).
void Set(const QDateTime& moment);
void Advance(qint64 milliseconds);
}  // namespace Clock
