#include "common/picture/Picture.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <limits>
#include <vector>

namespace Picture {
namespace {

constexpr int kLastDateStyle = 18;
constexpr int kLastTimeStyle = 8;

// The desktop this suite runs on is set up for Venezuela; its short formats
// are fixed here so that every workstation shows the same thing.
const QLocale& DesktopLocale() {
    static const QLocale locale(QLocale::Spanish, QLocale::Venezuela);
    return locale;
}
const QString kDesktopShortDate = QStringLiteral("dd/MM/yyyy");
const QString kDesktopShortTime = QStringLiteral("HH:mm");
const QString kDesktopLongTime = QStringLiteral("HH:mm:ss");

// ---------------------------------------------------------------- parsing

// The picture without its '@', lower case.
QString Body(const QString& picture) {
    QString body = picture.trimmed().toLower();
    if (body.startsWith(QLatin1Char('@'))) body.remove(0, 1);
    return body;
}

// Pictures are read at every start by the hundred: a plain scan, with no
// pattern to compile. Digits are ASCII ones.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The run of digits at `at` (empty when none), and `at` moved past it.
QStringView Digits(QStringView text, qsizetype& at) {
    const qsizetype start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return text.sliced(start, at - start);
}

bool AllDigits(QStringView text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsDigit); }

// Numbers: [-][_]width[(`|.`|.)places][b].
Spec ParseNumber(const QString& rest) {
    const QStringView text(rest);
    qsizetype at = 0;
    const bool leadingMinus = at < text.size() && text[at] == QLatin1Char('-');
    if (leadingMinus) ++at;
    const bool ungrouped = at < text.size() && text[at] == QLatin1Char('_');
    if (ungrouped) ++at;
    const QStringView widthDigits = Digits(text, at);
    if (widthDigits.isEmpty()) return {};
    bool decimalComma = false;
    QStringView placesDigits;
    if (at < text.size() && (text[at] == QLatin1Char('.') || text[at] == QLatin1Char('`'))) {
        if (text[at] == QLatin1Char('.')) ++at;
        decimalComma = at < text.size() && text[at] == QLatin1Char('`');
        if (decimalComma) ++at;
        placesDigits = Digits(text, at);
        if (placesDigits.isEmpty()) return {};
    }
    const bool blankWhenZero = at < text.size() && text[at] == QLatin1Char('b');
    if (blankWhenZero) ++at;
    if (at != text.size()) return {};
    Spec spec;
    spec.kind = Kind::Number;
    spec.leadingMinus = leadingMinus;
    spec.zeroFilled = widthDigits.size() > 1 && widthDigits.startsWith(QLatin1Char('0'));
    // One fill mark at a time: blanks or zeros.
    if (ungrouped && spec.zeroFilled) return {};
    spec.ungrouped = ungrouped;
    spec.width = widthDigits.toInt();
    spec.decimalComma = decimalComma;
    spec.places = placesDigits.toInt();
    spec.blankWhenZero = blankWhenZero;
    const bool sane = spec.width > 0 && spec.places <= Decimal::MaxPlaces && spec.places < spec.width;
    return sane ? spec : Spec{};
}

// Dates and times: [0]style[b], the style of one or two digits.
Spec ParseStyled(Kind kind, const QString& rest, int lastStyle) {
    QStringView digits(rest);
    const bool blankWhenZero = digits.endsWith(QLatin1Char('b'));
    if (blankWhenZero) digits.chop(1);
    if (!AllDigits(digits) || digits.size() > 3) return {};
    // A leading zero is the fill mark only while a style digit follows it;
    // three digits need it.
    const bool zeroFilled = digits.size() > 1 && digits.startsWith(QLatin1Char('0'));
    if (digits.size() == 3 && !zeroFilled) return {};
    Spec spec;
    spec.kind = kind;
    spec.zeroFilled = zeroFilled;
    spec.style = digits.sliced(zeroFilled ? 1 : 0).toInt();
    spec.blankWhenZero = blankWhenZero;
    return spec.style >= 1 && spec.style <= lastStyle ? spec : Spec{};
}

Spec ParseText(const QString& rest) {
    if (!AllDigits(rest)) return {};
    Spec spec;
    spec.kind = Kind::Text;
    spec.width = rest.toInt();
    return spec.width > 0 ? spec : Spec{};
}

// ---------------------------------------------------------------- numbers

constexpr int kMostDigits = 160;
constexpr int kMostSpelled = 2 * kMostDigits;   // digits, group marks, mark and sign

// A magnitude as the picture spells it, before it is fitted to the width:
// written backwards so that it ends just before `end`; answers how many
// characters it took. Spelled from the right straight from its units: lists
// show numbers by the thousand and files by the million.
template <class Magnitude>
int SpellMagnitude(const Spec& spec, Magnitude magnitude, bool negative, char* end) {
    const char decimalMark = spec.decimalComma ? ',' : '.';
    const char groupMark = spec.decimalComma ? '.' : ',';
    const int fractionWidth = spec.places > 0 ? spec.places + 1 : 0;
    const int leastWholeDigits =
        spec.zeroFilled ? std::clamp(spec.width - fractionWidth - (negative ? 1 : 0), 1, kMostDigits) : 1;
    char* at = end;
    const auto nextDigit = [&magnitude] {
        const int digit = int(magnitude % 10);
        magnitude /= 10;
        return char('0' + digit);
    };
    for (int i = 0; i < spec.places; ++i) *--at = nextDigit();
    if (spec.places > 0) *--at = decimalMark;
    int wholeDigits = 0;
    do {
        if (!spec.zeroFilled && !spec.ungrouped && wholeDigits > 0 && wholeDigits % 3 == 0) *--at = groupMark;
        *--at = nextDigit();
        ++wholeDigits;
    } while (magnitude != 0 || wholeDigits < leastWholeDigits);
    if (negative) *--at = '-';
    return int(end - at);
}

// The number of `units` of the picture's places as the picture spells it.
int SpellUnits(const Spec& spec, Decimal::Units units, char* end) {
    const bool negative = units < 0;
    const auto magnitude = static_cast<unsigned __int128>(negative ? -units : units);
    // Dividing 128 bits is slow, and amounts fit in 64.
    if (magnitude <= std::numeric_limits<std::uint64_t>::max())
        return SpellMagnitude(spec, std::uint64_t(magnitude), negative, end);
    return SpellMagnitude(spec, magnitude, negative, end);
}

int SpellNumber(const Spec& spec, const Decimal& value, char* end) { return SpellUnits(spec, value.UnitsAt(spec.places), end); }

}  // namespace

