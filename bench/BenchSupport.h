#pragma once
// What the benchmarks that run the programs' routines share beside their
// paired runs: the build's modules, and a desktop whose messages are
// printed instead of waited on.
#include "bench/PairedRuns.h"
#include "common/ui/Message.h"

#include <QApplication>
#include <cstdio>

namespace bench {

// The modules the programs load from their own folder (the spreadsheet
// writer) are found in the build's folder of them.
inline void FindModules() { QCoreApplication::addLibraryPath(QStringLiteral(MERIDAN_MODULE_DIR)); }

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

// The desktop a benchmark runs the program on: offscreen unless the
// environment names a platform, its messages printed.
class Desktop {
public:
    Desktop(int& argc, char** argv) : app_(OffscreenUnlessNamed(argc), argv) {
        MessagePresenter::Install(&messages_);
        FindModules();
    }

private:
    static int& OffscreenUnlessNamed(int& argc) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
    QApplication app_;
    PrintedMessages messages_;
};

}  // namespace bench
