// Start-up of the two programs as whole processes, each against a bare Qt
// Widgets window (bench/bare_window.cpp), headless: from the moment the
// process is started to its end once its first window is shown (Quillon's
// main frame, the portal's login), under the start witness that ends it
// there (common/testing/TestigoArranque.h). Runs go in interleaved pairs, so
// that a drift of the machine's speed touches both, each pair in the other
// order from the one before; every two pairs give a ratio of times and one
// of peak memory (the process's largest resident size), and the medians are
// printed with the targets, beside the count of shared objects each maps.
//
// The installation is made in a temporary folder as scripts/run makes one,
// with a cache folder of its own for the user; the first start of each
// program there is not counted (the portal's creates and seeds the company
// database, and each keeps the pictures it draws, as a user's first start
// does). Every counted run must have shown its window and ended by itself,
// or the benchmark fails.
//   bench/startup            (MERIDAN_BENCH_RUNS pairs per program, default 60)
#include "bench/PairedRuns.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTarget = 1.5;

struct Run {
    double milliseconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Starts `program` with `arguments` in `folder`, waits for its end and
// reads the system's own accounting of it. Given `loaderLog`, the dynamic
// loader writes there (as loaderLog.PID) each shared object it maps.
Run Time(const QString& program, const QStringList& arguments, const QString& folder, const QString& witness,
         const QString& loaderLog = {}) {
    std::vector<QByteArray> storage{QFile::encodeName(program)};
    for (const QString& a : arguments) storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    const QByteArray directory = QFile::encodeName(folder);
    const QByteArray witnessVariable = QFile::encodeName(witness);
    const QByteArray loaderLogVariable = QFile::encodeName(loaderLog);
    // The user's cache of the installation's own, which the warm-up fills
    // as a user's first start does.
    const QByteArray cacheVariable = QFile::encodeName(QDir(folder).filePath(QStringLiteral("cache")));

    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("MERIDAN_TESTIGO_ARRANQUE", witnessVariable.constData(), 1);
        setenv("XDG_CACHE_HOME", cacheVariable.constData(), 1);
        if (!loaderLogVariable.isEmpty()) {
            setenv("LD_DEBUG", "files", 1);
            setenv("LD_DEBUG_OUTPUT", loaderLogVariable.constData(), 1);
        }
        if (chdir(directory.constData()) != 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    if (child < 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.milliseconds = Now() - start;
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The shared objects one run of `program` maps, itself included, by the
// dynamic loader's own account; 0 when the run failed.
int SharedObjects(const QString& program, const QStringList& arguments, const QString& folder, const QString& witness) {
    const QString log = QDir(folder).filePath(QStringLiteral("cargador"));
    if (!Time(program, arguments, folder, witness, log).ok) return 0;
    int count = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("cargador.*")}, QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly)) count += 1 + file.readAll().count("generating link map");
        file.remove();
    }
    return count;
}

// The window the witness saw end the start, or nothing.
bool WitnessSaw(const QString& witness, const QString& window) {
    QFile file(witness);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("ventanas=")) && line.mid(9).split(QLatin1Char(',')).contains(window))
            return text.contains(QLatin1String("\nusuario="));
    return false;
}

// The launch code the portal's first start wrote for this installation.
QString LaunchCode(const QString& settingsPath) {
    return QSettings(settingsPath, QSettings::IniFormat).value(QStringLiteral("Instalacion/CodigoA")).toString();
}

bool Install(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) return false;
    return true;
}

struct Program {
    const char* name;
    QString path;
    QStringList arguments;
    QString window;   // the window that ends its start
};

