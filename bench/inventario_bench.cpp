// The product list written to a spreadsheet through the program's own
// routine (ExportaInventario into the spreadsheet class), beside the
// plainest SQL a good engineer would write for the same sheet through the
// engine's own C library: one query of the products in code order written
// straight through libxlsxwriter. Both sheets are checked equal cell by
// cell before timing; the two then take turns run by run, each from a settled
// database (SQLite's log checkpointed). On SQLite, and on MariaDB when the
// test server's socket is given. Products:
// MERIDAN_BENCH_ROWS (default 100,000), e.g.
//   MERIDAN_TEST_MARIADB_SOCKET=/path/mysql.sock MERIDAN_BENCH_ROWS=100000 build/bench/inventario_bench
#include "bench/BooksCompany.h"
#include "common/data/tables/INVENTML.h"
#include "front/specialops/InventarioExcel.h"
#include "platform/MSEXCELCLASS.h"
#include "platform/testing/RecordingSpreadsheetOpener.h"

namespace {

using bench::Cells;

// The company of each engine and its products (one in seven pays no tax,
// a third have no reference, codes and names with accented letters), made
// when first asked for; the one asked for last is the one the program
// works on.
class Products {
public:
    Products(bench::Engine engine, int rows) : db_(engine), rows_(rows) {
        PAR = PARAMEML();
        PAR.NUMEMPRESA = 1;
        PAR.NOMBRE = "Comercial Los Andes, C.A.";
        if (Access<PARAMEML>().Insert() != Level::Benign) std::abort();
        Fill();
    }
    void Use() const { db_.Use(); }
    bool Settle() const { return db_.Settle(); }
    bench::RawDb& Raw() const { return db_.Raw(); }
    int Rows() const { return rows_; }

private:
    void Fill() const {
        Raw().Exec("BEGIN");
        const auto insert = Raw().Prepare(
            "INSERT INTO INVENTML (CODPRO, CODIGO, CODREF, DESCRIP1, COSACT, COSPRO, PRECIO1, PRECIO2, PRECIO3, "
            "UTILIDAD1, UTILIDAD2, UTILIDAD3, EXISTEN1, EXISTEN2, EXISTEN3, EXISTEN4, EXISTEN5, EXISTENANT, IMPPOR) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < rows_; ++i) {
            char code[16];
            // Inserted out of code order.
            std::snprintf(code, sizeof code, "P%07d", int((i * 7919LL) % rows_));
            int c = 1;
            insert->Text(c++, code);
            insert->Text(c++, code);
            insert->Text(c++, i % 3 ? "REF-" + std::to_string(i % 9000) : std::string());
            insert->Text(c++, "Artículo de ferretería número " + std::to_string(i));
            const long long cost = 100 + (i * 7919LL) % 10000000;
            for (long long amount : {cost, cost * 19 / 20, cost * 3 / 2, cost * 7 / 5, cost * 13 / 10})
                insert->Units(c++, amount, 2);
            for (long long margin : {5000LL, 4000LL, 3000LL}) insert->Units(c++, margin, 2);
            for (long long stock : {i % 1000 * 1005LL, 2000LL, 0LL, -i % 7 * 125LL, i % 3 * 500LL, i % 500 * 10LL})
                insert->Units(c++, stock, 3);
            insert->Units(c++, i % 7 == 0 ? 0 : 1600, 2);
            insert->Run();
        }
        Raw().Exec("COMMIT");
    }

