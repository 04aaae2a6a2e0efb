#include "platform/ProgramLauncher.h"

#include "common/ui/Message.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace {

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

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
};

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

QString ExecutableName(const QString& name) {
#ifdef Q_OS_WIN
    return name + QStringLiteral(".exe");
#else
    return name;
#endif
}

void ShowStartFailure(const QString& program, const QString& reason) {
    Message(QStringLiteral("No se pudo iniciar el programa ") + QDir::toNativeSeparators(program) +
                QStringLiteral("|") + reason,
            QStringLiteral("Mensaje de Error"), Icon::Stop);
}

bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    QString reason;
    if (ProgramLauncher::Current().Start(program, arguments, workingFolder, &reason)) return true;
    ShowStartFailure(program, reason);
    return false;
}
