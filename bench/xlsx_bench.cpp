// A purchases book of MERIDAN_BENCH_ROWS documents (default 100,000) written
// from cells held in memory, once through the spreadsheet class
// (MSEXCELCLASS: formats after their values, the heading formatter's
// two-row blocks, texts turned into dates by their format) and once straight
// through libxlsxwriter writing the identical sheet (values, formats,
// merges, widths), both in libxlsxwriter's constant-memory mode. Both sheets
// are checked equal cell by cell before timing, and the benchmark fails when
// they differ. The two take turns run by run and the time ratio is the
// median of the pairs' ratios; peak memory is measured with each writer
// alone in a process of its own, as a median. The ratios (ours / raw) are
// printed at the end with their targets:
//   MERIDAN_BENCH_ROWS=100000 build/bench/xlsx_bench
#include "bench/BenchSupport.h"
#include "bench/SheetCells.h"
#include "platform/MSEXCELCLASS.h"
#include "platform/testing/RecordingSpreadsheetOpener.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace {

// WriteOurs and WriteRaw both index Headings() up to this count, and a Row fills the same width:
// eleven texts in columns 1 to 11, then six amounts in 12 to 17. A new column means changing the
// count, the headings, Row and both writers together.
constexpr int kColumns = 17;
const char* const kAmount = "###,###,###,##0.00";
const char* const kRate = "##0.00";
const char* const kDate = "dd-mm-yyy";

// One document's row as the purchases book writes it: texts and numbers.
struct Row {
    QString operation, date, rif, name, kind, voucher, invoice, debitNote, creditNote, code, affected;
    double amounts[6];   // columns 12 to 17
};

const QStringList& Headings() {
    static const QStringList headings = {"Oper. Nro.", "Fecha de la Factura", "RIF", "Nombre o Razón Social",
                                         "Tip.Pro.", "Nro.Comp.", "Nro.Fac.", "Nro.ND", "Nro.NC", "Tipo",
                                         "Afectada", "Compras", "Sin Derecho", "Base", "% IVA", "IVA", "Retenido"};
    return headings;
}

// Each value is computed from the row index alone, so both writers, and the child processes that
// measure memory, work on the same book. Row 7 is a note: empty invoice, debit note "ND-00000007",
// affected "00000007", code "02", base 107 and amounts -124.12, 0, -107, -16, -17.12 and -12.84.
std::vector<Row> MakeRows(int count) {
    std::vector<Row> rows;
    rows.reserve(count);
    const QDate first(2024, 1, 1);
    for (int i = 0; i < count; ++i) {
        const bool note = i % 7 == 0;
        const QString number = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        Row r;
        r.operation = QStringLiteral("%1").arg(i + 1, 6);
        // WriteRaw cuts this text at fixed positions, so the year must keep four digits and the
        // month and day two each.
        r.date = first.addDays(i % 365).toString(QStringLiteral("yyyy/MM/dd"));
        // 10 divides 5000, so rows 5000 apart share the whole RIF, last digit included, as well as
        // the name below.
        r.rif = QStringLiteral("J-%1-%2").arg(30000000 + i % 5000).arg(i % 10);
        r.name = QStringLiteral("Distribuidora Ñandú %1, C.A.").arg(i % 5000);
        r.kind = i % 3 == 0 ? QStringLiteral("NR") : QString();
        r.voucher = QStringLiteral("2024%1").arg(i, 8, 10, QLatin1Char('0'));
        r.invoice = note ? QString() : number;
        r.debitNote = note ? QStringLiteral("ND-") + number : QString();
        r.creditNote = QString();
        r.code = note ? QStringLiteral("02") : QStringLiteral("01");
        r.affected = note ? number : QString();
        const double sign = note ? -1 : 1;
        const double base = 100 + i % 1000;
        r.amounts[0] = sign * base * 1.16;
        r.amounts[1] = 0;
        r.amounts[2] = sign * base;
        r.amounts[3] = sign * 16;
        r.amounts[4] = sign * base * 0.16;
        r.amounts[5] = sign * base * 0.12;
        rows.push_back(std::move(r));
    }
    return rows;
}

