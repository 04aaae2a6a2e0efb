#pragma once
// What every benchmark here shares: the size it runs at, a message presenter
// that prints instead of waiting, and the reporter that prints the ratio of
// the medians. Repetitions are interleaved: ours and the baseline take
// turns, so that a busy machine weighs on both alike.
#include "common/ui/Message.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

inline int RowCount(int fallback) {
    const int rows = qEnvironmentVariableIntValue("MERIDAN_BENCH_ROWS");
    return rows > 100 ? rows : fallback;
}

// A message from the program is a failure of the run: printed, never waited on.
class PrintedMessages final : public MessagePresenter {
public:
    int Present(const MessageRequest& request) override {
        std::fprintf(stderr, "%s\n", qPrintable(request.text));
        ++shown;
        return Button::Ok;
    }
    int shown = 0;
};

// Ratio of the medians of benchmark pairs (ours / baseline), by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] =
                    r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints the ratio with its target; false when it misses the target.
    bool PrintRatio(const char* label, const std::string& ours, const std::string& raw, double target) const {
        const auto o = medians_.find(ours), r = medians_.find(raw);
        if (o == medians_.end() || r == medians_.end() || r->second <= 0) return true;
        const double ratio = o->second / r->second;
        std::printf("  %-44s %6.2fx  (target %.1fx%s)\n", label, ratio, target, ratio <= target ? "" : ", MISSED");
        return ratio <= target;
    }

private:
    std::map<std::string, double> medians_;
};

// The desktop a benchmark runs the program on: offscreen unless the
// environment names a platform, its messages printed.
class Desktop {
public:
    Desktop(int& argc, char** argv) : app_(OffscreenUnlessNamed(argc), argv) { MessagePresenter::Install(&messages_); }

private:
    static int& OffscreenUnlessNamed(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
    QApplication app_;
    PrintedMessages messages_;
};

// Google Benchmark's flags, with five repetitions interleaved unless the
// caller chose otherwise. Flags of the benchmark's own are left alone.
inline void InitializeInterleaved(int argc, char** argv) {
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=5";
    static std::vector<char*> args;
    args.assign(argv, argv + argc);
    args.insert(args.begin() + 1, {interleave, repetitions});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
}

}  // namespace bench