// Interleaved pairs of `program` and the bare window; false when a run of
// either did not show its window and end by itself. The pairs alternate
// which of the two starts first, and each ratio is taken over two pairs in
// a row, one in each order (the geometric mean of their two ratios): a
// machine may start processes alternately on a faster and a slower
// processor, and a fixed order would give one of the two the faster one
// every time.
bool Compare(const Program& program, const QString& folder, int pairs) {
    const QString witness = QDir(folder).filePath(QStringLiteral("testigo.txt"));
    const auto runOurs = [&](int pair) {
        QFile::remove(witness);
        const Run ours = Time(program.path, program.arguments, folder, witness);
        if (ours.ok && WitnessSaw(witness, program.window)) return ours;
        std::fprintf(stderr, "%s did not show %s and end (run %d)\n", program.name, qPrintable(program.window),
                     pair + 1);
        return Run{};
    };
    const auto runBare = [&](int pair) {
        const Run bare = Time(QStringLiteral(MERIDAN_BARE_WINDOW_PATH), {}, folder, witness);
        if (!bare.ok) std::fprintf(stderr, "the bare window did not end by itself (run %d)\n", pair + 1);
        return bare;
    };
    std::vector<Run> ours, bare;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            ours.push_back(runOurs(i));
            if (ours.back().ok) bare.push_back(runBare(i));
        } else {
            bare.push_back(runBare(i));
            if (bare.back().ok) ours.push_back(runOurs(i));
        }
        if (ours.size() != bare.size() || !ours.back().ok || !bare.back().ok) return false;
    }
    std::vector<double> ms, mb, bareMs, bareMb, timeRatios, memoryRatios;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        ms.push_back(ours[i].milliseconds);
        mb.push_back(ours[i].peakMegabytes);
        bareMs.push_back(bare[i].milliseconds);
        bareMb.push_back(bare[i].peakMegabytes);
    }
    for (std::size_t i = 0; i + 1 < ours.size(); i += 2) {
        timeRatios.push_back(std::sqrt(ms[i] * ms[i + 1] / (bareMs[i] * bareMs[i + 1])));
        memoryRatios.push_back(std::sqrt(mb[i] * mb[i + 1] / (bareMb[i] * bareMb[i + 1])));
    }
    const int objects = SharedObjects(program.path, program.arguments, folder, witness);
    const int bareObjects = SharedObjects(QStringLiteral(MERIDAN_BARE_WINDOW_PATH), {}, folder, witness);
    const double timeRatio = bench::Median(timeRatios);
    const double memoryRatio = bench::Median(memoryRatios);
    std::printf("%-12s start to %-19s %7.1f ms %6.1f MB | bare window %6.1f ms %6.1f MB | "
                "ratio time %.2fx [%.2f-%.2f] (target <= %.1fx%s) memory %.2fx [%.2f-%.2f] (target <= %.1fx%s)  "
                "[%d pairs, medians, quartiles of the ratios of two pairs in both orders] | shared objects %d, bare window %d\n",
                program.name, qPrintable(program.window), bench::Median(ms), bench::Median(mb),
                bench::Median(bareMs), bench::Median(bareMb), timeRatio, bench::Quantile(timeRatios, 0.25),
                bench::Quantile(timeRatios, 0.75), kTarget, timeRatio <= kTarget ? ", met" : ", NOT met",
                memoryRatio, bench::Quantile(memoryRatios, 0.25), bench::Quantile(memoryRatios, 0.75), kTarget,
                memoryRatio <= kTarget ? ", met" : ", NOT met", pairs, objects, bareObjects);
    return true;
}

}  // namespace

int main() {
    const int asked = qEnvironmentVariableIntValue("MERIDAN_BENCH_RUNS");
    const int pairs = asked > 0 ? asked : 60;
    QTemporaryDir installation;
    const QString folder = installation.path();
    QDir(folder).mkpath(QStringLiteral("MQor"));
    QDir(folder).mkpath(QStringLiteral("Reportes"));
    QFile settings(QDir(folder).filePath(QStringLiteral("Meridan.ini")));
    if (!Install(QStringLiteral(MERIDAN_QUILLON_PATH), QDir(folder).filePath(QStringLiteral("MQor/Quillon"))) ||
        !Install(QStringLiteral(MERIDAN_PORTAL_PATH), QDir(folder).filePath(QStringLiteral("Meridan_Oru"))) ||
        !CopyFolder(QStringLiteral(MERIDAN_IMAGES_DIR), QDir(folder).filePath(QStringLiteral("Imagenes"))) ||
        !settings.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "the installation could not be made in %s\n", qPrintable(folder));
        return 1;
    }
    settings.write(QStringLiteral("[Sistemas]\ndriver=SQLite\ndatabase=Meridan.db\npais=58\nReportes=%1\n\n"
                                  "[Instalacion]\nModoPortal=1\n")
                       .arg(QDir(folder).filePath(QStringLiteral("Reportes")))
                       .toUtf8());
    settings.close();

    const Program portal{"Meridan_Oru", QDir(folder).filePath(QStringLiteral("Meridan_Oru")), {}, QStringLiteral("Login")};
    // The portal's first start creates and seeds the database and writes the
    // installation's launch codes: a warm-up for both programs.
    if (!Compare(portal, folder, 2)) return 1;
    const Program quillon{"Quillon", QDir(folder).filePath(QStringLiteral("MQor/Quillon")),
                          {LaunchCode(settings.fileName()), QStringLiteral("ADMIN"), QStringLiteral("ADMIN,0,1")},
                          QStringLiteral("Main_Administrativo")};
    if (!Compare(quillon, folder, 2)) return 1;
    std::printf("--\n");
    return Compare(quillon, folder, pairs) && Compare(portal, folder, pairs) ? 0 : 1;
}
