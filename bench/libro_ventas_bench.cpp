// The detailed sales book of a generated company through the program's own
// routines (the collection into TEMPLIBROVENTAS under the progress window,
// then the sheet through the spreadsheet class), beside the plainest SQL a
// good engineer would write for the same book through the engine's own C
// library: one DELETE of the station's rows, one query of the range's
// client documents joined with their clients, one prepared query of each
// invoice's lines, one prepared INSERT per row, then one query of the rows
// in book order written straight through libxlsxwriter. Both sheets are
// checked equal cell by cell before timing; the two then take turns run by
// run, each from a settled database (SQLite's log checkpointed). The
// collection and the sheet are also timed apart. On SQLite, and on MariaDB
// when the test server's socket is given. Sale lines:
// MERIDAN_BENCH_ROWS (default 100,000), e.g.
//   MERIDAN_TEST_MARIADB_SOCKET=/path/mysql.sock MERIDAN_BENCH_ROWS=100000 build/bench/libro_ventas_bench
// With --display-ratio the collection on SQLite is also timed on a real X
// display (an Xvfb of its own, managed by openbox when it is installed)
// against offscreen, in child processes that take turns.
#include "bench/BooksCompany.h"
#include "common/data/tables/TEMPLIBROVENTAS.h"
#include "front/specialops/ConstruyeLibroVentas.h"
#include "front/specialops/ExportaLibroVentas.h"
#include "platform/MSEXCELCLASS.h"
#include "platform/testing/RecordingSpreadsheetOpener.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>

