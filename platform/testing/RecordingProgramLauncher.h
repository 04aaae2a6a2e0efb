#pragma once
// A launcher that starts nothing: it records each start (program and
// arguments) and answers as the test says. Installed while it lives.
#include "platform/ProgramLauncher.h"

#include <functional>
#include <vector>

class RecordingProgramLauncher final : public ProgramLauncher {
public:
    struct Launch {
        QString program;
        QStringList arguments;
        bool waited = false;
    };

    RecordingProgramLauncher() { Install(this); }
    ~RecordingProgramLauncher() override { Install(nullptr); }

    bool succeed = true;
    QString failure = QStringLiteral("El programa no existe.");
    // Runs while a waited-for program "runs".
    std::function<void()> whileRunning;
    std::vector<Launch> starts;

    bool Start(const QString& program, const QStringList& arguments, const QString&, QString* error) override {
        return Record({program, arguments, false}, error);
    }
    bool RunAndWait(const QString& program, const QStringList& arguments, const QString&, QString* error) override {
        if (succeed && whileRunning) whileRunning();
        return Record({program, arguments, true}, error);
    }

private:
    bool Record(Launch start, QString* error) {
        starts.push_back(std::move(start));
        if (!succeed && error) *error = failure;
        return succeed;
    }
};
