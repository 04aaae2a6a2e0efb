#include "platform/MSEXCELCLASS.h"

#include "common/decimal/Decimal.h"
#include "common/ui/Message.h"
#include "platform/SpreadsheetOpener.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QStringEncoder>
#include <charconv>
#include <iterator>
#include <string_view>

namespace {

constexpr long kMaxRows = 1048576;
constexpr long kMaxColumns = 16384;

// The number a decimal becomes in a cell: the double nearest its exact
// value, as reading its text gives. Units a double holds exactly, divided
// by a power of ten it holds exactly, give that double in one correctly
// rounded division, without composing and parsing the text of every
// amount of a book; other values go through their text.
double CellNumber(const Decimal& value) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    constexpr Decimal::Units kExactInDouble = Decimal::Units(1) << 53;
    const Decimal::Units units = value.RawUnits();
    const int places = value.Places();
    if (units > -kExactInDouble && units < kExactInDouble && places >= 0 && places < int(std::size(kPowersOfTen)))
        return double(units) / kPowersOfTen[places];
    return value.ToString().toDouble();
}

// A cell's text is read as a date or a number the way a pattern with \s
// and \d reads it: ASCII blanks around it, ASCII digits in it. It is read
// by hand, since a book reads one in every row.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// How many digits `text` starts with.
std::size_t LeadingDigits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    return n;
}

// Days since 30 December 1899, the spreadsheet's count; nullopt when the
// text is no date: year first ("2024/01/31", "2024-01-31") or day first as
// written in Spanish ("31/01/2024").
std::optional<double> SpreadsheetDate(std::string_view text) {
    text = WithoutBlanks(text);
    int parts[3] = {};
    std::size_t digits[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (text.empty() || (text.front() != '/' && text.front() != '-')) return std::nullopt;
            text.remove_prefix(1);
        }
        digits[i] = LeadingDigits(text);
        if (digits[i] == 0 || digits[i] > 4) return std::nullopt;
        for (std::size_t d = 0; d < digits[i]; ++d) parts[i] = parts[i] * 10 + (text[d] - '0');
        text.remove_prefix(digits[i]);
    }
    if (!text.empty() || digits[1] > 2) return std::nullopt;
    QDate date;
    if (digits[0] == 4 && digits[2] <= 2) date = QDate(parts[0], parts[1], parts[2]);
    else if (digits[0] <= 2 && digits[2] == 4) date = QDate(parts[2], parts[1], parts[0]);
    if (!date.isValid() || date < QDate(1900, 3, 1)) return std::nullopt;
    return double(QDate(1899, 12, 30).daysTo(date));
}

