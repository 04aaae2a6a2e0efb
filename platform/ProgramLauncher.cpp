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

// Why `program` cannot start in `workingFolder`, or nothing. The system's
// own reasons for a failed start reach the program only as English text
// ("execvp: No such file or directory"), so the usual ones are found first.
QString Unstartable(const QString& program, const QString& workingFolder) {
    const QFileInfo file(program);
    if (!file.exists()) return QStringLiteral("El programa no existe.");
    if (!file.isFile() || !file.isExecutable()) return QStringLiteral("El archivo no es un programa ejecutable.");
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir())
        return QStringLiteral("La carpeta de trabajo %1 no existe.").arg(QDir::toNativeSeparators(workingFolder));
    return QString();
}

// Any other failure: the system refused to run the file.
const QString kNotStarted = QStringLiteral("El sistema no pudo ejecutar el programa.");

QProcess& Prepared(QProcess& process, const QString& program, const QStringList& arguments,
                   const QString& workingFolder) {
    process.setProgram(QFileInfo(program).absoluteFilePath());
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    return process;
}

class ProcessLauncher final : public ProgramLauncher {
public:
    bool Start(const QString& program, const QStringList& arguments, const QString& workingFolder,
               QString* error) override {
        if (const QString reason = Unstartable(program, workingFolder); !reason.isEmpty()) return Fail(error, reason);
        QProcess process;
        if (Prepared(process, program, arguments, workingFolder).startDetached()) return true;
        return Fail(error, kNotStarted);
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
    if (const QString reason = Unstartable(program, workingFolder); !reason.isEmpty()) return Fail(error, reason);
    QProcess process;
    Prepared(process, program, arguments, workingFolder);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted()) return Fail(error, kNotStarted);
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
