/*
 * Converts between calendar dates, Qt values and the suite's day and time numbers. Dates pass
 * through a count of days from 1970-01-01: DateOf makes that count and shifts it by kDayZero, and
 * CivilOf goes the opposite way. The Clock functions share one optional fixed moment, which
 * replaces the real clock while it is set.
 */
#include "common/date/Date.h"

#include <QStringList>
#include <optional>

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Years run from March here, so the leap day comes last and January and February count to the
    // year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first: -1 gives (-1 - 399) /
    // 400 = -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0, so 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate CivilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days come out before the division: day 1460, a 29 February, gives 1459 / 365 = 3, where
    // 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

const long long kDayZero = DaysFromCivil(1800, 12, 28) - 1;

const QStringList kMonths = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                             "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
const QStringList kMonthAbbreviations = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                         "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

std::optional<QDateTime> g_fixedNow;
}  // namespace

Long DateOf(int year, int month, int day) {
    // Carry months into years first, then let the day carry through the
    // day count (day 0 is the last day of the previous month).
    long long m0 = static_cast<long long>(month) - 1;
    // Rounds down for months below 1: month 0 has m0 = -1, and (-1 - 11) / 12 = -1 leads to
    // December of the year before.
    long long y = year + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
    m0 = ((m0 % 12) + 12) % 12;
    const long long days = DaysFromCivil(y, static_cast<unsigned>(m0 + 1), 1) + (day - 1);
    return static_cast<Long>(days - kDayZero);
}

CivilDate CivilOf(Long date) {
    if (date <= 0) return {};
    return CivilFromDays(kDayZero + date);
}

int YearOf(Long date) { return CivilOf(date).year; }
int MonthOf(Long date) { return CivilOf(date).month; }
int DayOf(Long date) { return CivilOf(date).day; }
// 1970-01-01 was a Thursday, hence the 4; the added 7 keeps days before 1970 from giving a
// negative result.
int DayOfWeek(Long date) { return static_cast<int>(((kDayZero + date) % 7 + 7 + 4) % 7); }

Long LastDayOfMonth(Long date) {
    const CivilDate c = CivilOf(date);
    return DateOf(c.year, c.month + 1, 1) - 1;
}

Long FirstDayOfNextMonth(Long date) {
    const CivilDate c = CivilOf(date);
    return DateOf(c.year, c.month + 1, 1);
}

Long FromQDate(const QDate& date) {
    return date.isValid() ? DateOf(date.year(), date.month(), date.day()) : 0;
}

QDate ToQDate(Long date) {
    if (date <= 0) return {};
    const CivilDate c = CivilOf(date);
    return QDate(c.year, c.month, c.day);
}

Long TimeOf(int hours, int minutes, int seconds, int hundredths) {
    // 08:30 gives 30600 seconds, so 3060000 + 1 = 3060001.
    return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1;
}

Long FromQTime(const QTime& time) {
    return time.isValid() ? TimeOf(time.hour(), time.minute(), time.second(), time.msec() / 10) : 0;
}

QTime ToQTime(Long time) {
    if (time <= 0) return {};
    const Long t = time - 1;
    return QTime(t / 360000 % 24, t / 6000 % 60, t / 100 % 60, t % 100 * 10);
}

// MonthOf gives 0 for no date, which yields an empty text here.
QString MonthName(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : QString(); }
QString MonthAbbreviation(int month) {
    return month >= 1 && month <= 12 ? kMonthAbbreviations[month - 1] : QString();
}

namespace Clock {
QDateTime Now() { return g_fixedNow ? *g_fixedNow : QDateTime::currentDateTime(); }
Long Today() { return FromQDate(Now().date()); }
Long ClockTime() { return FromQTime(Now().time()); }
void Set(const QDateTime& moment) {
    if (moment.isValid()) g_fixedNow = moment; else g_fixedNow.reset();
}
void Advance(qint64 milliseconds) {
    // Has no effect while the real clock is in use.
    if (g_fixedNow) *g_fixedNow = g_fixedNow->addMSecs(milliseconds);
}
}  // namespace Clock
