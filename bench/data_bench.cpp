// Fetch by key and a 50-row page in key order through the file managers,
// each beside the same operation written directly against SQLite's C API on
// the same file, in the same run. The ratios (ours / raw) are printed at the
// end. Table size: MERIDAN_BENCH_ROWS (default 1,000,000), e.g.
//   MERIDAN_BENCH_ROWS=1000000 build/bench/data_bench
// On a busy machine add --benchmark_repetitions=5: the ratios then compare
// the medians.
#include "common/data/FileManager.h"
#include "common/data/TextCollation.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <sqlite3.h>
#include <string>

namespace {

struct BENCHROWS {
    using Record = BENCHROWS;
    CString<21> CODIGO;
    CString<41> NOMBRE;
    Long GRUPO = 0;
    Dec<17, 2> MONTO;

    static inline const KeyName KEYBEN01{"KEYBEN01"};

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<BENCHROWS>("BENCHROWS", "BEN")
                                        .Field("CODIGO", &BENCHROWS::CODIGO)
                                        .Field("NOMBRE", &BENCHROWS::NOMBRE)
                                        .Field("GRUPO", &BENCHROWS::GRUPO)
                                        .Field("MONTO", &BENCHROWS::MONTO)
                                        .Key("KEYBEN01", {"CODIGO"}, KeyKind::Unique);
        return def;
    }
    static BENCHROWS& Buffer();
};
thread_local BENCHROWS BEN;
BENCHROWS& BENCHROWS::Buffer() { return BEN; }

int RowCount() {
    const int rows = qEnvironmentVariableIntValue("MERIDAN_BENCH_ROWS");
    return rows > 100 ? rows : 1000000;
}

QString CodeOf(int i) { return QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')); }

// The database, built once per process: schema through the data layer, rows
// in one raw transaction.
struct Fixture {
    QTemporaryDir folder;
    std::unique_ptr<Database> db;
    sqlite3* raw = nullptr;
    int rows = RowCount();

    Fixture() {
        ConnectionSettings settings;
        settings.folder = folder.path();
        db = std::make_unique<Database>(settings);
        if (!db->Open({&BENCHROWS::Def()})) std::abort();
        db->MakeCurrent();
        const QByteArray file = folder.filePath(QStringLiteral("Meridan.db")).toUtf8();
        if (sqlite3_open(file.constData(), &raw) != SQLITE_OK || !RegisterTextCollation(raw)) std::abort();
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(raw, "INSERT INTO BENCHROWS (CODIGO, NOMBRE, GRUPO, MONTO) VALUES (?, ?, ?, ?)", -1,
                           &insert, nullptr);
        for (int i = 0; i < rows; ++i) {
            const std::string code = CodeOf(i).toStdString();
            const std::string name = "Producto de prueba " + std::to_string(i);
            sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, i % 100);
            sqlite3_bind_int64(insert, 4, 12345 + i);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    ~Fixture() { sqlite3_close(raw); }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

struct RawRow {
    std::string code, name;
    int group = 0;
    long long amount = 0;
};

RawRow ReadRaw(sqlite3_stmt* s) {
    return {reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
            reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), sqlite3_column_int(s, 2),
            sqlite3_column_int64(s, 3)};
}

void BM_FetchByKey_Ours(benchmark::State& state) {
    Fixture& f = Data();
    std::mt19937 random(1);
    for (auto _ : state) {
        BEN.CODIGO = CodeOf(int(random() % f.rows));
        if (Access<BENCHROWS>().Fetch(BENCHROWS::KEYBEN01) != Level::Benign) state.SkipWithError("fetch failed");
        benchmark::DoNotOptimize(BEN.MONTO);
    }
}

void BM_FetchByKey_Raw(benchmark::State& state) {
    Fixture& f = Data();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(f.raw, "SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHROWS WHERE CODIGO = ? LIMIT 1", -1, &s,
                       nullptr);
    std::mt19937 random(1);
    for (auto _ : state) {
        const std::string code = CodeOf(int(random() % f.rows)).toStdString();
        sqlite3_bind_text(s, 1, code.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) != SQLITE_ROW) state.SkipWithError("fetch failed");
        benchmark::DoNotOptimize(ReadRaw(s));
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

int PageStart(const benchmark::State& state) {
    return state.range(0) == 0 ? 10 : Data().rows - 60;
}

void BM_Page50_Ours(benchmark::State& state) {
    auto files = Access<BENCHROWS>();
    BENCHROWS at;
    at.CODIGO = CodeOf(PageStart(state));
    const KeyPosition from = files.PositionOf(BENCHROWS::KEYBEN01, at);
    for (auto _ : state) {
        auto page = files.ReadPage(BENCHROWS::KEYBEN01, Direction::Forward, from, 50);
        if (!page || page->size() != 50) state.SkipWithError("page failed");
        benchmark::DoNotOptimize(page);
    }
}

void BM_Page50_Raw(benchmark::State& state) {
    Fixture& f = Data();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(f.raw,
                       "SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHROWS WHERE CODIGO > ? ORDER BY CODIGO LIMIT 50",
                       -1, &s, nullptr);
    const std::string from = CodeOf(PageStart(state)).toStdString();
    for (auto _ : state) {
        sqlite3_bind_text(s, 1, from.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<RawRow> page;
        while (sqlite3_step(s) == SQLITE_ROW) page.push_back(ReadRaw(s));
        if (page.size() != 50) state.SkipWithError("page failed");
        benchmark::DoNotOptimize(page);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

BENCHMARK(BM_FetchByKey_Ours);
BENCHMARK(BM_FetchByKey_Raw);
BENCHMARK(BM_Page50_Ours)->Arg(0)->Arg(1)->ArgName("atEnd");
BENCHMARK(BM_Page50_Raw)->Arg(0)->Arg(1)->ArgName("atEnd");

// Keeps each benchmark's time per iteration so that the ratios can be
// printed; with repetitions, the median of them.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.iterations > 0 && (r.run_type == Run::RT_Iteration || median))
                times[r.run_name.str()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        std::printf("\nRatios (ours / raw SQLite C API), %d rows:\n", Data().rows);
        const std::pair<const char*, const char*> pairs[] = {
            {"BM_FetchByKey_Ours", "BM_FetchByKey_Raw"},
            {"BM_Page50_Ours/atEnd:0", "BM_Page50_Raw/atEnd:0"},
            {"BM_Page50_Ours/atEnd:1", "BM_Page50_Raw/atEnd:1"},
        };
        for (const auto& [ours, raw] : pairs) {
            auto o = times.find(ours), r = times.find(raw);
            if (o != times.end() && r != times.end() && r->second > 0)
                std::printf("  %-26s %6.2fx\n", ours, o->second / r->second);
        }
        auto first = times.find("BM_Page50_Ours/atEnd:0"), last = times.find("BM_Page50_Ours/atEnd:1");
        if (first != times.end() && last != times.end() && first->second > 0)
            std::printf("  page near the end / page at row 10: %6.2fx\n", last->second / first->second);
    }

private:
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Data();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
