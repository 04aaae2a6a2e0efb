#include "common/testing/TestigoArranque.h"

#include "common/globals.h"
#include "common/ui/WindowManager.h"
#include "common/ui/WindowObserver.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>

namespace {

class TestigoArranque final : public WindowObserver {
public:
    TestigoArranque(const QString& archivo, const QString& ventanaFinal)
        : archivo_(archivo), ventanaFinal_(ventanaFinal) {
        Escribe({});
    }

    void Opened(WindowManager& window) override {
        abiertas_ << window.ProcedureName();
        const bool esFinal = window.ProcedureName() == ventanaFinal_;
        QStringList lineas{QStringLiteral("ventanas=") + abiertas_.join(QLatin1Char(','))};
        if (esFinal) lineas << QStringLiteral("usuario=") + GLO::CODUSER.Clipped();
        Escribe(lineas);
        if (!esFinal) return;
        // Ended once the opening has been handled, the way a person closes it.
        QTimer::singleShot(0, &window.Window(), [&window] { window.End(); });
    }
    void Closed(WindowManager&) override {}

private:
    // The whole file is renamed into place, so the test never reads half of it.
    void Escribe(const QStringList& lineas) {
        QSaveFile archivo(archivo_);
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Text)) return;
        const QStringList todas =
            QStringList{QStringLiteral("pid=%1").arg(QCoreApplication::applicationPid())} + lineas;
        archivo.write((todas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        archivo.commit();
    }

    QString archivo_;
    QString ventanaFinal_;
    QStringList abiertas_;
};

}  // namespace

void IniciaTestigoArranque(const QString& ventanaFinal) {
    const QString archivo = qEnvironmentVariable("MERIDAN_TESTIGO_ARRANQUE");
    if (archivo.isEmpty()) return;
    static TestigoArranque testigo(archivo, ventanaFinal);
    WindowObserver::Install(&testigo);
}
