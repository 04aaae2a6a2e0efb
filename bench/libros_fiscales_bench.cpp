// The purchases and sales books of a generated company (documents of both
// sides mixed in one table) through the program's own routine (ExportaLibro
// into the spreadsheet class), beside the plainest SQL a good engineer would
// write for the same sheet through the engine's own C library: one query of
// the book's documents of the range (the purchases joined with their
// suppliers) written straight through libxlsxwriter. Both sheets are
// checked equal cell by cell before timing; the two then take turns run by
// run, each from a settled database (SQLite's log checkpointed). On SQLite,
// and on MariaDB when the test server's socket is given.
// Documents: MERIDAN_BENCH_ROWS (default 100,000), e.g.
//   MERIDAN_TEST_MARIADB_SOCKET=/path/mysql.sock MERIDAN_BENCH_ROWS=100000 build/bench/libros_fiscales_bench
#include "bench/BooksCompany.h"
#include "front/specialops/LibroFiscalExcel.h"
#include "platform/MSEXCELCLASS.h"
#include "platform/testing/RecordingSpreadsheetOpener.h"

namespace {

using bench::Cells;

// The company of each engine, made when first asked for; the one asked for
// last is the one the program works on.
bench::Company& Data(bench::Engine engine) {
    // Asking for a new engine inserts a null pointer, which the test below takes as "not built
    // yet". Entries of a std::map never move, so the returned reference stays good when the other
    // engine's company is added later.
    static std::map<bench::Engine, std::unique_ptr<bench::Company>> companies;
    auto& company = companies[engine];
    if (!company) company = std::make_unique<bench::Company>(engine, bench::RowCount(100000));
    // Runs on every call, not just after creation: with two engines, the other one may have been
    // in use since.
    company->Use();
    return *company;
}

// Raw treats everything but Sales as a purchases sheet; PurchasesByIssue differs from Purchases
// there only in its query.
enum class Book { Purchases, Sales, PurchasesByIssue };

admin::DefinicionLibro Definition(Book book) {
    switch (book) {
    case Book::Purchases: return admin::LibroDeCompras();
    case Book::Sales: return admin::LibroDeVentas();
    case Book::PurchasesByIssue: return admin::LibroDeComprasPorEmision();
    }
    // Reached only by a value outside the enumerators; it keeps every path returning a definition.
    return admin::LibroDeCompras();
}

// Takes no engine: it works on the company last put to use, so callers must call Data(engine)
// first.
bool Ours(Book book, const QString& folder) {
    RecordingSpreadsheetOpener opener(folder);
    MSEXCELCLASS excel;
    excel.StartOnControl(0, 0, 1);
    return admin::ExportaLibro(excel, Definition(book), bench::FirstDay(), bench::LastDay());
}

// ------------------------------------------------------------------ raw

constexpr int kSelected = 15;   // columns before the supplier's kind

// Raw reads the result by position, so the first fifteen columns must keep the same order in all
// the queries. Each query takes two parameters, the first and last day, and BETWEEN includes both.
std::string Query(Book book, const std::string& binary) {
    switch (book) {
    case Book::Purchases:
        // The LEFT JOIN keeps documents whose supplier is not in PROCLIML, with a null kind; an
        // inner join would drop their rows from the sheet. Sorting by ID within a day fixes the
        // row order, which the cell by cell check depends on.
        return "SELECT d.TIPODOC, d.FECHAEMI, d.RIF, d.NOMBRE, d.NUMCOMPROBANTE, d.NUMERO, d.NUMERONOTA, "
               "d.SERIALIMPFISCAL, d.NUMEROFISCAL, d.MONTO, d.MONTOEXENTO, d.BASEIMPONIBLE, d.ALICUOTA, d.MONTOIVA, "
               "d.RETIVA, p.TIPOPROVEEDOR FROM CPDOCUML d "
               "LEFT JOIN PROCLIML p ON p.TIPO = 0 AND p.CODIGO = d.CODPROCLI "
               "WHERE d.TIPOPRO = 0 AND d.FECHAEMI BETWEEN ? AND ? AND d.ESTATUS <> 3 AND d.TIPODOC " + binary +
               " IN ('FAC', 'N/DxFAC', 'N/C', 'N/DxGIRO', 'N/DxN/C', 'DEVxFAC') ORDER BY d.FECHAEMI, d.ID";
    case Book::Sales:
        // No join here, so there is no column at kSelected and the sales branch of Raw must not
        // read one.
        return "SELECT TIPODOC, FECHAEMI, RIF, NOMBRE, NUMCOMPROBANTE, NUMERO, NUMERONOTA, SERIALIMPFISCAL, "
               "NUMEROFISCAL, MONTO, MONTOEXENTO, BASEIMPONIBLE, ALICUOTA, MONTOIVA, RETIVA FROM CPDOCUML "
               "WHERE TIPOPRO = 1 AND FECHAEMI BETWEEN ? AND ? AND ESTATUS <> 3 AND TIPODOC " + binary +
               " IN ('FAC', 'N/CxFAC', 'N/D', 'N/CxGIRO', 'N/CxN/D', 'DEVxFAC') ORDER BY FECHAEMI, ID";
    case Book::PurchasesByIssue:
        // Each type has its own condition in place of the common ESTATUS <> 3: a DEVxFAC enters
        // whatever its ESTATUS, while a FAC needs ESTATUS and MARCA both 0 or both 1. Within a day
        // the rows follow NUMEROMOV before ID.
        return "SELECT d.TIPODOC, d.FECHAEMI, d.RIF, d.NOMBRE, d.NUMCOMPROBANTE, d.NUMERO, d.NUMERONOTA, "
               "d.SERIALIMPFISCAL, d.NUMEROFISCAL, d.MONTO, d.MONTOEXENTO, d.BASEIMPONIBLE, d.ALICUOTA, d.MONTOIVA, "
               "d.RETIVA, p.TIPOPROVEEDOR FROM CPDOCUML d "
               "LEFT JOIN PROCLIML p ON p.TIPO = 0 AND p.CODIGO = d.CODPROCLI "
               "WHERE d.TIPOPRO = 0 AND d.FECHAEMI BETWEEN ? AND ? AND ("
               "(d.TIPODOC " + binary + " = 'FAC' AND ((d.ESTATUS = 0 AND d.MARCA = 0) OR (d.ESTATUS = 1 AND d.MARCA = 1))) "
               "OR (d.TIPODOC " + binary + " = 'N/C' AND d.ESTATUS = 1 AND d.MARCA = 1) "
               "OR d.TIPODOC " + binary + " = 'DEVxFAC' OR (d.TIPODOC " + binary + " = 'N/DxFAC' AND d.ESTATUS = 1)) "
               "ORDER BY d.FECHAEMI, d.NUMEROMOV, d.ID";
    }
    return "";
}

// Compares whole strings, so "N/D" does not match "N/DxFAC".
bool OneOf(const std::string& type, std::initializer_list<const char*> types) {
    for (const char* t : types)
        if (type == t) return true;
    return false;
}

// Builds the sheet in one pass over the query, a row per document. The check passes a record to
// collect the cells; timed runs pass null.
void Raw(bench::Engine engine, Book book, const QString& folder, Cells* record) {
    const bool purchases = book != Book::Sales;
    bench::RawSheet sheet(folder, record);
    lxw_format* amount = sheet.NumberFormat("###,###,###,##0.00");
    lxw_format* rate = sheet.NumberFormat("##0.00");
    sheet.Text(1, 1, "Comercial Los Andes, C.A.", sheet.name);
    sheet.Text(2, 1, purchases ? "Libro de Compras" : "Libro de Ventas", sheet.title);
    const char* const headings[] = {"Oper. Nro.", purchases ? "Fecha de la Factura" : "Fecha", "RIF",
                                    "Nombre o Razón Social", purchases ? "Tip.Pro." : "",
                                    purchases ? "Nro.Comp." : "Serial Imp Fiscal",
                                    purchases ? "Nro.Fac." : "Factura /Control Fiscal", "Nro.ND", "Nro.NC", "Tipo",
                                    "Afectada", purchases ? "Compras" : "Ventas",
                                    purchases ? "Sin Derecho" : "No Grav.", "Base", "% IVA", "IVA", "Retenido"};
    for (int c = 1; c <= 17; ++c) sheet.Heading(8, c, headings[c - 1]);

    bench::RawDb& db = Data(engine).Raw();
    const auto s = db.Prepare(Query(book, db.Binary()));
    // Parameters count from 1, while the result columns read below count from 0.
    s->Int(1, bench::FirstDay());
    s->Int(2, bench::LastDay());
    char text[24];
    // Incremented before each document is written, so the first lands on row 10 and row 9 stays
    // empty under the headings.
    int row = 9;
    long operation = 0;
    while (s->Step()) {
        ++row;
        const std::string type = s->String(0);
        // These types enter the book with negative amounts. The lists mirror each other: N/DxFAC
        // lowers purchases, N/CxFAC lowers sales.
        const bool subtracts = purchases ? OneOf(type, {"DEVxFAC", "N/DxFAC", "N/DxGIRO", "N/DxN/C"})
                                         : OneOf(type, {"DEVxFAC", "N/CxFAC", "N/CxGIRO", "N/CxN/D"});
        const std::string number = s->String(5);
        // Padded with spaces to six places and written as text: operation 12 becomes four spaces
        // and "12".
        std::snprintf(text, sizeof text, "%6ld", ++operation);
        sheet.Text(row, 1, text);
        sheet.Number(row, 2, bench::SheetDay(s->IntAt(1)), sheet.date);
        sheet.Text(row, 3, s->String(2));
        sheet.Text(row, 4, s->String(3));
        if (purchases) {
            // Null when the join found no supplier; the cell is then left unwritten, as it is for
            // kinds other than 1 and 2.
            if (!s->NullAt(kSelected)) {
                const long long kind = s->IntAt(kSelected);
                if (kind == 1 || kind == 2) sheet.Text(row, 5, kind == 1 ? "NR" : "ND");
            }
            sheet.Text(row, 6, s->String(4));
            if (type == "FAC") sheet.Text(row, 7, number);
            if (subtracts) sheet.Text(row, 8, s->String(6));
            if (type == "N/C") sheet.Text(row, 9, number);
        } else {
            sheet.Text(row, 6, s->String(7));
            const long long fiscal = s->IntAt(8);
            // Ten digits with leading zeros: 4521 becomes 0000004521. Only a FAC whose fiscal
            // number is 0 shows its own NUMERO instead; other types show ten zeros.
            std::snprintf(text, sizeof text, "%010lld", fiscal);
            sheet.Text(row, 7, type == "FAC" && fiscal == 0 ? number : std::string(text));
            if (type == "N/D") sheet.Text(row, 8, number);
            if (subtracts) sheet.Text(row, 9, s->String(6));
        }
        // The order of the tests matters: subtracting types are settled before the side is looked
        // at, so a DEVxFAC gets 02 in both books, while a plain N/C gets 03 in purchases and a
        // plain N/D gets 02 in sales.
        const char* code = type == "FAC" ? "01"
                           : subtracts  ? "02"
                           : purchases && type == "N/C" ? "03"
                           : !purchases && type == "N/D" ? "02"
                                                         : "";
        sheet.Text(row, 10, code);
        const char* withheldNote = purchases ? "N/DxFAC" : "N/CxFAC";
        if (type == "DEVxFAC" || type == withheldNote) sheet.Text(row, 11, number);
        const long long sign = subtracts ? -1 : 1;
        long long values[6];
        // Columns 9 to 14, from MONTO to RETIVA, as whole hundredths. The sign also reaches the
        // rate, so a return at 16% shows -16.00.
        for (int i = 0; i < 6; ++i) values[i] = sign * s->UnitsAt(9 + i, 2);
        // For this note type the total takes in RETIVA as well: MONTO 100.00 and RETIVA 12.00 give
        // -10000 + -1200 = -11200, shown as -112.00.
        const long long total = type == withheldNote ? values[0] + values[5] : values[0];
        sheet.Number(row, 12, double(total) / 100, amount);
        // Index 0 went into column 12 through the total; the rest fill columns 13 to 17, and index
        // 3 is ALICUOTA, hence the rate format.
        for (int i = 1; i < 6; ++i) sheet.Number(row, 12 + i, double(values[i]) / 100, i == 3 ? rate : amount);
    }
    sheet.Width(2, 10);
    sheet.Width(4, 40);
    if (!purchases) {
        sheet.Width(6, 30);
        sheet.Width(7, 30);
    }
    sheet.Close();
}

// ------------------------------------------------------------------ check

bool SameBook(bench::Engine engine, Book book, const char* name) {
    // Puts this engine's company to use before Ours runs.
    Data(engine);
    QTemporaryDir folder;
    Cells ours, raw;
    {
        // The sink lives only for the program's own export; the cells are taken out into a
        // variable that outlives it. An export that records no book counts as a failed check.
        RecordingSheetSink sink;
        if (!Ours(book, folder.path()) || sink.books.empty()) return false;
        ours = bench::RecordedCells(sink.Last());
    }
    Raw(engine, book, folder.path(), &raw);
    const bool same = bench::SameCells(ours, raw);
    std::printf("%s: %-30s %zu cells, %s\n", bench::EngineName(engine), name, raw.size(),
                same ? "equal cell for cell" : "DIFFER");
    return same;
}

// ------------------------------------------------------------------ timed

// The two sides of one book's comparison, each into a folder of its own.
void RegisterBook(bench::Engine engine, const std::string& name, Book book) {
    // The lambdas capture by value because they run after this function has returned. The first
    // calls Data(engine) itself, since another engine's company may be in use by then; Raw does so
    // on its own. Creating and removing the temporary folder falls inside both sides alike.
    bench::RegisterPairs(
        name,
        [engine, book] {
            Data(engine);
            QTemporaryDir folder;
            return Ours(book, folder.path());
        },
        [engine, book] {
            QTemporaryDir folder;
            Raw(engine, book, folder.path(), nullptr);
            return true;
        },
        [engine] { return Data(engine).Settle(); });
}

struct BookBench {
    Book book;
    const char* name;
    const char* benchmark;
};
// The last field, a slash and the engine's name form the key under which a pair is registered and
// its ratio later looked up, so main must build it the same way in both places.
constexpr BookBench kBooks[] = {{Book::Purchases, "purchases book", "BM_Purchases"},
                                {Book::Sales, "sales book", "BM_Sales"},
                                {Book::PurchasesByIssue, "purchases book by issue date", "BM_PurchasesByIssue"}};

}  // namespace

int main(int argc, char** argv) {
    bench::Desktop desktop(argc, argv);
    GLO::IDIMPUESTO = "IVA";
    benchmark::Initialize(&argc, argv);
    bool same = true;
    for (bench::Engine engine : bench::Engines()) {
        // The first call for an engine generates its company here, before any timing.
        std::printf("%s: %d documents of both sides\n", bench::EngineName(engine), Data(engine).Documents());
        for (const BookBench& b : kBooks) {
            // SameBook stands first so that it still runs after an earlier book has differed; the
            // other way round, && would skip it. The book is registered whatever the result.
            same = SameBook(engine, b.book, b.name) && same;
            RegisterBook(engine, std::string(b.benchmark) + "/" + bench::EngineName(engine), b.book);
        }
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (bench::Engine engine : bench::Engines()) {
        std::printf("\nMedians of the pairs' ratios (ours / plain SQL), %s:\n", bench::EngineName(engine));
        for (const BookBench& b : kBooks)
            reporter.PrintRatio(b.name, std::string(b.benchmark) + "/" + bench::EngineName(engine), 1.3);
    }
    benchmark::Shutdown();
    // The exit code reflects only the equality checks, not the 1.3 ratio target.
    return same ? 0 : 1;
}