namespace {

using bench::Cells;

// The company of each engine, made when first asked for; the one asked for
// last is the one the program works on.
bench::Company& Data(bench::Engine engine) {
    // About 1.95 sale lines per document of the mix.
    static const int documents = std::max(200, int(bench::RowCount(100000) * 37LL / 72));
    static std::map<bench::Engine, std::unique_ptr<bench::Company>> companies;
    auto& company = companies[engine];
    if (!company) company = std::make_unique<bench::Company>(engine, documents);
    company->Use();
    return *company;
}

// ------------------------------------------------------------------ ours

bool CollectOurs() { return admin::ConstruyeLibroVentas(bench::FirstDay(), bench::LastDay()).has_value(); }

bool SheetOurs(const QString& folder) {
    RecordingSpreadsheetOpener opener(folder);
    MSEXCELCLASS excel;
    excel.StartOnControl(0, 0, 1);
    return admin::ExportaLibroVentas(excel, admin::LeeAlicuotasLibroVentas(), bench::FirstDay(), bench::LastDay());
}

// ------------------------------------------------------------------ raw

long long RoundedDivision(long long value, long long by) {
    return value >= 0 ? (value + by / 2) / by : -((-value + by / 2) / by);
}

// One group of buyers' amounts, in hundredths.
struct Group {
    long long exempt = 0, baseA = 0, taxA = 0, totalA = 0, baseB = 0, taxB = 0, totalB = 0;
    bool Zero() const { return !exempt && !baseA && !taxA && !totalA && !baseB && !taxB && !totalB; }
};

constexpr long long kRateA = 1600, kRateB = 800;   // IVAA=16, IVAB=8 of the station's file

void AddRate(Group& g, long long rate, long long base, long long tax) {
    if (rate == kRateA) {
        g.baseA += base;
        g.taxA += tax;
        g.totalA = g.baseA + g.taxA;
    } else if (rate == kRateB) {
        g.baseB += base;
        g.taxB += tax;
        g.totalB = g.baseB + g.taxB;
    }
}

void CollectRaw(bench::Engine engine) {
    bench::RawDb& db = Data(engine).Raw();
    db.Exec("BEGIN");
    db.Prepare("DELETE FROM TEMPLIBROVENTAS WHERE ESTACION = 'CAJA01'")->Run();
    db.Exec("DELETE FROM TEMPLIBROVENTAS1");
    const auto documents = db.Prepare(
        std::string("SELECT d.TIPODOC, d.FECHAEMI, d.NUMEROMOV, d.DATOIMPFISCAL, d.SERIALIMPFISCAL, d.NUMEROFISCAL2, "
                    "d.NUMEROFISCAL, d.NUMEROREF, d.NUMERO, d.NOMBRE, d.RIF, d.MARCA2, d.ALICUOTA, d.MONTO, d.MONTOIVA, "
                    "d.MONTOEXENTO, d.RETIVA, c.TIPOCONTRIBUYENTE "
                    "FROM CPDOCUML d JOIN PROCLIML c ON c.TIPO = 1 AND c.CODIGO = d.CODPROCLI "
                    "WHERE d.TIPOPRO = 1 AND d.FECHAEMI BETWEEN ? AND ? AND d.ESTATUS <> 3 AND d.MARCA = 0 AND d.TIPODOC ") +
        db.Binary() +
        " IN ('FAC', 'N/D', 'N/CxFAC', 'N/CxGIRO', 'N/CxN/D', 'DEVxFAC', 'N/CxRETIMP') ORDER BY d.FECHAEMI, d.ID",
        bench::Rows::Stored);
    const auto lines = db.Prepare("SELECT CANTIDAD, PRECIO, ALICUOTA, MONTOIVA, TOTAL FROM DETMOVML WHERE NUMEROMOV = ?");
    const auto insert = db.Prepare(
        "INSERT INTO TEMPLIBROVENTAS (ESTACION, LIBRO, FECHA, CAJA, DATOIMPFISCAL, SERIAL, NUMEROFISCAL2, TEXTO1, "
        "TEXTO2, NUMEROFISCAL, CLASE, NUMEROREF, TIPOCONTRIBUYENTE, NOMBRE, RIF, EXENTOCONT, BASEACONT, IMPACONT, "
        "TOTALACONT, BASEBCONT, IMPBCONT, TOTALBCONT, EXENTOCF, BASEACF, IMPACF, TOTALACF, BASEBCF, IMPBCF, TOTALBCF, "
        "RETENIDO, TIPODOC) VALUES ('CAJA01', 1, ?, ?, ?, ?, ?, '0', '0', ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    documents->Int(1, bench::FirstDay());
    documents->Int(2, bench::LastDay());
    char fiscal[16];
    while (documents->Step()) {
        const std::string type = documents->String(0);
        const std::string_view kind = documents->TextAt(17);
        const int group = kind == "Contribuyente" ? 0 : kind == "Consumidor Final" ? 1 : -1;
        Group groups[2];
        long long withheld = 0;
        if (type == "FAC" || type == "DEVxFAC") {
            if (group >= 0) {
                lines->Text(1, documents->TextAt(2));
                while (lines->Step()) {
                    const long long rate = lines->UnitsAt(2, 2);
                    if (rate == 0) {
                        groups[group].exempt += lines->UnitsAt(4, 2);
                        continue;
                    }
                    const long long base = RoundedDivision(lines->UnitsAt(0, 3) * lines->UnitsAt(1, 2), 1000);
                    AddRate(groups[group], rate, base, lines->UnitsAt(3, 2));
                }
            }
            if (type == "DEVxFAC") withheld = documents->UnitsAt(16, 2);
        } else if (type == "N/CxRETIMP" || documents->IntAt(11) != 0) {
            groups[0].taxA = documents->UnitsAt(16, 2);
        } else if (group >= 0) {
            const long long rate = documents->UnitsAt(12, 2);
            const long long amount = documents->UnitsAt(13, 2), tax = documents->UnitsAt(14, 2);
            if (rate == 0) groups[group].exempt = documents->UnitsAt(15, 2);
            else AddRate(groups[group], rate, amount - tax, tax);
        }
        if (groups[0].Zero() && groups[1].Zero() && withheld == 0) continue;
        const bool debit = type == "FAC" || type == "N/D";
        const std::string_view movement = documents->TextAt(2);
        int c = 1;
        insert->Int(c++, documents->IntAt(1));
        insert->Text(c++, movement.size() > 2 ? movement.substr(movement.size() - 2) : movement);
        insert->Text(c++, documents->TextAt(3));
        insert->Text(c++, documents->TextAt(4));
        insert->Int(c++, documents->IntAt(5));
        std::snprintf(fiscal, sizeof fiscal, "%010lld", documents->IntAt(6));
        insert->Text(c++, fiscal);
        insert->Int(c++, debit ? 1 : 2);
        std::string reference;
        if (type == "DEVxFAC") {
            reference = documents->String(7);
        } else if (!debit) {
            std::snprintf(fiscal, sizeof fiscal, "%010lld", std::atoll(documents->String(8).c_str()));
            reference = fiscal;
        }
        insert->Text(c++, reference);
        insert->Text(c++, kind);
        insert->Text(c++, documents->TextAt(9));
        insert->Text(c++, documents->TextAt(10));
        const long long sign = debit ? 1 : -1;
        for (const Group& g : groups)
            for (long long amount : {g.exempt, g.baseA, g.taxA, g.totalA, g.baseB, g.taxB, g.totalB})
                insert->Units(c++, sign * amount, 2);
        insert->Units(c++, withheld, 2);
        insert->Text(c++, type);
        insert->Run();
    }
    db.Exec("COMMIT");
}

double Amount(long long hundredths) { return double(hundredths) / 100; }

void SheetRaw(bench::Engine engine, const QString& folder, Cells* record) {
    bench::RawSheet sheet(folder, record);
    lxw_format* fiscal = sheet.NumberFormat("########");
    lxw_format* amount = sheet.NumberFormat("###,###,##0.00");
    lxw_format* total = sheet.NumberFormat("###,###,###,##0.00");
    sheet.Text(1, 1, "Comercial Los Andes, C.A.", sheet.name);
    sheet.Text(2, 1, "Av. Principal de Mérida", sheet.title);
    sheet.Text(3, 1, "RIF J-30123456-7", sheet.title);
    sheet.Text(4, 1, "Libro de Ventas", sheet.title);
    sheet.Text(5, 1, "Periodo: Enero-2024", sheet.title);
    const char* const headings[] = {"Fecha", "Comp. fiscal", "Caja", "Modelo", "Serial", "Comp. Z",
                                    "Razón social/Nombre apellido", "RIF/C.I.", "Exentas", "BI 16%",
                                    "Alicuota 16%", "BI 8%", "Alicuota 8%", "Base mas IVA", "Total Ventas"};
    for (int c = 1; c <= 15; ++c) sheet.Heading(7, c, headings[c - 1]);

    const auto rows = Data(engine).Raw().Prepare(
        "SELECT FECHA, NUMEROFISCAL, CAJA, SERIAL, NOMBRE, RIF, EXENTOCONT + EXENTOCF, BASEACONT + BASEACF, "
        "IMPACONT + IMPACF, BASEBCONT + BASEBCF, IMPBCONT + IMPBCF FROM TEMPLIBROVENTAS WHERE ESTACION = 'CAJA01' "
        "ORDER BY FECHA, NUMEROFISCAL, ID");
    long long sums[7] = {};
    int row = 8;
    while (rows->Step()) {
        ++row;
        sheet.Number(row, 1, bench::SheetDay(rows->IntAt(0)), sheet.date);
        sheet.Number(row, 2, double(std::atoll(rows->String(1).c_str())), fiscal);
        sheet.Text(row, 3, rows->String(2));
        sheet.Text(row, 4, "Samsung");
        sheet.Text(row, 5, rows->String(3));
        sheet.Text(row, 7, rows->String(4));
        sheet.Text(row, 8, rows->String(5));
        long long values[7];
        for (int i = 0; i < 5; ++i) values[i] = rows->UnitsAt(6 + i, 2);
        values[5] = values[1] + values[2] + values[3] + values[4];
        values[6] = values[0] + values[5];
        for (int i = 0; i < 7; ++i) {
            sheet.Number(row, 9 + i, Amount(values[i]), amount);
            sums[i] += values[i];
        }
    }
    row += 2;
    sheet.Text(row, 1, "Totales:");
    for (int i = 0; i < 7; ++i) sheet.Number(row, 9 + i, Amount(sums[i]), total);
    row += 2;
    const char* const concepts[] = {"CONCEPTO", "BASE IMPONIBLE", "ALICUOTA"};
    for (int c = 1; c <= 3; ++c) sheet.Heading(row, c, concepts[c - 1]);
    row += 2;
    sheet.Text(row, 1, "Ventas Internas No Gravadas (Exentas)");
    sheet.Number(row, 2, Amount(sums[0]), total);
    sheet.Number(row, 3, 0, total);
    sheet.Text(row + 1, 1, "Ventas Internas Gravadas por Alicuota General 16");
    sheet.Number(row + 1, 2, Amount(sums[1]), total);
    sheet.Number(row + 1, 3, Amount(sums[2]), total);
    sheet.Text(row + 2, 1, "Ventas Internas Gravadas por Alicuota 8");
    sheet.Number(row + 2, 2, Amount(sums[3]), total);
    sheet.Number(row + 2, 3, Amount(sums[4]), total);
    sheet.Width(1, 10);
    sheet.Width(7, 40);
    sheet.Close();
}

// ------------------------------------------------------------------ check

// Both ways once, untimed: the same rows in TEMPLIBROVENTAS, the same cells.
bool SameBook(bench::Engine engine) {
    const bench::Company& company = Data(engine);
    QTemporaryDir folder;
    Cells ours;
    {
        RecordingSheetSink sink;
        if (!CollectOurs() || !SheetOurs(folder.path()) || sink.books.empty()) return false;
        ours = bench::RecordedCells(sink.Last());
    }
    Cells raw;
    CollectRaw(engine);
    SheetRaw(engine, folder.path(), &raw);
    const bool same = bench::SameCells(ours, raw);
    std::printf("%s: %lld sale lines, %d documents, %zu cells in the sheet, %s\n", bench::EngineName(engine),
                company.SaleLines(), company.Documents(), raw.size(), same ? "equal cell for cell" : "DIFFER");
    return same;
}

// ------------------------------------------------------------------ timed

// The comparisons of one engine: the whole book, its collection, and its
// sheet of the rows the collections left in TEMPLIBROVENTAS (every
// collection leaves the same rows).
void RegisterEngine(bench::Engine engine) {
    const std::string suffix = std::string("/") + bench::EngineName(engine);
    const auto settle = [engine] { return Data(engine).Settle(); };
    bench::RegisterPairs(
        "BM_Book" + suffix,
        [engine] {
            Data(engine);
            QTemporaryDir folder;
            return CollectOurs() && SheetOurs(folder.path());
        },
        [engine] {
            QTemporaryDir folder;
            CollectRaw(engine);
            SheetRaw(engine, folder.path(), nullptr);
            return true;
        },
        settle);
    bench::RegisterPairs(
        "BM_Collection" + suffix,
        [engine] {
            Data(engine);
            return CollectOurs();
        },
        [engine] {
            CollectRaw(engine);
            return true;
        },
        settle);
    bench::RegisterPairs(
        "BM_Sheet" + suffix,
        [engine] {
            Data(engine);
            QTemporaryDir folder;
            return SheetOurs(folder.path());
        },
        [engine] {
            QTemporaryDir folder;
            SheetRaw(engine, folder.path(), nullptr);
            return true;
        },
        settle);
}

// ------------------------------------------------------------------ display

// A child run: collects `times` times on SQLite and prints each run's
// milliseconds.
int CollectAndPrint(int times) {
    Data(bench::Engine::SQLite);
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!CollectOurs()) return 1;
        std::printf("%lld\n", timer.elapsed());
    }
    return 0;
}
// The milliseconds of a collection in a child process on `platform`, or -1.
// The child collects twice and the second run is timed: a person runs the
// book from a program whose windows are already up, so connecting to the
// display, loading its fonts and the first window's setup belong to the
// program's start, not to the book.
double ChildCollection(const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--collect-only=2")});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) return -1;
    return child.readAllStandardOutput().trimmed().split('\n').constLast().toDouble();
}

