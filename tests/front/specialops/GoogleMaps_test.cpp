#include "front/specialops/GoogleMaps.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/testing/LocalWebServer.h"
#include "common/testing/Screenshot.h"
#include "common/testing/SpanishChosen.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/Events.h"
#include "common/ui/WindowManager.h"
#include "front/specialops/DireccionesMapa.h"
#include "platform/WebBrowser.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace admin::GoogleMapsFeq;

namespace {

struct CasoDireccion {
    const char* nombre;
    QString base, desde, hasta;
    QString mapa;   // the map of `desde`
    QString ruta;   // the route from `desde` to `hasta`
};

TEST(DireccionesMapaTest, BuildsTheMapAndTheRouteAddresses) {
    const QString b = QStringLiteral("https://mapas.example/maps");
    const CasoDireccion casos[] = {
        {"plain", b, "Caracas", "Valencia", b + "?q=Caracas", b + "?q=from:Caracas to:Valencia"},
        {"inner blanks kept, trailing dropped", b + "   ", "Plaza Bolivar   ", "Av Urdaneta  ",
         b + "?q=Plaza Bolivar", b + "?q=from:Plaza Bolivar to:Av Urdaneta"},
        {"empty places", b, "", "   ", b + "?q=", b + "?q=from: to:"},
        {"base already holding a query", b + "?hl=es", "Coro", "Mérida", b + "?hl=es?q=Coro",
         b + "?hl=es?q=from:Coro to:Mérida"},
        {"characters that would split the query", b, "Calle 5 #3-10", "A&B 1+1 50%",
         b + "?q=Calle 5 %233-10", b + "?q=from:Calle 5 %233-10 to:A%26B 1%2B1 50%25"},
    };
    for (const CasoDireccion& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(admin::DireccionMapa(caso.base, caso.desde), caso.mapa);
        EXPECT_EQ(admin::DireccionRuta(caso.base, caso.desde, caso.hasta), caso.ruta);
    }
}

// Records every address the window asks for.
class RecordingBrowser final : public WebBrowser {
public:
    explicit RecordingBrowser(QStringList* visits, QWidget* parent) : visits_(visits), label_(new QLabel(parent)) {}
    QWidget* Widget() override { return label_; }
    void Navigate(const QString& address) override { visits_->append(address); }

private:
    QStringList* visits_;
    QLabel* label_;
};

class GoogleMapsTest : public WorkstationTest {
protected:
    GoogleMapsTest() {
        SetStation(QStringLiteral("Instalacion"), QStringLiteral("ServidorMapas"), QStringLiteral("mapas.example"));
        WebBrowser::Install([this](QWidget* parent) { return std::make_unique<RecordingBrowser>(&visits, parent); });
    }
    ~GoogleMapsTest() override { WebBrowser::Install({}); }

    QStringList visits;
};

TEST_F(GoogleMapsTest, OpensOnTheBaseAddressAndEachButtonTakesWhatTheEntriesHold) {
    const QString base = QStringLiteral("https://mapas.example/maps");
    user.When("GoogleMaps")
        .Do([&](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Google Maps");
            EXPECT_EQ(window.Window().TextOf(Url).trimmed(), base);
            EXPECT_EQ(visits, QStringList{base});
        })
        .Type(Dir1, "Plaza Bolivar")
        .Type(Dir2, "Calle 5 #3-10")
        .Press(Mapa1)
        .Press(Mapa2)
        .Press(Direcciones)
        .Press(Salir);
    admin::GoogleMaps(LeeInstalacion());
    EXPECT_EQ(visits, (QStringList{base, base + "?q=Plaza Bolivar", base + "?q=Calle 5 %233-10",
                                   base + "?q=from:Plaza Bolivar to:Calle 5 %233-10"}));
}

TEST_F(GoogleMapsTest, TypingABaseAddressDoesNotNavigateTheNextPressUsesIt) {
    GLO::ENTER = 1;   // left set by an earlier dialog: this window keeps Enter's own meaning
    const QString otra = QStringLiteral("https://otro.example/maps");
    user.When("GoogleMaps")
        .Type(Url, otra)
        .Key(Qt::Key_Return)
        .Do([&](WindowManager& window) {
            EXPECT_EQ(visits.size(), 1);
            EXPECT_TRUE(window.Window().HasFocus(Url));
        })
        .Focus(Dir1)
        .Key(Qt::Key_Delete)
        .Press(Mapa1)
        .Press(Salir);
    admin::GoogleMaps(LeeInstalacion());
    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visits.back(), otra + "?q=");
}