// The rows are built on the first call and kept. SameSheet makes that call before the benchmarks
// run, so building them is not part of the timing; in a memory child they count towards the peak
// of either writer alike.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = MakeRows(bench::RowCount(100000));
    return rows;
}

// Through the spreadsheet class, as the purchases book calls it.
void WriteOurs(const std::vector<Row>& rows, const QString& folder) {
    RecordingSpreadsheetOpener opener(folder);
    MSEXCELCLASS excel;
    excel.StartOnControl(0, 0, 1);
    excel.NewWorkbook();
    excel.WriteCell(1, 1, QStringLiteral("Comercial Los Andes, C.A."));
    // The format calls name no cell, so each has to follow the write it is meant for.
    excel.SetBold(1);
    excel.SetFontSize(12);
    excel.WriteCell(2, 1, QStringLiteral("Libro de Compras"));
    excel.SetBold(1);
    excel.SetFontSize(10);
    for (int column = 1; column <= kColumns; ++column) {
        excel.SelectCell(8, column);
        excel.WriteSelected(Headings()[column - 1]);
        if (column == 4) excel.SetColumnWidth(40);
        const QString letters = ColumnLetters(column);
        // Column 4 gives "D8:D9": the heading text sits in row 8 and the merge takes in row 9
        // below it.
        excel.SelectRange(letters + QStringLiteral("8:") + letters + QStringLiteral("9"));
        excel.MergeSelection();
        // These settings are matched by the `heading` format in WriteRaw. Change them in both
        // places, or the two writers no longer do the same work.
        excel.SetPropertyPath(34, QStringLiteral("Selection.interior.Colorindex"));
        excel.SetPropertyPath(1, QStringLiteral("Selection.interior.Pattern"));
        excel.SetPropertyPath(-4108, QStringLiteral("Selection.HorizontalAlignment"));
        excel.SetPropertyPath(-4108, QStringLiteral("Selection.VerticalAlignment"));
        excel.SetSelectionSwitch(1);
    }
    const QString amount = QString::fromLatin1(kAmount), rate = QString::fromLatin1(kRate),
                  date = QString::fromLatin1(kDate);
    // The counter is raised before each document is written, so the first one lands in row 10,
    // just under the two heading rows.
    long row = 9;
    for (const Row& r : rows) {
        ++row;
        excel.WriteCell(row, 1, r.operation);
        excel.WriteCell(row, 2, r.date);
        excel.SetNumberFormat(date);
        excel.SetColumnWidth(10);
        excel.WriteCell(row, 3, r.rif);
        excel.WriteCell(row, 4, r.name);
        excel.SetColumnWidth(40);
        excel.WriteCell(row, 5, r.kind);
        excel.WriteCell(row, 6, r.voucher);
        excel.WriteCell(row, 7, r.invoice);
        excel.WriteCell(row, 8, r.debitNote);
        excel.WriteCell(row, 9, r.creditNote);
        excel.WriteCell(row, 10, r.code);
        excel.WriteCell(row, 11, r.affected);
        // Index 3 is column 15, "% IVA", the one amount that takes the rate format.
        for (int i = 0; i < 6; ++i) {
            excel.WriteCell(row, 12 + i, r.amounts[i]);
            excel.SetNumberFormat(i == 3 ? rate : amount);
        }
    }
    // An empty answer is taken as failure; aborting keeps a book that was never finished from
    // being timed.
    if (excel.Finish(QStringLiteral("Libro de Compras"), QStringLiteral("bench")).isEmpty()) std::abort();
}

