/*
 * Leaves a trace of the program's start in a file. IniciaTestigoArranque installs one observer,
 * whose constructor writes the first version; each window opened afterwards extends abiertas_ and
 * has Escribe replace the whole file. The window named kMarco also gets the user's code written
 * and is then ended.
 */
#include "front/startup/TestigoArranque.h"

#include "common/globals.h"
#include "common/ui/WindowManager.h"
#include "common/ui/WindowObserver.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>

namespace admin {
namespace {

const QString kMarco = QStringLiteral("Main_Administrativo");

class TestigoArranque final : public WindowObserver {
public:
    // An empty list still writes the pid line, so the file can exist before any window opens.
    explicit TestigoArranque(const QString& archivo) : archivo_(archivo) { Escribe({}); }

    void Opened(WindowManager& window) override {
        abiertas_ << window.ProcedureName();
        const bool esMarco = window.ProcedureName() == kMarco;
        QStringList lineas{QStringLiteral("ventanas=") + abiertas_.join(QLatin1Char(','))};
        if (esMarco) lineas << QStringLiteral("usuario=") + GLO::CODUSER.Clipped();
        Escribe(lineas);
        if (!esMarco) return;
        // Ended once the opening has been handled, the way a person closes it.
        QTimer::singleShot(0, &window.Window(), [&window] { window.End(); });
    }
    void Closed(WindowManager&) override {}

private:
    // The whole file is renamed into place, so the test never reads half of it.
    void Escribe(const QStringList& lineas) {
        QSaveFile archivo(archivo_);
        // A file that cannot be opened is skipped in silence and the program goes on.
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Text)) return;
        const QStringList todas =
            QStringList{QStringLiteral("pid=%1").arg(QCoreApplication::applicationPid())} + lineas;
        archivo.write((todas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        archivo.commit();
    }

    QString archivo_;
    QStringList abiertas_;
};

}  // namespace

void IniciaTestigoArranque() {
    const QString archivo = qEnvironmentVariable("MERIDAN_TESTIGO_ARRANQUE");
    if (archivo.isEmpty()) return;
    // Static because the observer is installed by address and must outlive this call.
    static TestigoArranque testigo(archivo);
    WindowObserver::Install(&testigo);
}

}  // namespace admin
