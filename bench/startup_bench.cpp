// Start-up of the two programs as whole processes, each against a bare Qt
// Widgets window (bench/bare_window.cpp), on two desktops:
// - headless (Qt's offscreen platform): from the moment the process is
//   started to its end once its first window is painted (Quillon's main frame,
//   the portal's login): no display server sees the window there, so the
//   program's own start report tells it and ends the program
//   (common/ui/StartReport.h);
// - a real X display (an Xvfb of its own, managed by openbox, Qt's xcb
//   platform): from the moment the process is started to its first window
//   mapped and painted, as the X server sees it (the window's first damage
//   after its map, watched through the DAMAGE extension), the peak memory
//   being the process's largest resident size up to then; the window is
//   then closed as the window manager's close button closes it.
// Runs go in interleaved pairs, so that a drift of the machine's speed
// touches both, each pair in the other order from the one before; every two
// pairs give a ratio of times and one of peak memory, and the medians are
// printed with their quartiles and the targets, beside the count of shared
// objects each maps.
//
// The installation is made in a temporary folder as scripts/run makes one;
// the first starts there are not counted (the portal's creates and seeds
// the company database). Every counted run must have shown its window and
// ended by itself, or the benchmark fails.
//   bench/startup            (MERIDAN_BENCH_RUNS pairs per program and desktop, default 60)
#include "bench/PairedRuns.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <poll.h>
#include <set>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

constexpr double kTarget = 1.5;
// Longest a start may take, on either desktop, before the run fails.
constexpr double kLongestStartMs = 30000;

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

struct Program {
    const char* name;
    QString path;
    QStringList arguments;
    QString window;   // the window that ends its start, as its start report names it; none for the bare window
};

// The process that runs `program` in `folder` with `environment` set (an
// empty value unsets the variable). Given `loaderLog`, the dynamic loader
// writes there (as loaderLog.PID) each shared object it maps. -1 when it
// could not be started.
pid_t Start(const Program& program, const QString& folder, const std::vector<std::pair<const char*, QByteArray>>& environment,
            const QString& loaderLog) {
    std::vector<QByteArray> storage{QFile::encodeName(program.path)};
    for (const QString& a : program.arguments) storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    const QByteArray directory = QFile::encodeName(folder);
    const QByteArray loaderLogVariable = QFile::encodeName(loaderLog);
    // A runtime folder, as a desktop session gives one.
    const QByteArray runtimeVariable = QFile::encodeName(QDir(folder).filePath(QStringLiteral("runtime")));

    const pid_t child = fork();
    if (child != 0) return child;
    for (const auto& [name, value] : environment) {
        if (value.isEmpty()) unsetenv(name);
        else setenv(name, value.constData(), 1);
    }
    setenv("XDG_RUNTIME_DIR", runtimeVariable.constData(), 1);
    if (!loaderLogVariable.isEmpty()) {
        setenv("LD_DEBUG", "files", 1);
        setenv("LD_DEBUG_OUTPUT", loaderLogVariable.constData(), 1);
    }
    if (chdir(directory.constData()) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
}

// Whether `child` ended by itself with success within `milliseconds`; one
// that did not is killed.
bool EndedWell(pid_t child, double milliseconds, rusage* usage = nullptr) {
    const int process = int(syscall(SYS_pidfd_open, child, 0));
    pollfd ended{process, POLLIN, 0};
    const bool inTime = process >= 0 && poll(&ended, 1, int(milliseconds)) == 1;
    if (process >= 0) close(process);
    if (!inTime) kill(child, SIGKILL);
    int status = 0;
    return wait4(child, &status, 0, usage) == child && inTime && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The largest resident size `pid` has had so far, in megabytes; 0 when it
// cannot be read.
double PeakResidentMegabytes(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Whether the start report names `window` as the one that ended the start.
bool ReportShows(const QString& report, const QString& window) {
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("ventanas=")) && line.mid(9).split(QLatin1Char(',')).contains(window))
            return text.contains(QLatin1String("\nusuario="));
    return false;
}

// A desktop the programs start on: one start of a program there, measured.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual const char* Name() const = 0;
    virtual Run Time(const Program& program, const QString& folder, const QString& loaderLog = {}) = 0;
};

