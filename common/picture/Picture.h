#pragma once
// Display pictures: how a value is shown in an entry, a list column or a
// report, and how the text shown (or typed) is read back. A picture is written
// the way the suite writes it, with or without the leading '@', in any case:
//   numbers  @N[-][0|_]width[.places][B] "@n-12.2", "@n12.2b", "n18.2", "@n06", "@n_9"
//            a grave accent before the places ("n12.`2" or "n12`2") swaps the
//            marks: decimal comma and '.' between thousands; an underscore
//            before the width fills with blanks and leaves the thousands
//            unmarked (a port, a document number)
//   dates    @D[0]style[B]               "@d6", "@D06b", "d06b", "@D17", "D8"
//   times    @T[0]style[B]               "@T7", "T3"
//   text     @S<width>                   "@s40"
// Numbers show exactly the picture's width, right-aligned; a number too wide
// for its picture shows '#' marks over the whole width, never a cut number.
// Text shows exactly its width, cut or padded with blanks. Dates and times
// show without padding. Day, month and hour show without a leading zero
// unless the picture has one ("@D06", "@T01"); fields written without
// separators (yymmdd, hhmm) are always two digits. Date 0 and time 0 ("no
// date", "no time") always show blank, with or without the B suffix: there is
// nothing sensible to spell for them. Two-digit years read as 1951..2050.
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
    bool leadingMinus = false;  // numbers: '-' in the picture: negatives expected (a negative shows its minus either way)
    bool zeroFilled = false;    // numbers: leading zeros, no thousands separators; dates: zero-padded day/month
    bool ungrouped = false;     // numbers: '_' in the picture: leading blanks, no thousands separators
    bool blankWhenZero = false; // 'B' suffix
    bool decimalComma = false;  // numbers: '`' in the picture: decimal comma, '.' between thousands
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
// The same with the picture parsed once, for values shown by the thousand.
QString FormatNumber(const Spec& spec, const Decimal& value);
// The same for a number picture straight into the picture's width of bytes
// at `out` (plain ASCII), for lines written by the million; false, with the
// '#' marks written, when the number does not fit.
bool FormatNumber(const Spec& spec, const Decimal& value, char* out);
QString FormatDate(const QString& picture, Long date);
QString FormatTime(const QString& picture, Long time);
QString FormatText(const QString& picture, const QString& text);

// Reading back what was shown or typed. Blank reads as 0 (no date, no time,
// zero). nullopt when the text is not a valid value for the picture; a mark
// between thousands counts only where the picture would show one ("36,55"
// is refused where ',' groups thousands, "3,655" reads as 3655).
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
