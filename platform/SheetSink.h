#pragma once
// Where the spreadsheet layer (MSEXCELCLASS) sends a finished sheet: rows in
// ascending order once nothing more can change in them, merged ranges as
// they are made, column widths, and finally the save. The real sink writes
// an .xlsx file with libxlsxwriter; tests install a recording sink.
//
// Cells carry a style number; a style is defined (DefineStyle) before the
// first row that uses it. Style 0 is the sheet's default and is never
// defined.
#include <QString>
#include <compare>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The spreadsheet application's codes, as callers pass them through
// SetPropertyPath.
namespace SheetCode {
enum : int {
    PatternSolid = 1,
    PatternNone = -4142,
    AlignGeneral = 1,
    AlignCenter = -4108,
    AlignLeft = -4131,
    AlignRight = -4152,
    AlignTop = -4160,
    AlignBottom = -4107,
};
}  // namespace SheetCode

struct SheetStyle {
    bool bold = false;
    int fontSize = 0;            // points; 0 keeps the sheet's default font
    std::string numberFormat;    // as the caller gave it; empty is General
    int colorIndex = 0;          // fill colour of the application's palette (1-56); 0 none
    int pattern = 0;             // fill pattern code; 0 not set (a colour alone fills solid)
    int horizontal = 0;          // alignment codes above; 0 not set
    int vertical = 0;
    bool wrap = false;           // the selection switch: text wraps inside the cell

    // The fill the sheet shows: the colour's RGB, or -1 for none.
    long FillRgb() const;
    auto operator<=>(const SheetStyle&) const = default;
};

// RGB (0xRRGGBB) of a colour of the application's default 56-colour palette;
// -1 outside 1-56.
long PaletteRgb(int colorIndex);

struct SheetCell {
    enum class Kind : unsigned char { None, Blank, Text, Number };
    Kind kind = Kind::None;      // None: never touched; Blank: touched, no value
    int style = 0;
    double number = 0;
    std::string text;            // UTF-8
};

struct SheetRange {
    int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;   // from 1
    auto operator<=>(const SheetRange&) const = default;
};

class SheetSink {
public:
    enum class SaveResult { Saved, Exists, Failed };

    virtual ~SheetSink() = default;
    virtual void DefineStyle(int style, const SheetStyle& definition) = 0;
    // Row `row` (from 1), its cells by column (index 0 is column 1); called
    // once per row, in ascending row order.
    virtual void WriteRow(int row, const std::vector<SheetCell>& cells) = 0;
    // Called when the range is merged, before any of its rows is written.
    virtual void Merge(const SheetRange& range) = 0;
    virtual void SetColumnWidth(int column, double width) = 0;
    // Saves the sheet as `path`, never over an existing file (Exists: try
    // another name; the sheet stays ready for it). Failed gives the reason
    // in Spanish.
    virtual SaveResult Save(const QString& path, QString* error) = 0;

    using Factory = std::function<std::unique_ptr<SheetSink>()>;
    // A new sink from the installed factory (the .xlsx writer by default).
    static std::unique_ptr<SheetSink> Make();
    // Replaces the factory (an empty one returns to the .xlsx writer).
    static void Install(Factory factory);
};
