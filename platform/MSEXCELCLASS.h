#pragma once
// The spreadsheet class the export windows write their books with. It keeps
// the operations callers know from spreadsheet automation (write a cell,
// select a cell or range, format the current cell or the selection, merge)
// and writes a real .xlsx file; there is no spreadsheet program to drive,
// so a book is saved in the user's documents folder when the export ends
// (Finish) and then opened with the desktop's program.
//
// Rows and columns count from 1. The current cell is the cell last written
// by WriteCell or selected by SelectCell / SelectRange (its first cell); the
// selection is what SelectCell or SelectRange chose last (WriteCell leaves
// it alone). Formats arrive after the value they format, so each cell stays
// open to change until the export moves on:
//
//   * Writing rows as they close (StartOnControl's third switch, what every
//     export uses): an operation on row R closes every row above R, which
//     then goes to the file and leaves memory. Rows must therefore be
//     written top to bottom; an operation on a closed row is a fault of the
//     export, and the book is then refused at Finish instead of being saved
//     without it. A two-row block (the heading formatter's) stays open until
//     a row below it is touched.
//   * Otherwise the whole sheet is held until Finish, and rows may be
//     revisited in any order (e.g. totals written above the rows they sum).
//
// Column widths and merged ranges are kept aside and may be set at any time.
//
// An export's life, as the book windows run it:
//
//   excel.StartOnControl(1, 1, 1);          // at each press of the button
//   excel.NewWorkbook();
//   excel.WriteCell(1, 1, name); excel.SetBold(1); excel.SetFontSize(12);
//   ...                                     // headings: SelectCell, WriteSelected,
//                                           // FormateaCeldaTitulo (front/specialops)
//   if (readFailed) excel.Discard();        // nothing saved, nothing opened
//   else excel.Finish(title, period);       // saved, opened, failures told
//
// Values: texts stay texts ("01" and "0000001234" keep their zeros). A text
// given a date or number format by SetNumberFormat becomes the date or
// number it spells ("2024/01/31", "31/01/2024", "1234"), so the format
// shows it; a text that spells none stays as written.
#include "common/date/Date.h"
#include "platform/SheetSink.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class Decimal;

// The letters of a column in A1 notation: 1 is "A", 26 "Z", 27 "AA".
QString ColumnLetters(long column);

class MSEXCELCLASS {
public:
    MSEXCELCLASS();
    ~MSEXCELCLASS();
    MSEXCELCLASS(const MSEXCELCLASS&) = delete;
    MSEXCELCLASS& operator=(const MSEXCELCLASS&) = delete;

    // Starts the object, dropping any book not finished. Switches:
    //   openWhenSaved    1: Finish opens the saved book with the desktop's program
    //   tellFailures     1: a failed save or open is shown to the user
    //   rowsAsTheyClose  1: rows go to the file once closed (see above);
    //                    0: the whole sheet is held until Finish
    void StartOnControl(Byte openWhenSaved, Byte tellFailures, Byte rowsAsTheyClose);
    // A new, empty book with one sheet (any book not finished is dropped).
    void NewWorkbook();

    void WriteCell(long row, long column, const QString& value);
    void WriteCell(long row, long column, double value);
    // An exact amount, written as the nearest floating-point number.
    void WriteCell(long row, long column, const Decimal& value);
    void SelectCell(long row, long column);
    // A range in A1 notation ("D8:D9", "B3"); blanks around it are ignored.
    // A range that cannot be read is a fault of the export.
    void SelectRange(const QString& range);
    void WriteSelected(const QString& value);

    // The current cell.
    void SetBold(Byte on);
    void SetFontSize(Short size);
    void SetNumberFormat(const QString& format);
    void SetColumnWidth(long width);

    // The selection. Property paths understood, without regard to case:
    // "Selection.Interior.ColorIndex" (palette colour 1-56; alone it fills
    // solid), "Selection.Interior.Pattern" (1 solid, -4142 none),
    // "Selection.HorizontalAlignment" and "Selection.VerticalAlignment"
    // (-4108 centre, -4131 left, -4152 right, -4160 top, -4107 bottom).
    // Other paths change nothing.
    void SetPropertyPath(long value, const QString& path);
    void MergeSelection();
    // The selection's text wraps inside its cells (1) or not (0).
    void SetSelectionSwitch(Byte on);

    // Saves the book in the opener's folder as "<title> <period>.xlsx" (or
    // "... (2).xlsx" and so on: never over an existing file) and opens it
    // when the first switch says so. Answers the saved path; empty when no
    // book was saved (nothing started, a fault of the export, a failed
    // save), which is told to the user when the second switch says so. A
    // book that was saved but could not be opened is told with where it is.
    QString Finish(const QString& title, const QString& period);
    // Drops the book being written: nothing is saved.
    void Discard();

    // Why the book being written cannot be saved (empty while it can).
    const QString& Fault() const { return fault_; }

private:
    using Row = std::vector<SheetCell>;
    using OpenRows = std::map<long, Row>;

    bool Ready() const { return sink_ != nullptr; }
    void SetFault(const QString& reason);
    bool Valid(long row, long column);
    // Closes the rows above `row` when rows go out as they close.
    void Reach(long row);
    SheetCell* CellAt(long row, long column);
    Row& OpenRow(long row);
    // The cell a write goes to, made the current cell; null when there is no
    // book or the cell cannot be written (the fault then says why).
    SheetCell* CellToWrite(long row, long column);
    void CloseRowsAbove(long row);
    void SendRow(int row, const Row& cells);
    int Intern(const SheetStyle& style);
    void Restyle(SheetCell& cell, const std::function<void(SheetStyle&)>& change);
    void RestyleCurrent(const std::function<void(SheetStyle&)>& change);
    void RestyleSelection(const std::function<void(SheetStyle&)>& change);
    // Reads a cell's text (UTF-8) as the number a format shows; nullopt
    // when the text spells none.
    using TextReader = std::optional<double> (*)(std::string_view text);
    struct FormattedStyle {
        int from;
        QString format;
        TextReader read;   // null: the format leaves texts as they are
        int to;
    };
    // The style `format` makes of `style`.
    const FormattedStyle& Formatted(int style, const QString& format);
    void ConvertForFormat(SheetCell& cell, TextReader read);
    void Tell(const QString& text, const QString& caption, bool error) const;

    std::unique_ptr<SheetSink> sink_;
    bool openWhenSaved_ = true;
    bool tellFailures_ = true;
    bool rowsAsTheyClose_ = true;

    OpenRows open_;
    // The row last closed, emptied, its cells and their room kept: the next
    // row opened takes it, so that rows written as they close allocate
    // nothing.
    OpenRows::node_type spare_;
    long firstOpenRow_ = 1;          // rows above it are in the sink
    long lastRow_ = 0;               // the row last reached, for quick access
    Row* lastCells_ = nullptr;
    long currentRow_ = 0, currentColumn_ = 0;
    SheetRange selection_;
    bool hasSelection_ = false;

    std::vector<SheetStyle> styles_;              // by number; 0 the default
    std::map<SheetStyle, int> styleNumbers_;
    // The style a number format makes of each style: a book gives a few
    // formats to many cells, so each pair is worked out once and found again
    // along this short list.
    std::vector<FormattedStyle> formattedStyles_;
    std::vector<bool> sentStyles_;                // defined in this book's sink
    QString fault_;
};
