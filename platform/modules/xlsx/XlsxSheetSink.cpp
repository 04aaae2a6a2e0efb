#include "platform/modules/xlsx/XlsxSheetSink.h"

#include "common/DurableFile.h"
#include "common/OwnTemporaries.h"

#include <QDir>
#include <QFile>
#include <xlsxwriter.h>

namespace {

// The application reads "yyy" as a four-digit year; other programs may not,
// so the file says "yyyy".
std::string PortableNumberFormat(const std::string& format) {
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        std::size_t run = 0;
        while (i + run < format.size() && (format[i + run] == 'y' || format[i + run] == 'Y')) ++run;
        if (run == 0) {
            out += format[i++];
            continue;
        }
        out.append(run == 3 ? 4 : run, format[i]);
        i += run;
    }
    return out;
}

std::uint8_t HorizontalAlign(int code) {
    switch (code) {
    case SheetCode::AlignCenter: return LXW_ALIGN_CENTER;
    case SheetCode::AlignLeft: return LXW_ALIGN_LEFT;
    case SheetCode::AlignRight: return LXW_ALIGN_RIGHT;
    default: return LXW_ALIGN_NONE;
    }
}

std::uint8_t VerticalAlign(int code) {
    switch (code) {
    case SheetCode::AlignCenter: return LXW_ALIGN_VERTICAL_CENTER;
    case SheetCode::AlignTop: return LXW_ALIGN_VERTICAL_TOP;
    case SheetCode::AlignBottom: return LXW_ALIGN_VERTICAL_BOTTOM;
    default: return LXW_ALIGN_NONE;
    }
}

// The spreadsheet library's reasons in the suite's words: its own texts
// are in English.
QString LibraryError(lxw_error error) {
    switch (error) {
    case LXW_NO_ERROR: return {};
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return QStringLiteral("Memoria insuficiente para el libro.");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("No se pudo crear el archivo del libro en la carpeta temporal.");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("No se pudo usar un archivo de trabajo en la carpeta temporal.");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("No se pudo comprimir el libro en la carpeta temporal; puede que el disco esté lleno.");
    case LXW_ERROR_FEATURE_NOT_SUPPORTED: return QStringLiteral("La hoja de cálculo no admite lo pedido.");
    case LXW_ERROR_NULL_PARAMETER_IGNORED:
    case LXW_ERROR_PARAMETER_VALIDATION: return QStringLiteral("Un valor pedido para la hoja no es válido.");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
    case LXW_ERROR_SHEETNAME_ALREADY_USED: return QStringLiteral("El nombre de la hoja no es válido.");
    case LXW_ERROR_32_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_128_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_255_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("Un texto de las propiedades del libro es demasiado largo.");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("El texto pasa de 32.767 caracteres, lo más que cabe en una celda.");
    case LXW_ERROR_SHARED_STRING_INDEX_NOT_FOUND: return QStringLiteral("Falta un texto compartido del libro.");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE: return QStringLiteral("La celda está fuera de la hoja.");
    case LXW_ERROR_WORKSHEET_MAX_URL_LENGTH_EXCEEDED:
    case LXW_ERROR_WORKSHEET_MAX_NUMBER_URLS_EXCEEDED: return QStringLiteral("Demasiados enlaces, o uno demasiado largo.");
    case LXW_ERROR_IMAGE_DIMENSIONS: return QStringLiteral("Las medidas de la imagen no son válidas.");
    case LXW_MAX_ERRNO: break;
    }
    return QStringLiteral("Error %1 de la biblioteca de hojas de cálculo.").arg(int(error));
}

}  // namespace

XlsxSheetSink::XlsxSheetSink() : folder_(QStringLiteral("libro")) {
    if (!folder_.IsValid()) {
        Fail(QStringLiteral("No se pudo crear una carpeta temporal para el libro."));
        return;
    }
    file_ = QDir(folder_.Path()).filePath(QStringLiteral("libro.xlsx")).toLocal8Bit();
    tmpdir_ = folder_.Path().toLocal8Bit();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir_.data();
    options.use_zip64 = LXW_TRUE;
    workbook_ = workbook_new_opt(file_.constData(), &options);
    if (workbook_) sheet_ = workbook_add_worksheet(workbook_, nullptr);
    if (!sheet_) {
        Fail(QStringLiteral("No se pudo preparar el libro."));
    } else {
        // Books are wide: printed across, every column on one page width.
        worksheet_set_landscape(sheet_);
        worksheet_fit_to_pages(sheet_, 1, 0);
    }
    formats_.push_back(nullptr);
}