    bench::BenchDatabase db_;
    int rows_;
};

const Products& Data(bench::Engine engine) {
    static std::map<bench::Engine, std::unique_ptr<Products>> made;
    auto& products = made[engine];
    if (!products) products = std::make_unique<Products>(engine, bench::RowCount(100000));
    products->Use();
    return *products;
}

bool Ours(bench::Engine engine, const QString& folder) {
    Data(engine);
    RecordingSpreadsheetOpener opener(folder);
    MSEXCELCLASS excel;
    excel.StartOnControl(0, 0, 1);
    return admin::ExportaInventario(excel);
}

void Raw(bench::Engine engine, const QString& folder, Cells* record) {
    bench::RawSheet sheet(folder, record);
    lxw_format* amount = sheet.NumberFormat("###,###,###,##0.00");
    lxw_format* rate = sheet.NumberFormat("##0.00");
    sheet.Text(1, 1, "Comercial Los Andes, C.A.", sheet.name);
    sheet.Text(2, 1, "Inventario de Productos", sheet.title);
    const char* const headings[] = {"Codigo",        "Referencia",    "Descripcion",     "Costo actual",
                                    "Costo Promedio", "Precio 1",     "Uti. Precio 1",   "Precio 2",
                                    "Uti. Precio 2",  "Precio 3",     "Uti. Precio 3",   "Existencia",
                                    "Existencia Ant.", "% IVA",       "Exento"};
    for (int c = 1; c <= 15; ++c) sheet.Heading(8, c, headings[c - 1]);

    const auto s = Data(engine).Raw().Prepare(
        "SELECT CODPRO, CODREF, DESCRIP1, COSACT, COSPRO, PRECIO1, UTILIDAD1, PRECIO2, UTILIDAD2, PRECIO3, UTILIDAD3, "
        "EXISTEN1 + EXISTEN2 + EXISTEN3 + EXISTEN4 + EXISTEN5, EXISTENANT, IMPPOR FROM INVENTML ORDER BY CODPRO");
    const std::string accent = "\xC2\xB4";
    int row = 9;
    while (s->Step()) {
        ++row;
        sheet.Text(row, 1, accent + s->String(0));
        sheet.Text(row, 2, accent + s->String(1));
        sheet.Text(row, 3, s->String(2));
        for (int c = 3; c <= 10; ++c) sheet.Number(row, c + 1, double(s->UnitsAt(c, 2)) / 100, amount);
        sheet.Number(row, 12, double(s->UnitsAt(11, 3)) / 1000, amount);
        sheet.Number(row, 13, double(s->UnitsAt(12, 3)) / 1000, amount);
        const long long tax = s->UnitsAt(13, 2);
        sheet.Number(row, 14, double(tax) / 100, rate);
        sheet.Text(row, 15, tax > 0 ? "No" : "Si");
    }
    sheet.Width(1, 20);
    sheet.Width(2, 25);
    sheet.Width(3, 40);
    sheet.Width(5, 40);
    sheet.Close();
}

bool SameSheet(bench::Engine engine) {
    QTemporaryDir folder;
    Cells ours, raw;
    {
        RecordingSheetSink sink;
        if (!Ours(engine, folder.path()) || sink.books.empty()) return false;
        ours = bench::RecordedCells(sink.Last());
    }
    Raw(engine, folder.path(), &raw);
    const bool same = bench::SameCells(ours, raw);
    std::printf("%s: product list of %d products, %zu cells, %s\n", bench::EngineName(engine), Data(engine).Rows(),
                raw.size(), same ? "equal cell for cell" : "DIFFER");
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Desktop desktop(argc, argv);
    GLO::IDIMPUESTO = "IVA";
    benchmark::Initialize(&argc, argv);
    bool same = true;
    for (bench::Engine engine : bench::Engines()) {
        same = SameSheet(engine) && same;
        bench::RegisterPairs(
            std::string("BM_Inventory/") + bench::EngineName(engine),
            [engine] {
                QTemporaryDir folder;
                return Ours(engine, folder.path());
            },
            [engine] {
                QTemporaryDir folder;
                Raw(engine, folder.path(), nullptr);
                return true;
            },
            [engine] { return Data(engine).Settle(); });
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (bench::Engine engine : bench::Engines()) {
        std::printf("\nMedians of the pairs' ratios (ours / plain SQL), %s:\n", bench::EngineName(engine));
        reporter.PrintRatio("product list", std::string("BM_Inventory/") + bench::EngineName(engine), 1.3);
    }
    benchmark::Shutdown();
    return same ? 0 : 1;
}
