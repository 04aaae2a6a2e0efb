#pragma once
// How every benchmark here times the program against its baseline: the two
// take turns run by run, the one that goes first alternating, so that a
// change in the machine's load weighs on both sides of a pair alike; the
// figure is the median of the pairs' ratios. Needs no desktop, so that the
// whole-program benchmark uses it too.
#include <QtGlobal>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The size a benchmark runs at: MERIDAN_BENCH_ROWS, or its own default.
inline int RowCount(int fallback) {
    const int rows = qEnvironmentVariableIntValue("MERIDAN_BENCH_ROWS");
    return rows > 100 ? rows : fallback;
}

// How many pairs each comparison runs: MERIDAN_BENCH_PAIRS, default 11.
inline int PairCount() {
    const int pairs = qEnvironmentVariableIntValue("MERIDAN_BENCH_PAIRS");
    return pairs > 0 ? pairs : 11;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The value a share `q` of `values` lies at or below (nearest rank).
inline double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(q * double(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

// One side of a comparison: answers false when the run failed.
using Side = std::function<bool()>;

// Times `side` in milliseconds into `ms`; false when it failed.
inline bool Timed(const Side& side, double& ms) {
    const auto start = std::chrono::steady_clock::now();
    const bool done = side();
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return done;
}

// Registers `name` as one benchmark whose iterations are pairs of `ours` and
// `base`; it reports their median times and the median of the pairs' ratios
// as the counters ours_ms, base_ms and ratio, and the spread of the ratios
// as their quartiles ratio_q1 and ratio_q3. `settle`, when given, runs
// untimed before each run of either side, so that each starts from the same
// state and neither pays for what the other left.
inline void RegisterPairs(const std::string& name, Side ours, Side base, Side settle = {}) {
    benchmark::RegisterBenchmark(name.c_str(), [ours, base, settle](benchmark::State& state) {
        std::vector<double> oursMs, baseMs, ratios;
        bool oursFirst = true;
        const auto run = [&settle](const Side& side, double& ms) { return (!settle || settle()) && Timed(side, ms); };
        for (auto _ : state) {
            double o = 0, b = 0;
            const bool done = oursFirst ? run(ours, o) && run(base, b) : run(base, b) && run(ours, o);
            if (!done) {
                state.SkipWithError("a run failed");
                break;
            }
            oursFirst = !oursFirst;
            oursMs.push_back(o);
            baseMs.push_back(b);
            ratios.push_back(o / b);
        }
        state.counters["ours_ms"] = Median(oursMs);
        state.counters["base_ms"] = Median(baseMs);
        state.counters["ratio"] = Median(ratios);
        state.counters["ratio_q1"] = Quantile(ratios, 0.25);
        state.counters["ratio_q3"] = Quantile(ratios, 0.75);
    })->Unit(benchmark::kMillisecond)->Iterations(PairCount());
}

// Keeps each paired benchmark's ratio and its spread by name, to print them
// with its target.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratios {
        double median = -1, q1 = -1, q3 = -1;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const auto found = r.counters.find("ratio");
            if (found == r.counters.end() || r.error_occurred) continue;
            const auto counter = [&r](const char* name) {
                const auto c = r.counters.find(name);
                return c == r.counters.end() ? -1.0 : double(c->second);
            };
            ratios_[r.run_name.function_name] = {found->second, counter("ratio_q1"), counter("ratio_q3")};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints the ratio with its quartiles and its target; false when it
    // misses the target.
    bool PrintRatio(const char* label, const std::string& name, double target) const {
        const auto found = ratios_.find(name);
        if (found == ratios_.end()) return true;
        const Ratios& r = found->second;
        std::printf("  %-44s %6.2fx  (quartiles %.2f-%.2f, target %.1fx%s)\n", label, r.median, r.q1, r.q3, target,
                    r.median <= target ? "" : ", MISSED");
        return r.median <= target;
    }

private:
    std::map<std::string, Ratios> ratios_;
};

}  // namespace bench
