#include "common/ui/StartReport.h"

#include "common/globals.h"
#include "common/ui/WindowManager.h"
#include "common/ui/WindowObserver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

// Ends its window once the window has been painted the first time, so that
// a start is timed to what the user would see, on every desktop.
class EndAfterFirstPaint final : public QObject {
public:
    explicit EndAfterFirstPaint(WindowManager& window) : QObject(&window.Window()), window_(window) {
        window.Window().installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        // Queued, so that the paint this event starts is finished first.
        QTimer::singleShot(0, &window_.Window(), [window = &window_] { window->End(); });
        return false;
    }

private:
    WindowManager& window_;
};

class StartReport final : public WindowObserver {
public:
    StartReport(const QString& archivo, const QString& ventanaFinal)
        : archivo_(archivo), ventanaFinal_(ventanaFinal) {
        Escribe({});
    }

    void Opened(WindowManager& window) override {
        abiertas_ << window.ProcedureName();
        const bool esFinal = window.ProcedureName() == ventanaFinal_;
        QStringList lineas{QStringLiteral("ventanas=") + abiertas_.join(QLatin1Char(','))};
        if (esFinal) lineas << QStringLiteral("usuario=") + GLO::CODUSER.Clipped();
        Escribe(lineas);
        if (esFinal) new EndAfterFirstPaint(window);
    }
    void Closed(WindowManager&) override {}

private:
    // The whole file is renamed into place, so the reader never reads half
    // of it. Nothing is synced to the disk: it is read while the program
    // runs, and a sync would add to the very start it times.
    void Escribe(const QStringList& lineas) {
        const QString nuevo = archivo_ + QStringLiteral(".nuevo");
        QFile archivo(nuevo);
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
        const QStringList todas =
            QStringList{QStringLiteral("pid=%1").arg(QCoreApplication::applicationPid())} + lineas;
        archivo.write((todas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        archivo.close();
        std::rename(QFile::encodeName(nuevo).constData(), QFile::encodeName(archivo_).constData());
    }

    QString archivo_;
    QString ventanaFinal_;
    QStringList abiertas_;
};

}  // namespace

void ReportStart(const QString& lastWindow) {
    const QString archivo = qEnvironmentVariable("MERIDAN_START_REPORT");
    if (archivo.isEmpty()) return;
    static StartReport report(archivo, lastWindow);
    WindowObserver::Install(&report);
}