// Qt's offscreen platform: the start ends when the program's start report
// has seen the window that ends it, and the program then ends itself.
class Offscreen final : public Desktop {
public:
    const char* Name() const override { return "offscreen"; }
    Run Time(const Program& program, const QString& folder, const QString& loaderLog) override {
        const QString report = QDir(folder).filePath(QStringLiteral("arranque.txt"));
        QFile::remove(report);
        const double start = Now();
        const pid_t child = Start(program, folder,
                                  {{"QT_QPA_PLATFORM", "offscreen"}, {"MERIDAN_START_REPORT", QFile::encodeName(report)}},
                                  loaderLog);
        Run run;
        rusage usage{};
        if (child < 0 || !EndedWell(child, kLongestStartMs, &usage)) return run;
        run.milliseconds = Now() - start;
        run.peakMegabytes = usage.ru_maxrss / 1024.0;
        run.ok = program.window.isEmpty() || ReportShows(report, program.window);
        return run;
    }
};

// A client of the X server that watches the top-level windows of the
// other clients: which are mapped, and when each is first drawn into after
// its map (a damage report of the DAMAGE extension, which the server makes
// as it draws what the client sends). It asks to see a window as soon as
// the server tells it was created, well before the window manager has
// handled the window's map.
class PaintWatcher {
public:
    explicit PaintWatcher(const QByteArray& display) : connection_(xcb_connect(display.constData(), &screen_)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) return;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screen_; ++i) xcb_screen_next(&screens);
        root_ = screens.data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        pidAtom_ = Atom("_NET_WM_PID");
        protocolsAtom_ = Atom("WM_PROTOCOLS");
        deleteAtom_ = Atom("WM_DELETE_WINDOW");
        managerAtom_ = Atom("_NET_SUPPORTING_WM_CHECK");
        ready_ = true;
    }
    ~PaintWatcher() { xcb_disconnect(connection_); }

    bool Ready() const { return ready_; }

    // Whether a window manager has taken the display within `milliseconds`.
    bool ManagerArrives(double milliseconds) {
        const double deadline = Now() + milliseconds;
        while (Now() < deadline) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, root_, managerAtom_, XCB_ATOM_WINDOW, 0, 1), nullptr);
            const bool present = reply && xcb_get_property_value_length(reply) > 0;
            free(reply);
            if (present) return true;
            usleep(10000);
        }
        return false;
    }

    // The first top-level window of process `pid` to be drawn into once
    // mapped; 0 when none was by `deadline` (on the Now() clock).
    xcb_window_t WaitForPaint(pid_t pid, double deadline) {
        Forget();
        while (Now() < deadline) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(connection_), &free);
            if (!event) {
                if (xcb_connection_has_error(connection_)) return 0;
                pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
                poll(&wait, 1, 10);
                continue;
            }
            if (const xcb_window_t painted = Take(*event, pid)) return painted;
        }
        return 0;
    }

    // Asks `window` to close, as the window manager's close button does.
    void Close(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocolsAtom_;
        message.data.data32[0] = deleteAtom_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        free(reply);
        return atom;
    }

    // What an earlier run left: its windows are gone, and their events.
    void Forget() {
        while (xcb_generic_event_t* stale = xcb_poll_for_event(connection_)) free(stale);
        mapped_.clear();
    }

    // The window `event` shows drawn into after its map, when it is one of
    // `pid`'s; 0 otherwise.
    xcb_window_t Take(const xcb_generic_event_t& event, pid_t pid) {
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (created.parent == root_) Watch(created.window);
        } else if (type == XCB_MAP_NOTIFY) {
            mapped_.insert(reinterpret_cast<const xcb_map_notify_event_t&>(event).window);
        } else if (type == XCB_UNMAP_NOTIFY) {
            mapped_.erase(reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window);
        } else if (type == damageNotify_) {
            const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            // Reported again at the next drawing, whatever this one was.
            xcb_damage_subtract(connection_, damaged.damage, XCB_NONE, XCB_NONE);
            xcb_flush(connection_);
            if (mapped_.count(damaged.drawable) && ProcessOf(damaged.drawable) == pid) return damaged.drawable;
        }
        return 0;
    }

    // Its maps and the drawing into it are reported from now on.
    void Watch(xcb_window_t window) {
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
        xcb_damage_create(connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    }

    // The process the window's client says it is (_NET_WM_PID); 0 when it
    // does not say.
    pid_t ProcessOf(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
        free(reply);
        return pid;
    }

    int screen_ = 0;
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageNotify_ = 0;
    xcb_atom_t pidAtom_ = XCB_NONE, protocolsAtom_ = XCB_NONE, deleteAtom_ = XCB_NONE, managerAtom_ = XCB_NONE;
    std::set<xcb_window_t> mapped_;
    bool ready_ = false;
};