QString FormatNumber(const Spec& spec, const Decimal& value) {
    if (spec.kind != Kind::Number) return value.ToString();
    QByteArray text(std::max(spec.width, 0), ' ');
    FormatNumber(spec, value, text.data());
    return QString::fromLatin1(text);
}

bool FormatNumber(const Spec& spec, const Decimal& value, char* out) {
    const Decimal::Units units = value.UnitsAt(spec.places);
    const int width = std::max(spec.width, 0);
    if (spec.blankWhenZero && units == 0) {
        std::memset(out, ' ', size_t(width));
        return true;
    }
    std::array<char, kMostSpelled> text;
    const int size = SpellUnits(spec, units, text.data() + text.size());
    // A cut number would be a wrong number: show that it does not fit.
    if (size > width) {
        std::memset(out, '#', size_t(width));
        return false;
    }
    std::memset(out, ' ', size_t(width - size));
    std::memcpy(out + width - size, text.data() + text.size() - size, size_t(size));
    return true;
}

namespace {

// ---------------------------------------------------------------- dates

QString Padded(int number, bool zeroFilled) {
    return zeroFilled ? QString::number(number).rightJustified(2, QLatin1Char('0')) : QString::number(number);
}

QString FormatDate(const Spec& spec, Long date) {
    if (spec.kind != Kind::Date || date <= 0) return {};
    const CivilDate c = CivilOf(date);
    const QString dd = Padded(c.day, spec.zeroFilled);
    const QString mm = Padded(c.month, spec.zeroFilled);
    const QString yy = QString::number(c.year % 100).rightJustified(2, QLatin1Char('0'));
    const QString yyyy = QString::number(c.year).rightJustified(4, QLatin1Char('0'));
    const QString mmm = MonthAbbreviation(c.month);
    const QString slash = QStringLiteral("/");
    switch (spec.style) {
    case 1: return mm + slash + dd + slash + yy;
    case 2: return mm + slash + dd + slash + yyyy;
    case 3: return mmm + QLatin1Char(' ') + dd + QLatin1Char(',') + yyyy;
    case 4: return MonthName(c.month) + QLatin1Char(' ') + dd + QStringLiteral(", ") + yyyy;
    case 5: return dd + slash + mm + slash + yy;
    case 6: return dd + slash + mm + slash + yyyy;
    case 7: return dd + QLatin1Char(' ') + mmm + QLatin1Char(' ') + yy;
    case 8: return dd + QLatin1Char(' ') + mmm + QLatin1Char(' ') + yyyy;
    case 9: return yy + slash + mm + slash + dd;
    case 10: return yyyy + slash + mm + slash + dd;
    // Without separators the fields are told apart by position only.
    case 11: return yy + Padded(c.month, true) + Padded(c.day, true);
    case 12: return yyyy + Padded(c.month, true) + Padded(c.day, true);
    case 13: return mm + slash + yy;
    case 14: return mm + slash + yyyy;
    case 15: return yy + slash + mm;
    case 16: return yyyy + slash + mm;
    case 17: return ToQDate(date).toString(kDesktopShortDate);
    default: return DesktopLocale().toString(ToQDate(date), QLocale::LongFormat);
    }
}

enum class Field { Day, Month, Year };

// The order in which a date style writes its fields.
std::vector<Field> FieldsOf(int style) {
    switch (style) {
    case 1: case 2: case 3: case 4: return {Field::Month, Field::Day, Field::Year};
    case 9: case 10: case 11: case 12: return {Field::Year, Field::Month, Field::Day};
    case 13: case 14: return {Field::Month, Field::Year};
    case 15: case 16: return {Field::Year, Field::Month};
    default: return {Field::Day, Field::Month, Field::Year};
    }
}

// Two-digit years fall in 1951..2050.
int FullYear(const QString& digits) {
    const int year = digits.toInt();
    if (digits.size() > 2) return year;
    return year <= 50 ? 2000 + year : 1900 + year;
}

int MonthNamed(const QString& word) {
    for (int month = 1; month <= 12; ++month) {
        if (word.compare(MonthName(month), Qt::CaseInsensitive) == 0
            || word.compare(MonthAbbreviation(month), Qt::CaseInsensitive) == 0
            || word.compare(DesktopLocale().monthName(month), Qt::CaseInsensitive) == 0)
            return month;
    }
    return 0;
}

// Words of the long date that carry no field: the weekday and "de".
bool IsFillerWord(const QString& word) {
    if (word.compare(QStringLiteral("de"), Qt::CaseInsensitive) == 0) return true;
    for (int day = 1; day <= 7; ++day)
        if (word.compare(DesktopLocale().dayName(day), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A run of digits typed without separators, cut by the style's field order:
// day and month take slash digits, the year slash or four.
std::optional<QStringList> SplitDigits(const QString& digits, const std::vector<Field>& fields) {
    const int yearWidth = digits.size() - 2 * (static_cast<int>(fields.size()) - 1);
    if (yearWidth != 2 && yearWidth != 4) return std::nullopt;
    QStringList parts;
    int at = 0;
    for (Field f : fields) {
        const int width = f == Field::Year ? yearWidth : 2;
        parts << digits.mid(at, width);
        at += width;
    }
    return parts;
}

std::optional<Long> ReadDate(const Spec& spec, const QString& shown) {
    const QString text = shown.trimmed();
    if (text.isEmpty()) return Long(0);
    static const QRegularExpression token(QStringLiteral(R"(\d+|[^\W\d_]+)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression separators(QStringLiteral(R"(^[\s/\-.,]*$)"));
    const std::vector<Field> fields = FieldsOf(spec.style);
    QStringList numbers;
    int namedMonth = 0;
    int last = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!separators.match(text.mid(last, m.capturedStart() - last)).hasMatch()) return std::nullopt;
        last = m.capturedEnd();
        const QString word = m.captured();
        if (word[0].isDigit()) {
            numbers << word;
        } else if (const int month = MonthNamed(word); month != 0 && namedMonth == 0) {
            namedMonth = month;
        } else if (spec.style != kLastDateStyle || !IsFillerWord(word)) {
            return std::nullopt;
        }
    }
    if (!separators.match(text.mid(last)).hasMatch()) return std::nullopt;

    std::vector<Field> numericFields = fields;
    if (namedMonth != 0) std::erase(numericFields, Field::Month);
    if (numbers.size() == 1 && numericFields.size() > 1) {
        const auto split = SplitDigits(numbers[0], numericFields);
        if (!split) return std::nullopt;
        numbers = *split;
    }
    if (numbers.size() != static_cast<int>(numericFields.size())) return std::nullopt;

    int year = 0, month = namedMonth, day = 1;
    for (int i = 0; i < numbers.size(); ++i) {
        const QString& n = numbers[i];
        switch (numericFields[i]) {
        case Field::Year:
            if (n.size() == 3 || n.size() > 4) return std::nullopt;
            year = FullYear(n);
            break;
        case Field::Month:
            if (n.size() > 2) return std::nullopt;
            month = n.toInt();
            break;
        case Field::Day:
            if (n.size() > 2) return std::nullopt;
            day = n.toInt();
            break;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    const Long number = FromQDate(date);
    return number >= 1 ? std::optional<Long>(number) : std::nullopt;
}

// ---------------------------------------------------------------- times

QString FormatTime(const Spec& spec, Long time) {
    if (spec.kind != Kind::Time || time <= 0) return {};
    const QTime t = ToQTime(time);
    const QString mm = Padded(t.minute(), true);
    const QString ss = Padded(t.second(), true);
    const QString colon = QStringLiteral(":");
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const QString meridiem = t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    switch (spec.style) {
    case 1: return Padded(t.hour(), spec.zeroFilled) + colon + mm;
    case 2: return Padded(t.hour(), true) + mm;
    case 3: return Padded(hour12, spec.zeroFilled) + colon + mm + meridiem;
    case 4: return Padded(t.hour(), spec.zeroFilled) + colon + mm + colon + ss;
    case 5: return Padded(t.hour(), true) + mm + ss;
    case 6: return Padded(hour12, spec.zeroFilled) + colon + mm + colon + ss + meridiem;
    case 7: return t.toString(kDesktopShortTime);
    default: return t.toString(kDesktopLongTime);
    }
}

std::optional<Long> ReadTime(const QString& shown) {
    QString text = shown.trimmed().toUpper();
    if (text.isEmpty()) return Long(0);
    static const QRegularExpression meridiem(QStringLiteral(R"(\s*([AP])\.?\s*M?\.?$)"));
    const QRegularExpressionMatch m = meridiem.match(text);
    const QChar half = m.hasMatch() ? m.captured(1)[0] : QChar();
    if (m.hasMatch()) text.truncate(m.capturedStart());
    static const QRegularExpression shape(QStringLiteral(R"(^(\d{1,6})$|^(\d{1,2})[:.\s](\d{1,2})(?:[:.\s](\d{1,2}))?$)"));
    const QRegularExpressionMatch parts = shape.match(text.trimmed());
    if (!parts.hasMatch()) return std::nullopt;

    int hours = 0, minutes = 0, seconds = 0;
    if (const QString run = parts.captured(1); !run.isEmpty()) {
        // Typed without separators: the last pairs of digits are minutes, then seconds.
        const int n = run.size();
        const QString padded = n % 2 ? QLatin1Char('0') + run : run;
        hours = padded.left(2).toInt();
        if (n > 2) minutes = padded.mid(2, 2).toInt();
        if (n > 4) seconds = padded.mid(4, 2).toInt();
    } else {
        hours = parts.captured(2).toInt();
        minutes = parts.captured(3).toInt();
        seconds = parts.captured(4).toInt();
    }
    if (!half.isNull()) {
        if (hours < 1 || hours > 12) return std::nullopt;
        hours = hours % 12 + (half == QLatin1Char('P') ? 12 : 0);
    }
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return TimeOf(hours, minutes, seconds);
}

// Marks between thousands, typed: each group after a mark holds exactly three
// digits, the first one to three. A person who types "36,55" where commas
// group thousands means 36.55, not 3655; such a text is refused so that they
// see it, rather than kept a hundred times too big.
bool GroupedAsShown(QStringView whole, QChar mark) {
    if (whole.startsWith(QLatin1Char('-')) || whole.startsWith(QLatin1Char('+'))) whole = whole.sliced(1);
    const QList<QStringView> groups = whole.split(mark);
    if (groups.size() == 1) return true;
    if (groups.front().isEmpty() || groups.front().size() > 3) return false;
    return std::all_of(groups.begin() + 1, groups.end(), [](QStringView group) { return group.size() == 3; });
}

// A typed number in the form Decimal reads (a decimal point, no marks between
// thousands); nullopt when a mark between thousands stands where the picture
// never shows one.
std::optional<QString> Unmarked(const Spec& spec, QString text) {
    const QChar point = spec.decimalComma ? QLatin1Char(',') : QLatin1Char('.');
    const QChar thousands = spec.decimalComma ? QLatin1Char('.') : QLatin1Char(',');
    const qsizetype pointAt = text.indexOf(point);
    const QStringView whole = QStringView(text).first(pointAt < 0 ? text.size() : pointAt);
    const QStringView decimals = QStringView(text).sliced(whole.size());
    if (decimals.contains(thousands) || !GroupedAsShown(whole, thousands)) return std::nullopt;
    text.remove(thousands);
    text.replace(point, QLatin1Char('.'));
    return text;
}

int MaxLength(const std::vector<QString>& texts) {
    int width = 0;
    for (const QString& t : texts) width = std::max(width, static_cast<int>(t.size()));
    return width;
}

// The widest text a date style can show: every month, with the longest
// day numbers and every weekday (the long date names it).
int DateWidth(const Spec& spec) {
    std::vector<QString> samples;
    for (int month = 1; month <= 12; ++month)
        for (int day = 22; day <= 28; ++day) samples.push_back(FormatDate(spec, DateOf(2028, month, day)));
    return MaxLength(samples);
}

int TimeWidth(const Spec& spec) {
    return MaxLength({FormatTime(spec, TimeOf(23, 59, 59)), FormatTime(spec, TimeOf(11, 59, 59))});
}

}  // namespace

// ---------------------------------------------------------------- public

Spec Parse(const QString& picture) {
    const QString body = Body(picture);
    if (body.isEmpty()) return {};
    const QString rest = body.mid(1);
    switch (body[0].unicode()) {
    case 'n': return ParseNumber(rest);
    case 'd': return ParseStyled(Kind::Date, rest, kLastDateStyle);
    case 't': return ParseStyled(Kind::Time, rest, kLastTimeStyle);
    case 's': return ParseText(rest);
    default: return {};
    }
}

Kind KindOf(const QString& picture) { return Parse(picture).kind; }
bool IsNumberPicture(const QString& picture) { return KindOf(picture) == Kind::Number; }
bool IsDatePicture(const QString& picture) { return KindOf(picture) == Kind::Date; }
bool IsTimePicture(const QString& picture) { return KindOf(picture) == Kind::Time; }
bool IsTextPicture(const QString& picture) { return KindOf(picture) == Kind::Text; }

int PictureWidth(const QString& picture) {
    const Spec spec = Parse(picture);
    switch (spec.kind) {
    case Kind::Date: return DateWidth(spec);
    case Kind::Time: return TimeWidth(spec);
    default: return spec.width;
    }
}

QString FormatNumber(const QString& picture, const Decimal& value) {
    return FormatNumber(Parse(picture), value);
}

QString FormatDate(const QString& picture, Long date) { return FormatDate(Parse(picture), date); }

QString FormatTime(const QString& picture, Long time) { return FormatTime(Parse(picture), time); }

QString FormatText(const QString& picture, const QString& text) {
    const Spec spec = Parse(picture);
    if (spec.kind != Kind::Text) return text;
    return text.left(spec.width).leftJustified(spec.width, QLatin1Char(' '));
}

std::optional<Decimal> ReadNumber(const QString& picture, const QString& shown) {
    const Spec spec = Parse(picture);
    if (spec.kind != Kind::Number) return std::nullopt;
    const std::optional<QString> plain = Unmarked(spec, shown.trimmed());
    if (!plain) return std::nullopt;
    const std::optional<Decimal> value = Decimal::Parse(*plain);
    if (!value) return std::nullopt;
    const Decimal rounded = value->Rounded(spec.places);
    // What the picture cannot show is refused rather than kept unseen.
    std::array<char, kMostSpelled> spelled;
    if (SpellNumber(spec, rounded, spelled.data() + spelled.size()) > spec.width) return std::nullopt;
    return rounded;
}

std::optional<Long> ReadDate(const QString& picture, const QString& shown) {
    const Spec spec = Parse(picture);
    if (spec.kind != Kind::Date) return std::nullopt;
    return ReadDate(spec, shown);
}

std::optional<Long> ReadTime(const QString& picture, const QString& shown) {
    if (!IsTimePicture(picture)) return std::nullopt;
    return ReadTime(shown);
}

QString ReadText(const QString& picture, const QString& shown) {
    const Spec spec = Parse(picture);
    return spec.kind == Kind::Text ? shown.left(spec.width) : shown;
}

}  // namespace Picture