// The collection on an Xvfb display against offscreen, taking turns; the
// median of the pairs' ratios, or -1 when no Xvfb could be started.
double DisplayRatio() {
    QProcess xvfb;
    xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                        QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp")});
    if (!xvfb.waitForStarted() || !xvfb.waitForReadyRead(10000)) return -1;
    const QString display = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine().trimmed());
    QProcessEnvironment real = QProcessEnvironment::systemEnvironment();
    real.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    real.insert(QStringLiteral("DISPLAY"), display);
    // A desktop as users have it: the progress window is managed (framed,
    // mapped and focused) by a window manager when one is installed.
    QProcess manager;
    manager.setProcessEnvironment(real);
    manager.start(QStringLiteral("openbox"), {});
    const bool managed = manager.waitForStarted();
    if (managed) QThread::msleep(500);
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::vector<double> onDisplay, offDisplay, ratios;
    for (int i = 0; i < bench::PairCount(); ++i) {
        onDisplay.push_back(ChildCollection(real));
        offDisplay.push_back(ChildCollection(offscreen));
        ratios.push_back(onDisplay.back() / offDisplay.back());
    }
    manager.terminate();
    manager.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();
    if (std::count(onDisplay.begin(), onDisplay.end(), -1) || std::count(offDisplay.begin(), offDisplay.end(), -1))
        return -1;
    std::printf("  collection on Xvfb %s%s: %.0f ms, offscreen: %.0f ms (medians)\n", qPrintable(display),
                managed ? " with openbox" : " (no window manager)", bench::Median(onDisplay), bench::Median(offDisplay));
    return bench::Median(ratios);
}

}  // namespace

