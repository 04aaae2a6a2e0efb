#include "platform/ProgramLauncher.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace {

class ProcessLauncher final : public ProgramLauncher {
public:
    bool Start(const QString& program, const QStringList& arguments, const QString& workingFolder,
               QString* error) override {
        const QFileInfo file(program);
        if (!file.exists()) return Fail(error, QStringLiteral("El programa no existe."));
        if (!file.isFile() || !file.isExecutable())
            return Fail(error, QStringLiteral("El archivo no es un programa ejecutable."));
        QProcess process;
        process.setProgram(file.absoluteFilePath());
        process.setArguments(arguments);
        process.setWorkingDirectory(workingFolder);
        process.setStandardInputFile(QProcess::nullDevice());
        if (process.startDetached()) return true;
        return Fail(error, process.errorString());
    }

private:
    static bool Fail(QString* error, const QString& reason) {
        if (error) *error = reason;
        return false;
    }
};

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

ProgramLauncher*& Installed() {
    static ProgramLauncher* launcher = nullptr;
    return launcher;
}

}  // namespace

ProgramLauncher& ProgramLauncher::Current() {
    static ProcessLauncher processes;
    ProgramLauncher* installed = Installed();
    return installed ? *installed : processes;
}

void ProgramLauncher::Install(ProgramLauncher* launcher) { Installed() = launcher; }

bool ProgramLauncher::RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder,
                                 QString* error) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted()) return Fail(error, process.errorString());
    if (process.state() != QProcess::NotRunning) loop.exec();
    return true;
}
