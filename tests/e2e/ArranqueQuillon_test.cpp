// End to end: the portal, driven by the scripted user on a temporary
// installation, starts the real Quillon through the real program launcher,
// and Quillon opens its main frame for the portal's user without asking for
// a login. Quillon runs as its own process (headless, since it inherits
// QT_QPA_PLATFORM) and reports through its start report, the file named by
// MERIDAN_START_REPORT (common/ui/StartReport.h).
#include "portal/Login.h"
#include "portal/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/date/Date.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "platform/ProgramLauncher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <functional>
#include <map>
#include <signal.h>

using namespace portal;

namespace {

namespace L = portal::LoginFeq;
namespace P = portal::Main_AdministrativoFeq;

constexpr int kEsperaSegundos = 30;

// Serves events until `listo` holds or the limit has passed; true if it held.
bool EsperaHasta(const std::function<bool()>& listo) {
    const QDeadlineTimer limite(kEsperaSegundos * 1000);
    while (!listo()) {
        if (limite.hasExpired()) return false;
        QEventLoop pausa;
        QTimer::singleShot(50, &pausa, &QEventLoop::quit);
        pausa.exec();
    }
    return true;
}

// The start report's "key=value" lines.
std::map<QString, QString> LeeInforme(const QString& ruta) {
    std::map<QString, QString> valores;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text)) return valores;
    for (const QString& linea : QString::fromUtf8(archivo.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        valores[linea.section(QLatin1Char('='), 0, 0)] = linea.section(QLatin1Char('='), 1);
    return valores;
}

class ArranqueQuillonTest : public WorkstationTest {
protected:
    ArranqueQuillonTest() {
        // Quillon reads the real clock; the portal seeds the company's last
        // closing from "today", which must agree with it, or Quillon would
        // remind of a month close and wait for someone to read it.
        Clock::Set(QDateTime());
        ProgramLauncher::Install(nullptr);
        DCT::DRIVER_MYSQL = QString();
        DCT::LANGUAGE = 0;
        InstalaQuillon();
        SetStation("Instalacion", "ModoPortal", "1");
        informe_ = PathOf("arranque.txt");
        qputenv("MERIDAN_START_REPORT", QFile::encodeName(informe_));
    }

    ~ArranqueQuillonTest() override {
        qunsetenv("MERIDAN_START_REPORT");
        if (QuillonSigue()) ::kill(Pid(), SIGKILL);
    }

    void InstalaQuillon() {
        ASSERT_TRUE(QDir(Folder()).mkpath("MQor"));
        const QString destino = PathOf("MQor/Quillon");
        ASSERT_TRUE(QFile::copy(QStringLiteral(MERIDAN_QUILLON_PATH), destino));
        ASSERT_TRUE(QFile::setPermissions(destino, QFile::permissions(destino) | QFile::ExeOwner));
    }

    pid_t Pid() const { return LeeInforme(informe_)["pid"].toInt(); }

    // The process named in the report is still the Quillon of this
    // installation (a process id may be reused once it has ended).
    bool QuillonSigue() const {
        const pid_t pid = Pid();
        if (pid <= 0) return false;
        const QString programa = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        return programa == QFileInfo(PathOf("MQor/Quillon")).canonicalFilePath();
    }

    QString informe_;
};

TEST_F(ArranqueQuillonTest, TheAdministrativeTileOpensQuillonsFrameForTheUserWithoutItsLogin) {
    user.When("Login").Type(L::Usuario, "ADMIN").Type(L::Clave, "ADMIN").Press(L::IniciarSesion);
    user.When("Main_Administrativo").Press(P::BtnAdministrativo).Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text.toStdString();

    ASSERT_TRUE(EsperaHasta([this] { return LeeInforme(informe_).count("usuario") == 1; }))
        << "Quillon's main frame did not open; windows it opened: "
        << LeeInforme(informe_)["ventanas"].toStdString() << " (pid " << Pid() << ")";
    const std::map<QString, QString> informe = LeeInforme(informe_);
    EXPECT_EQ(informe.at("usuario"), "ADMIN");
    const QStringList ventanas = informe.at("ventanas").split(QLatin1Char(','));
    EXPECT_TRUE(ventanas.contains("Main_Administrativo")) << informe.at("ventanas").toStdString();
    EXPECT_FALSE(ventanas.contains("Login")) << informe.at("ventanas").toStdString();

    EXPECT_TRUE(EsperaHasta([this] { return !QuillonSigue(); })) << "Quillon did not close its frame and end";
}

}  // namespace