int main(int argc, char** argv) {
    bench::Desktop desktop(argc, argv);
    GLO::IDIMPUESTO = "IVA";
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString& argument : arguments)
        if (argument.startsWith(QLatin1String("--collect-only=")))
            return CollectAndPrint(argument.section(u'=', 1).toInt());
    benchmark::Initialize(&argc, argv);
    bool same = true;
    for (bench::Engine engine : bench::Engines()) {
        same = SameBook(engine) && same;
        RegisterEngine(engine);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (bench::Engine engine : bench::Engines()) {
        const std::string suffix = std::string("/") + bench::EngineName(engine);
        const double target = engine == bench::Engine::SQLite ? 1.3 : 1.5;
        std::printf("\nMedians of the pairs' ratios (ours / plain SQL), %s:\n", bench::EngineName(engine));
        reporter.PrintRatio("detailed sales book", "BM_Book" + suffix, target);
        reporter.PrintRatio("  its collection", "BM_Collection" + suffix, target);
        reporter.PrintRatio("  its sheet", "BM_Sheet" + suffix, target);
    }
    if (arguments.contains(QStringLiteral("--display-ratio"))) {
        const double ratio = DisplayRatio();
        if (ratio < 0) std::printf("  (no Xvfb: the real display was not measured)\n");
        else std::printf("  %-44s %6.2fx  (target 1.1x%s)\n", "collection, Xvfb / offscreen", ratio,
                         ratio <= 1.1 ? "" : ", MISSED");
    }
    benchmark::Shutdown();
    return same ? 0 : 1;
}