// Straight through libxlsxwriter: the same cells, formats, merges and widths.
// Every value written is also kept in `record` when one is given.
void WriteRaw(const std::vector<Row>& rows, const QString& folder, bench::Cells* record) {
    const QByteArray file = QDir(folder).filePath(QStringLiteral("raw.xlsx")).toLocal8Bit();
    QByteArray tmpdir = folder.toLocal8Bit();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // The option points into this array's buffer, so the array must stay alive and unchanged while
    // the library reads the options.
    options.tmpdir = tmpdir.data();
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(file.constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* title = workbook_add_format(workbook);
    format_set_bold(title);
    format_set_font_size(title, 12);
    lxw_format* subtitle = workbook_add_format(workbook);
    format_set_bold(subtitle);
    format_set_font_size(subtitle, 10);
    lxw_format* heading = workbook_add_format(workbook);
    format_set_pattern(heading, LXW_PATTERN_SOLID);
    format_set_bg_color(heading, 0xCCFFFF);
    format_set_align(heading, LXW_ALIGN_CENTER);
    format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(heading);
    lxw_format* dateFormat = workbook_add_format(workbook);
    format_set_num_format(dateFormat, "dd-mm-yyyy");
    lxw_format* amount = workbook_add_format(workbook);
    format_set_num_format(amount, kAmount);
    lxw_format* rate = workbook_add_format(workbook);
    format_set_num_format(rate, kRate);

    // Both lambdas write to whatever row `r` holds at the time, counted from zero as libxlsxwriter
    // does. The recorded keys count from one like the spreadsheet class: r = 7 and c = 0 are kept
    // as {8, 1}.
    lxw_row_t r = 0;
    const auto string = [&](lxw_col_t c, const std::string& value, lxw_format* format) {
        worksheet_write_string(sheet, r, c, value.c_str(), format);
        if (record) (*record)[{int(r) + 1, int(c) + 1}] = value;
    };
    const auto number = [&](lxw_col_t c, double value, lxw_format* format) {
        worksheet_write_number(sheet, r, c, value, format);
        if (record) (*record)[{int(r) + 1, int(c) + 1}] = value;
    };
    string(0, "Comercial Los Andes, C.A.", title);
    r = 1;
    string(0, "Libro de Compras", subtitle);
    r = 7;
    for (int c = 0; c < kColumns; ++c) {
        // Constant-memory mode cannot go back to an earlier row. With an empty text and no format
        // the merge writes no cell; given the heading format it would write a blank in row 9, and
        // the next column's heading in row 8 would be lost.
        worksheet_merge_range(sheet, 7, lxw_col_t(c), 8, lxw_col_t(c), "", nullptr);
        string(lxw_col_t(c), Headings()[c].toStdString(), heading);
    }
    // The lower half of each merged block needs the format too, and may be written only once the
    // whole of row 8 is done.
    for (int c = 0; c < kColumns; ++c) worksheet_write_blank(sheet, 8, lxw_col_t(c), heading);
    const QDate origin(1899, 12, 30);
    r = 9;
    // An empty text produces no cell at all, neither in the sheet nor in `record`.
    const auto text = [&](lxw_col_t c, const QString& value) {
        if (!value.isEmpty()) string(c, value.toStdString(), nullptr);
    };
    for (const Row& row : rows) {
        text(0, row.operation);
        const QStringView d(row.date);
        const QDate date(d.mid(0, 4).toInt(), d.mid(5, 2).toInt(), d.mid(8, 2).toInt());
        // A spreadsheet date is a count of days from this origin: "2024/01/01" becomes 45292. The
        // date format on the cell makes it show as a date.
        number(1, double(origin.daysTo(date)), dateFormat);
        text(2, row.rif);
        text(3, row.name);
        text(4, row.kind);
        text(5, row.voucher);
        text(6, row.invoice);
        text(7, row.debitNote);
        text(8, row.creditNote);
        text(9, row.code);
        text(10, row.affected);
        for (int i = 0; i < 6; ++i) number(lxw_col_t(11 + i), row.amounts[i], i == 3 ? rate : amount);
        ++r;
    }
    // Columns count from zero here, so 1 and 3 are the columns 2 and 4 that WriteOurs widens row
    // by row.
    worksheet_set_column(sheet, 1, 1, 10, nullptr);
    worksheet_set_column(sheet, 3, 3, 40, nullptr);
    // Closing writes the file and also frees the workbook with its sheet and formats, so none of
    // those pointers may be used afterwards.
    if (workbook_close(workbook) != LXW_NO_ERROR) std::abort();
}

// One side of the comparison: the whole book into a folder of its own.
bench::Side Book(void (*write)(const QString& folder)) {
    return [write] {
        QTemporaryDir folder;
        write(folder.path());
        return true;
    };
}

void OursInto(const QString& folder) { WriteOurs(Rows(), folder); }
// No record is passed, so the raw side is not charged for filling a map.
void RawInto(const QString& folder) { WriteRaw(Rows(), folder, nullptr); }

// Both writers once, untimed: the same values in the same cells.
bool SameSheet() {
    QTemporaryDir folder;
    bench::Cells ours, raw;
    {
        // The sink lives only for this block, so it is gone before the raw writer starts and
        // before any timed run.
        RecordingSheetSink sink;
        WriteOurs(Rows(), folder.path());
        ours = bench::RecordedCells(sink.Last());
    }
    WriteRaw(Rows(), folder.path(), &raw);
    const bool same = bench::SameCells(ours, raw);
    std::printf("%zu cells, %s\n", raw.size(), same ? "equal cell for cell" : "DIFFER");
    return same;
}

// Peak resident memory of this process in kB (VmHWM).
long PeakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // A line such as "VmHWM:   51200 kB" loses its six-character label, is trimmed and split at
    // the blank, which leaves 51200. The mark never falls during a process's life, which is why
    // each writer needs a process of its own.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Runs this program again to write one book with `which` and answers the
// child's peak memory in kB.
long ChildPeakKb(const QString& program, const char* which) {
    QProcess child;
    child.start(program, {QStringLiteral("--peak-memory=") + QLatin1String(which)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

// A failed run's -1 sorts first, so one failure among three still leaves a real measurement in the
// middle: -1, 51200 and 52000 give 51200.
long MedianPeakKb(const QString& program, const char* which) {
    std::vector<long> peaks;
    for (int i = 0; i < 3; ++i) peaks.push_back(ChildPeakKb(program, which));
    std::sort(peaks.begin(), peaks.end());
    return peaks[1];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::FindModules();
    const QString peak = QStringLiteral("--peak-memory=");
    // This is the child's side of ChildPeakKb. It is handled before the benchmark library sees the
    // arguments and must print nothing but the number. A value other than "ours" selects the raw
    // writer.
    if (argc == 2 && QString::fromLocal8Bit(argv[1]).startsWith(peak)) {
        const QString which = QString::fromLocal8Bit(argv[1]).mid(peak.size());
        QTemporaryDir folder;
        (which == QLatin1String("ours") ? OursInto : RawInto)(folder.path());
        std::printf("%ld\n", PeakKb());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    const bool same = SameSheet();
    // PrintRatio below looks the result up under this same name.
    bench::RegisterPairs("BM_PurchasesBook", Book(OursInto), Book(RawInto));
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const long ours = MedianPeakKb(QCoreApplication::applicationFilePath(), "ours");
    const long raw = MedianPeakKb(QCoreApplication::applicationFilePath(), "raw");
    const double memory = raw > 0 ? double(ours) / raw : -1.0;
    std::printf("\nRatios (ours / raw libxlsxwriter), %d rows:\n", bench::RowCount(100000));
    reporter.PrintRatio("time (median of the pairs' ratios)", "BM_PurchasesBook", 1.3);
    std::printf("  %-44s %6.2fx  (%ld / %ld kB, target 1.1x%s)\n", "peak memory (medians)", memory, ours, raw,
                memory <= 1.1 ? "" : ", MISSED");
    benchmark::Shutdown();
    // Only a difference between the sheets fails the program; a missed target is printed but
    // leaves the exit code alone.
    return same ? 0 : 1;
}