// A private X display, Xvfb at the size of the suite's smallest screen,
// managed by openbox; both are stopped with it.
class XDisplay final : public Desktop {
public:
    XDisplay() {
        xvfb_.setStandardErrorFile(QProcess::nullDevice());
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1366x768x24"),
                                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb_.waitForStarted() || !xvfb_.waitForReadyRead(10000)) return;
        display_ = ':' + xvfb_.readLine().trimmed();
        watcher_ = std::make_unique<PaintWatcher>(display_);
        if (!watcher_->Ready()) return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
        manager_.setProcessEnvironment(environment);
        manager_.setStandardOutputFile(QProcess::nullDevice());
        manager_.setStandardErrorFile(QProcess::nullDevice());
        manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ready_ = manager_.waitForStarted() && watcher_->ManagerArrives(10000);
    }
    ~XDisplay() override {
        watcher_.reset();
        for (QProcess* process : {&manager_, &xvfb_}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    bool Ready() const { return ready_; }
    const char* Name() const override { return "Xvfb+openbox"; }

    Run Time(const Program& program, const QString& folder, const QString& loaderLog) override {
        const double start = Now();
        const pid_t child = Start(program, folder,
                                  {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display_}, {"MERIDAN_START_REPORT", {}}},
                                  loaderLog);
        Run run;
        if (child < 0) return run;
        const xcb_window_t window = watcher_->WaitForPaint(child, start + kLongestStartMs);
        if (window) {
            run.milliseconds = Now() - start;
            run.peakMegabytes = PeakResidentMegabytes(child);
            watcher_->Close(window);
        }
        run.ok = EndedWell(child, window ? kLongestStartMs : 0) && window;
        return run;
    }

private:
    QProcess xvfb_, manager_;
    QByteArray display_;
    std::unique_ptr<PaintWatcher> watcher_;
    bool ready_ = false;
};

// The shared objects one run of `program` maps, itself included, by the
// dynamic loader's own account; 0 when the run failed.
int SharedObjects(Desktop& desktop, const Program& program, const QString& folder) {
    const QString log = QDir(folder).filePath(QStringLiteral("cargador"));
    if (!desktop.Time(program, folder, log).ok) return 0;
    int count = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("cargador.*")}, QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly)) count += 1 + file.readAll().count("generating link map");
        file.remove();
    }
    return count;
}

// The launch code the portal's first start wrote for this installation.
QString LaunchCode(const QString& settingsPath) {
    return QSettings(settingsPath, QSettings::IniFormat).value(QStringLiteral("Instalacion/CodigoA")).toString();
}