// A plain decimal: a sign, digits, and a point followed by digits.
std::optional<double> SpreadsheetNumber(std::string_view text) {
    text = WithoutBlanks(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const std::size_t whole = LeadingDigits(text);
    const std::string_view fraction = text.substr(whole);
    const bool plain = fraction.empty() || (fraction.front() == '.' && fraction.size() > 1 &&
                                            LeadingDigits(fraction.substr(1)) == fraction.size() - 1);
    if (whole == 0 || !plain) return std::nullopt;
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return negative ? -value : value;
}

using TextReader = std::optional<double> (*)(std::string_view text);

// How a text given `format` is read: as a date (day, month or year letters
// and no digit placeholder), as a number (a "0" or "#" outside quotes), or
// not at all.
TextReader ReaderOf(const QString& format) {
    bool dateLetters = false;
    bool inQuotes = false;
    for (const QChar c : format) {
        if (c == u'"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == u'0' || c == u'#') return SpreadsheetNumber;
        const QChar lower = c.toLower();
        if (lower == u'd' || lower == u'm' || lower == u'y') dateLetters = true;
    }
    return dateLetters ? SpreadsheetDate : nullptr;
}

// "D8:D9" or "B3", without blanks around; nullopt when it is no range.
std::optional<SheetRange> ParseRange(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([A-Za-z]{1,3})(\\d{1,7})(?::([A-Za-z]{1,3})(\\d{1,7}))?\\s*$"));
    const auto m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const auto column = [](const QString& letters) {
        long n = 0;
        for (const QChar c : letters) n = n * 26 + (c.toUpper().unicode() - u'A' + 1);
        return int(n);
    };
    SheetRange range{m.captured(2).toInt(), column(m.captured(1)), m.captured(2).toInt(), column(m.captured(1))};
    if (m.hasCaptured(3)) {
        range.lastRow = m.captured(4).toInt();
        range.lastColumn = column(m.captured(3));
    }
    if (range.lastRow < range.firstRow) std::swap(range.firstRow, range.lastRow);
    if (range.lastColumn < range.firstColumn) std::swap(range.firstColumn, range.lastColumn);
    return range;
}

QString FileNameOf(const QString& title, const QString& period, int attempt) {
    QString name = period.isEmpty() ? title : title + u' ' + period;
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    name.replace(unsafe, QStringLiteral("-"));
    // A leading dot would hide the file from the user.
    while (name.startsWith(u'.') || name.startsWith(u' ')) name.remove(0, 1);
    name = name.trimmed();
    if (name.isEmpty()) name = QStringLiteral("Libro");
    if (attempt > 1) name += QStringLiteral(" (%1)").arg(attempt);
    return name + QStringLiteral(".xlsx");
}

// `value` in UTF-8 into `text`, in the room `text` already has when it is
// enough: a row's cells are used again for the rows after it.
void PutUtf8(std::string& text, QStringView value) {
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    text.resize(std::size_t(toUtf8.requiredSpace(value.size())));
    text.resize(std::size_t(toUtf8.appendToBuffer(text.data(), value) - text.data()));
}

// A row sent to the sink, emptied for the next row with its cells' room kept.
void Empty(std::vector<SheetCell>& cells) {
    for (SheetCell& cell : cells) {
        cell.kind = SheetCell::Kind::None;
        cell.style = 0;
        cell.number = 0;
        cell.text.clear();
    }
}

bool Same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

QString ColumnLetters(long column) {
    QString letters;
    for (long n = column; n > 0; n = (n - 1) / 26) letters.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
    return letters;
}

MSEXCELCLASS::MSEXCELCLASS() {
    styles_.emplace_back();
    styleNumbers_.emplace(styles_.front(), 0);
}

MSEXCELCLASS::~MSEXCELCLASS() = default;

void MSEXCELCLASS::StartOnControl(Byte openWhenSaved, Byte tellFailures, Byte rowsAsTheyClose) {
    Discard();
    openWhenSaved_ = openWhenSaved != 0;
    tellFailures_ = tellFailures != 0;
    rowsAsTheyClose_ = rowsAsTheyClose != 0;
}

void MSEXCELCLASS::Discard() {
    sink_.reset();
    open_.clear();
    lastRow_ = 0;
    lastCells_ = nullptr;
    firstOpenRow_ = 1;
    currentRow_ = currentColumn_ = 0;
    hasSelection_ = false;
    sentStyles_.clear();
    fault_.clear();
}

void MSEXCELCLASS::NewWorkbook() {
    Discard();
    sink_ = SheetSink::Make();
}

void MSEXCELCLASS::SetFault(const QString& reason) {
    if (fault_.isEmpty()) fault_ = reason;
}

bool MSEXCELCLASS::Valid(long row, long column) {
    if (row >= 1 && row <= kMaxRows && column >= 1 && column <= kMaxColumns) return true;
    SetFault(QStringLiteral("La celda de la fila %1, columna %2 está fuera de la hoja.").arg(row).arg(column));
    return false;
}

void MSEXCELCLASS::Reach(long row) {
    if (rowsAsTheyClose_ && row > firstOpenRow_) CloseRowsAbove(row);
}

void MSEXCELCLASS::CloseRowsAbove(long row) {
    while (!open_.empty() && open_.begin()->first < row) {
        OpenRows::node_type closed = open_.extract(open_.begin());
        SendRow(int(closed.key()), closed.mapped());
        if (lastCells_ == &closed.mapped()) {
            lastCells_ = nullptr;
            lastRow_ = 0;
        }
        Empty(closed.mapped());
        spare_ = std::move(closed);
    }
    firstOpenRow_ = std::max(firstOpenRow_, row);
}

MSEXCELCLASS::Row& MSEXCELCLASS::OpenRow(long row) {
    if (const auto open = open_.find(row); open != open_.end()) return open->second;
    if (spare_.empty()) return open_[row];
    spare_.key() = row;
    return open_.insert(std::move(spare_)).position->second;
}

void MSEXCELCLASS::SendRow(int row, const Row& cells) {
    for (const SheetCell& cell : cells) {
        const auto style = std::size_t(cell.style);
        if (style == 0) continue;
        if (sentStyles_.size() <= style) sentStyles_.resize(styles_.size(), false);
        if (!sentStyles_[style]) {
            sink_->DefineStyle(int(style), styles_[style]);
            sentStyles_[style] = true;
        }
    }
    sink_->WriteRow(row, cells);
}

SheetCell* MSEXCELCLASS::CellAt(long row, long column) {
    if (!Ready() || !Valid(row, column)) return nullptr;
    if (row < firstOpenRow_) {
        SetFault(QStringLiteral("La fila %1 ya estaba escrita cuando se quiso cambiar.").arg(row));
        return nullptr;
    }
    if (row != lastRow_ || !lastCells_) {
        lastCells_ = &OpenRow(row);
        lastRow_ = row;
    }
    Row& cells = *lastCells_;
    if (cells.size() < std::size_t(column)) cells.resize(std::size_t(column));
    return &cells[std::size_t(column - 1)];
}

int MSEXCELCLASS::Intern(const SheetStyle& style) {
    const auto [at, added] = styleNumbers_.try_emplace(style, int(styles_.size()));
    if (added) styles_.push_back(style);
    return at->second;
}

void MSEXCELCLASS::Restyle(SheetCell& cell, const std::function<void(SheetStyle&)>& change) {
    SheetStyle style = styles_[std::size_t(cell.style)];
    change(style);
    cell.style = Intern(style);
    if (cell.kind == SheetCell::Kind::None) cell.kind = SheetCell::Kind::Blank;
}

void MSEXCELCLASS::RestyleCurrent(const std::function<void(SheetStyle&)>& change) {
    if (currentRow_ < 1) return;
    Reach(currentRow_);
    if (SheetCell* cell = CellAt(currentRow_, currentColumn_)) Restyle(*cell, change);
}

void MSEXCELCLASS::RestyleSelection(const std::function<void(SheetStyle&)>& change) {
    if (!hasSelection_) return;
    Reach(selection_.firstRow);
    for (long row = selection_.firstRow; row <= selection_.lastRow; ++row)
        for (long column = selection_.firstColumn; column <= selection_.lastColumn; ++column)
            if (SheetCell* cell = CellAt(row, column)) Restyle(*cell, change);
}

SheetCell* MSEXCELCLASS::CellToWrite(long row, long column) {
    if (!Ready() || !Valid(row, column)) return nullptr;
    Reach(row);
    SheetCell* cell = CellAt(row, column);
    if (!cell) return nullptr;
    currentRow_ = row;
    currentColumn_ = column;
    return cell;
}

void MSEXCELCLASS::WriteCell(long row, long column, const QString& value) {
    SheetCell* cell = CellToWrite(row, column);
    if (!cell) return;
    // An empty text clears the cell but keeps its format, as the
    // application does.
    cell->kind = value.isEmpty() ? SheetCell::Kind::Blank : SheetCell::Kind::Text;
    PutUtf8(cell->text, value);
}

void MSEXCELCLASS::WriteCell(long row, long column, double value) {
    SheetCell* cell = CellToWrite(row, column);
    if (!cell) return;
    cell->kind = SheetCell::Kind::Number;
    cell->number = value;
    cell->text.clear();
}

void MSEXCELCLASS::WriteCell(long row, long column, const Decimal& value) {
    WriteCell(row, column, CellNumber(value));
}

void MSEXCELCLASS::SelectCell(long row, long column) {
    if (!Ready() || !Valid(row, column)) return;
    Reach(row);
    currentRow_ = row;
    currentColumn_ = column;
    selection_ = {int(row), int(column), int(row), int(column)};
    hasSelection_ = true;
}

void MSEXCELCLASS::SelectRange(const QString& range) {
    if (!Ready()) return;
    const std::optional<SheetRange> parsed = ParseRange(range);
    if (!parsed) {
        SetFault(QStringLiteral("El rango \"%1\" no es válido.").arg(range.trimmed()));
        return;
    }
    if (!Valid(parsed->firstRow, parsed->firstColumn) || !Valid(parsed->lastRow, parsed->lastColumn)) return;
    Reach(parsed->firstRow);
    selection_ = *parsed;
    hasSelection_ = true;
    currentRow_ = parsed->firstRow;
    currentColumn_ = parsed->firstColumn;
}

void MSEXCELCLASS::WriteSelected(const QString& value) {
    if (hasSelection_) WriteCell(selection_.firstRow, selection_.firstColumn, value);
}

void MSEXCELCLASS::SetBold(Byte on) {
    RestyleCurrent([on](SheetStyle& s) { s.bold = on != 0; });
}

void MSEXCELCLASS::SetFontSize(Short size) {
    RestyleCurrent([size](SheetStyle& s) { s.fontSize = size; });
}

void MSEXCELCLASS::SetNumberFormat(const QString& format) {
    if (currentRow_ < 1) return;
    Reach(currentRow_);
    SheetCell* cell = CellAt(currentRow_, currentColumn_);
    if (!cell) return;
    const FormattedStyle& formatted = Formatted(cell->style, format);
    ConvertForFormat(*cell, formatted.read);
    cell->style = formatted.to;
    if (cell->kind == SheetCell::Kind::None) cell->kind = SheetCell::Kind::Blank;
}

const MSEXCELCLASS::FormattedStyle& MSEXCELCLASS::Formatted(int style, const QString& format) {
    for (const FormattedStyle& known : formattedStyles_)
        if (known.from == style && known.format == format) return known;
    SheetStyle formatted = styles_[std::size_t(style)];
    formatted.numberFormat = format.toStdString();
    formattedStyles_.push_back({style, format, ReaderOf(format), Intern(formatted)});
    return formattedStyles_.back();
}

void MSEXCELCLASS::ConvertForFormat(SheetCell& cell, TextReader read) {
    if (cell.kind != SheetCell::Kind::Text || !read) return;
    const std::optional<double> value = read(cell.text);
    if (!value) return;
    cell.kind = SheetCell::Kind::Number;
    cell.number = *value;
    cell.text.clear();
}

void MSEXCELCLASS::SetColumnWidth(long width) {
    if (Ready() && currentColumn_ >= 1) sink_->SetColumnWidth(int(currentColumn_), double(width));
}

void MSEXCELCLASS::SetPropertyPath(long value, const QString& path) {
    const int code = int(value);
    if (Same(path, "Selection.Interior.ColorIndex"))
        RestyleSelection([code](SheetStyle& s) { s.colorIndex = code; });
    else if (Same(path, "Selection.Interior.Pattern"))
        RestyleSelection([code](SheetStyle& s) { s.pattern = code; });
    else if (Same(path, "Selection.HorizontalAlignment"))
        RestyleSelection([code](SheetStyle& s) { s.horizontal = code; });
    else if (Same(path, "Selection.VerticalAlignment"))
        RestyleSelection([code](SheetStyle& s) { s.vertical = code; });
}

void MSEXCELCLASS::SetSelectionSwitch(Byte on) {
    RestyleSelection([on](SheetStyle& s) { s.wrap = on != 0; });
}

void MSEXCELCLASS::MergeSelection() {
    if (!Ready() || !hasSelection_) return;
    if (selection_.firstRow == selection_.lastRow && selection_.firstColumn == selection_.lastColumn) return;
    Reach(selection_.firstRow);
    // The merged block shows its first cell; the others are emptied.
    for (long row = selection_.firstRow; row <= selection_.lastRow; ++row)
        for (long column = selection_.firstColumn; column <= selection_.lastColumn; ++column) {
            SheetCell* cell = CellAt(row, column);
            if (!cell) return;
            if (row == selection_.firstRow && column == selection_.firstColumn) continue;
            cell->kind = SheetCell::Kind::Blank;
            cell->text.clear();
        }
    sink_->Merge(selection_);
}

void MSEXCELCLASS::Tell(const QString& text, const QString& caption, bool error) const {
    if (tellFailures_) Message(text, caption, error ? Icon::Stop : Icon::Exclamation);
}

QString MSEXCELCLASS::Finish(const QString& title, const QString& period) {
    if (!Ready()) return {};
    CloseRowsAbove(kMaxRows + 1);
    const QString folder = SpreadsheetOpener::Current().Folder();
    const QString firstName = FileNameOf(title, period, 1);
    if (!fault_.isEmpty()) {
        Tell(QStringLiteral("El libro ") + firstName + QStringLiteral(" no se pudo completar y no se guardó.|") + fault_,
             QStringLiteral("Mensaje de Error"), true);
        Discard();
        return {};
    }
    QString reason;
    QString saved;
    if (!QDir().mkpath(folder)) {
        reason = QStringLiteral("No se pudo crear la carpeta.");
    } else {
        for (int attempt = 1; attempt <= 999 && saved.isEmpty() && reason.isEmpty(); ++attempt) {
            const QString path = QDir(folder).filePath(FileNameOf(title, period, attempt));
            switch (sink_->Save(path, &reason)) {
            case SheetSink::SaveResult::Saved: saved = path; break;
            case SheetSink::SaveResult::Exists: break;
            case SheetSink::SaveResult::Failed:
                if (reason.isEmpty()) reason = QStringLiteral("Error desconocido.");
                break;
            }
        }
        if (saved.isEmpty() && reason.isEmpty()) reason = QStringLiteral("Ya existen demasiados libros con ese nombre.");
    }
    Discard();
    if (saved.isEmpty()) {
        Tell(QStringLiteral("No se pudo guardar el libro ") + firstName + QStringLiteral(" en la carpeta ") +
                 QDir::toNativeSeparators(folder) + QStringLiteral(".|") + reason,
             QStringLiteral("Mensaje de Error"), true);
        return {};
    }
    QString openError;
    if (openWhenSaved_ && !SpreadsheetOpener::Current().Open(saved, &openError))
        Tell(QStringLiteral("El libro quedó guardado en ") + QDir::toNativeSeparators(saved) +
                 QStringLiteral(", pero no se pudo abrir.|") + openError,
             QStringLiteral("Mensaje de Advertencia"), false);
    return saved;
}