XlsxSheetSink::~XlsxSheetSink() {
    // libxlsxwriter frees a workbook only by closing it: an abandoned book is
    // written into the temporary folder, which goes with it.
    Close();
}

void XlsxSheetSink::Fail(const QString& reason) {
    if (failure_.isEmpty()) failure_ = reason;
}

void XlsxSheetSink::DefineStyle(int style, const SheetStyle& s) {
    if (!workbook_) return;
    if (formats_.size() <= std::size_t(style)) formats_.resize(style + 1, nullptr);
    lxw_format* format = workbook_add_format(workbook_);
    if (s.bold) format_set_bold(format);
    if (s.fontSize > 0) format_set_font_size(format, s.fontSize);
    if (!s.numberFormat.empty()) format_set_num_format(format, PortableNumberFormat(s.numberFormat).c_str());
    if (const long rgb = s.FillRgb(); rgb >= 0) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, lxw_color_t(rgb));
    }
    if (const std::uint8_t align = HorizontalAlign(s.horizontal); align != LXW_ALIGN_NONE)
        format_set_align(format, align);
    if (const std::uint8_t align = VerticalAlign(s.vertical); align != LXW_ALIGN_NONE)
        format_set_align(format, align);
    if (s.wrap) format_set_text_wrap(format);
    formats_[style] = format;
}

void XlsxSheetSink::WriteRow(int row, const std::vector<SheetCell>& cells) {
    if (!sheet_) return;
    const lxw_row_t r = lxw_row_t(row - 1);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const SheetCell& cell = cells[c];
        lxw_format* format = formats_[cell.style];
        lxw_error error = LXW_NO_ERROR;
        switch (cell.kind) {
        case SheetCell::Kind::None: continue;
        case SheetCell::Kind::Blank: error = worksheet_write_blank(sheet_, r, lxw_col_t(c), format); break;
        case SheetCell::Kind::Text:
            error = worksheet_write_string(sheet_, r, lxw_col_t(c), cell.text.c_str(), format);
            break;
        case SheetCell::Kind::Number: error = worksheet_write_number(sheet_, r, lxw_col_t(c), cell.number, format); break;
        }
        if (error != LXW_NO_ERROR) Fail(QStringLiteral("Fila %1: %2").arg(row).arg(LibraryError(error)));
    }
}

void XlsxSheetSink::Merge(const SheetRange& range) {
    if (!sheet_) return;
    // An empty text without a format writes no cell: the cells are the
    // rows' own, written later with their formats; this records the range.
    const lxw_error error = worksheet_merge_range(sheet_, lxw_row_t(range.firstRow - 1),
                                                  lxw_col_t(range.firstColumn - 1), lxw_row_t(range.lastRow - 1),
                                                  lxw_col_t(range.lastColumn - 1), "", nullptr);
    if (error != LXW_NO_ERROR) Fail(LibraryError(error));
}

void XlsxSheetSink::SetColumnWidth(int column, double width) { widths_[column] = width; }

bool XlsxSheetSink::Close() {
    if (closed_ || !workbook_) return failure_.isEmpty();
    closed_ = true;
    for (const auto& [column, width] : widths_)
        worksheet_set_column(sheet_, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr);
    const lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    if (error != LXW_NO_ERROR) Fail(LibraryError(error));
    return failure_.isEmpty();
}

SheetSink::SaveResult XlsxSheetSink::Save(const QString& path, QString* error) {
    if (!Close()) {
        if (error) *error = failure_;
        return SaveResult::Failed;
    }
    // The check spares a copy to another file system; the move itself never
    // replaces a file, also when another program takes the name meanwhile.
    if (QFile::exists(path)) return SaveResult::Exists;
    QString reason;
    switch (MoveIntoPlace(QString::fromLocal8Bit(file_), path, &reason)) {
    case MoveResult::Moved: return SaveResult::Saved;
    case MoveResult::NameTaken: return SaveResult::Exists;
    case MoveResult::Failed: break;
    }
    if (error) *error = reason;
    return SaveResult::Failed;
}