bool Install(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

// `from` copied whole, its folders too, into `to`.
bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) return false;
    for (const QString& name : QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!CopyFolder(QDir(from).filePath(name), QDir(to).filePath(name))) return false;
    return true;
}

const Program kBareWindow{"bare window", QStringLiteral(MERIDAN_BARE_WINDOW_PATH), {}, {}};

// Interleaved pairs of `program` and the bare window on `desktop`; false
// when a run of either did not show its window and end by itself. The pairs
// alternate which of the two starts first, and each ratio is taken over two
// pairs in a row, one in each order (the geometric mean of their two
// ratios): a machine may start processes alternately on a faster and a
// slower processor, and a fixed order would give one of the two the faster
// one every time.
bool Compare(Desktop& desktop, const Program& program, const QString& folder, int pairs) {
    const auto run = [&](const Program& which, int pair) {
        const Run done = desktop.Time(which, folder);
        if (!done.ok)
            std::fprintf(stderr, "%s did not show its first window and end on %s (run %d)\n", which.name,
                         desktop.Name(), pair + 1);
        return done;
    };
    std::vector<Run> ours, bare;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            ours.push_back(run(program, i));
            if (ours.back().ok) bare.push_back(run(kBareWindow, i));
        } else {
            bare.push_back(run(kBareWindow, i));
            if (bare.back().ok) ours.push_back(run(program, i));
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
    const int objects = SharedObjects(desktop, program, folder);
    const int bareObjects = SharedObjects(desktop, kBareWindow, folder);
    const double timeRatio = bench::Median(timeRatios);
    const double memoryRatio = bench::Median(memoryRatios);
    std::printf("%-12s %-12s start to first window %7.1f ms %6.1f MB | bare window %6.1f ms %6.1f MB | "
                "ratio time %.2fx [%.2f-%.2f] (target <= %.1fx%s) memory %.2fx [%.2f-%.2f] (target <= %.1fx%s)  "
                "[%d pairs, medians, quartiles of the ratios of two pairs in both orders] | shared objects %d, bare window %d\n",
                program.name, desktop.Name(), bench::Median(ms), bench::Median(mb), bench::Median(bareMs),
                bench::Median(bareMb), timeRatio, bench::Quantile(timeRatios, 0.25), bench::Quantile(timeRatios, 0.75),
                kTarget, timeRatio <= kTarget ? ", met" : ", NOT met", memoryRatio,
                bench::Quantile(memoryRatios, 0.25), bench::Quantile(memoryRatios, 0.75), kTarget,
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
    QDir(folder).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(QDir(folder).filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

    Offscreen offscreen;
    XDisplay display;
    if (!display.Ready()) {
        std::fprintf(stderr, "no X display: Xvfb and openbox are needed\n");
        return 1;
    }
    const Program portal{"Meridan_Oru", QDir(folder).filePath(QStringLiteral("Meridan_Oru")), {}, QStringLiteral("Login")};
    // The portal's first start creates and seeds the database and writes the
    // installation's launch codes: a warm-up for both programs, on both desktops.
    if (!Compare(offscreen, portal, folder, 2)) return 1;
    const Program quillon{"Quillon", QDir(folder).filePath(QStringLiteral("MQor/Quillon")),
                          {LaunchCode(settings.fileName()), QStringLiteral("ADMIN"), QStringLiteral("ADMIN,0,1")},
                          QStringLiteral("Main_Administrativo")};
    for (Desktop* desktop : std::initializer_list<Desktop*>{&offscreen, &display})
        for (const Program* program : {&quillon, &portal})
            if (!Compare(*desktop, *program, folder, 2)) return 1;
    std::printf("--\n");
    for (Desktop* desktop : std::initializer_list<Desktop*>{&offscreen, &display})
        for (const Program* program : {&quillon, &portal})
            if (!Compare(*desktop, *program, folder, pairs)) return 1;
    return 0;
}
