#pragma once
// Display pictures: how a value is shown in an entry, a list column or a
// report, and how the text shown (or typed) is read back. A picture is written
// the way the suite writes it, with or without the leading '@', in any case:
//   numbers  @N[-][0]width[.places][B]   "@n-12.2", "@n12.2b", "n18.2", "@n06"
//   dates    @D[0]style[B]               "@d6", "@D06b", "d06b", "@D17", "D8"
//   times    @T[0]style[B]               "@T7", "T3"
//   text     @S<width>                   "@s40"
// Shown texts are right-aligned to the picture's width for numbers and left
// as they are for the others (a date or time shows without padding). A
// number too wide for its picture shows '#' marks over the whole width.
// Date 0 and time 0 ("no date", "no time") always show blank: there is
// nothing sensible to spell for them, with or without the B suffix.
#include "common/date/Date.h"
#include "common/decimal/Decimal.h"

#include <QString>
#include <optional>

namespace Picture {

enum class Kind { Invalid, Number, Date, Time, Text };

// The parsed form of a picture text. Parse it once where a control keeps it.
struct Spec {
    Kind kind = Kind::Invalid;
    int width = 0;          // numbers, text: characters; dates, times: the widest text shown
    int places = 0;         // numbers: decimals shown
    int style = 0;          // dates: 1..18, times: 1..8
    bool leadingMinus = false;  // numbers: '-' in the picture
    bool zeroFilled = false;    // numbers: leading zeros, no thousands separators; dates: zero-padded day/month
    bool blankWhenZero = false; // 'B' suffix
};

Spec Parse(const QString& picture);

Kind KindOf(const QString& picture);
bool IsNumberPicture(const QString& picture);
bool IsDatePicture(const QString& picture);
bool IsTimePicture(const QString& picture);
bool IsTextPicture(const QString& picture);
// Characters the picture shows at most (what a control or column must fit).
int PictureWidth(const QString& picture);

// Showing values.
QString FormatNumber(const QString& picture, const Decimal& value);
QString FormatDate(const QString& picture, Long date);
QString FormatTime(const QString& picture, Long time);
QString FormatText(const QString& picture, const QString& text);
// Whatever the picture's kind: the text is read as a number, date day number
// or time number for those pictures. Handy for generic controls.
QString Format(const QString& picture, const QString& value);

// Reading back what was shown or typed. Blank reads as 0 (no date, no time,
// zero). nullopt when the text is not a valid value for the picture.
std::optional<Decimal> ReadNumber(const QString& picture, const QString& shown);
std::optional<Long> ReadDate(const QString& picture, const QString& shown);
std::optional<Long> ReadTime(const QString& picture, const QString& shown);
// Text pictures cut to their width.
QString ReadText(const QString& picture, const QString& shown);

}  // namespace Picture

// The free-function names other units already code against.
using Picture::FormatDate;
using Picture::FormatNumber;
using Picture::FormatText;
using Picture::FormatTime;
using Picture::IsDatePicture;
using Picture::IsNumberPicture;
using Picture::IsTextPicture;
using Picture::IsTimePicture;
using Picture::PictureWidth;
using Picture::ReadDate;
using Picture::ReadNumber;
using Picture::ReadTime;