TEST_F(GoogleMapsTest, TheEntriesShowTwentyCharactersAndTheDefaultPlacesFit) {
    user.When("GoogleMaps")
        .Do([](WindowManager& window) {
            for (int feq : {Dir1, Dir2}) {
                const QString shown = window.Window().TextOf(feq).trimmed();
                EXPECT_FALSE(shown.isEmpty());
                EXPECT_LE(shown.size(), 20);
            }
        })
        .Press(Salir);
    admin::GoogleMaps(LeeInstalacion());
}

// Serves events until the embedded page has loaded and drawn (at most ten
// seconds: the picture is then of whatever is there).
void WaitForThePage(QWidget& window) {
#ifdef MERIDAN_HAVE_WEB_MODULE
    // Reached through Qt's object model: the tests never link the engine.
    QWidget* view = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->inherits("QWebEngineView")) view = child;
    ASSERT_NE(view, nullptr);
    QEventLoop loop;
    QObject::connect(view, SIGNAL(loadFinished(bool)), &loop, SLOT(quit()));
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
#else
    Q_UNUSED(window);
#endif
}

// While it lives, the embedded engine instead of the recording browser,
// started as the program starts it: after the program gave Qt its language.
// Root cannot run the engine's sandbox; software drawing, so that the page
// can be grabbed off screen.
class RealBrowser {
public:
    RealBrowser() {
        WebBrowser::Install({});
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        qputenv("QT_QUICK_BACKEND", "software");
    }

private:
    const SpanishChosen spanish_;
};

// The window with the real browser on a local page, for the screenshot:
// only when pictures are asked for, since the embedded engine is heavy.
TEST_F(GoogleMapsTest, ScreenshotWithTheRealBrowserOnALocalPage) {
    if (Screenshot::Folder().isEmpty()) GTEST_SKIP() << "MERIDAN_SCREENSHOT_DIR not set";
    const RealBrowser browser;
    LocalWebServer server;
    server.Serve("/maps",
                 "<html><body style='font-family:sans-serif;background:#e8f0e0'>"
                 "<h2>Mapa de prueba</h2><p>P&aacute;gina local que ocupa el lugar del servicio de mapas.</p>"
                 "<div style='width:600px;height:300px;background:#9cc3e6;border:2px solid #456'></div>"
                 "</body></html>");
    user.When("GoogleMaps")
        .Type(Url, server.Address("/maps"))
        .Press(Direcciones)
        .Do([](WindowManager& window) { WaitForThePage(window.Window()); })
        .Screenshot("GoogleMaps")
        .Press(Salir);
    admin::GoogleMaps(LeeInstalacion());
}

#ifdef MERIDAN_HAVE_WEB_MODULE
// Serves events until `done` holds, ten seconds at most.
template <class Condition>
void ServeUntil(Condition done) {
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The engine's own page for a map service out of reach, and the page's
// menu, speak the language the program's start gave Qt: Spanish. The menu
// holds only what the viewer can do (it keeps no file and opens no other
// window).
TEST_F(GoogleMapsTest, TheBrowsersOwnPageAndMenuForAServiceOutOfReachAreInSpanish) {
    const RealBrowser browser;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    SetStation(QStringLiteral("Instalacion"), QStringLiteral("ServidorMapas"), QStringLiteral("127.0.0.1:%1").arg(port));
    QString pageText;
    QStringList menu;
    user.When("GoogleMaps")
        .Do([](WindowManager& window) { WaitForThePage(window.Window()); })
        .Screenshot("GoogleMaps_sin_servicio")
        .Do([&](WindowManager& window) {
            QWidget* view = nullptr;
            for (QWidget* child : window.Window().findChildren<QWidget*>())
                if (child->inherits("QWebEngineView")) view = child;
            ASSERT_NE(view, nullptr);
            QWidget* page = view->focusProxy() ? view->focusProxy() : view;
            const QPoint inside(view->width() / 2, view->height() - 20);
            QTest::mouseClick(page, Qt::LeftButton, {}, inside);
            QTest::keyClick(page, Qt::Key_A, Qt::ControlModifier);
            ServeUntil([&] { return !view->property("selectedText").toString().isEmpty(); });
            pageText = view->property("selectedText").toString();
            QTest::mouseClick(page, Qt::RightButton, {}, inside);
            ServeUntil([] { return QApplication::activePopupWidget() != nullptr; });
            if (QWidget* popup = QApplication::activePopupWidget()) {
                for (QAction* action : popup->actions())
                    if (!action->isSeparator()) menu << action->text();
                popup->close();
            }
        })
        .Press(Salir);
    admin::GoogleMaps(LeeInstalacion());
    EXPECT_TRUE(pageText.contains("No se puede acceder a este sitio")) << pageText.toStdString();
    EXPECT_TRUE(pageText.contains("rechazó la conexión")) << pageText.toStdString();
    EXPECT_EQ(menu, (QStringList{"Atrás", "Adelante", "Volver a cargar"}));
}
#endif

}  // namespace
