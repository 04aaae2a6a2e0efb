#include "platform/WebBrowser.h"

#include "common/testing/LocalWebServer.h"
#include "common/testing/MessageResponder.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/UrlCatcher.h"
#include "platform/testing/WithoutModules.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Addresses that are no web page, and would start another program or show
// a local file, the page's source or a page written in the address.
const QStringList kNoWebPages = {
    QStringLiteral("file:///etc/passwd"),          QStringLiteral("javascript:alert(1)"),
    QStringLiteral("mailto:ventas@example.com"),   QStringLiteral("smb://servidor/c"),
    QStringLiteral("data:text/html,<h1>hola</h1>"), QStringLiteral("view-source:https://mapas.example/maps"),
    QStringLiteral("ftp://mapas.example/maps"),    QStringLiteral("/etc/passwd"),
};

void ExpectRefusedNaming(const MessageResponder& messages, const QString& address) {
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
    EXPECT_TRUE(messages.Messages().front().text.startsWith("La dirección indicada no es una página web"));
    EXPECT_TRUE(messages.Messages().front().text.contains(address)) << messages.Messages().front().text.toStdString();
}

TEST(WebBrowserTest, TheDesktopBrowserIsHandedOnlyWebAddresses) {
    MessageResponder messages;
    UrlCatcher http("http"), https("https"), file("file"), other("view-source");
    for (const QString& address : kNoWebPages) {
        SCOPED_TRACE(address.toStdString());
        messages.Clear();
        EXPECT_FALSE(OpenInDesktopBrowser(address));
        ExpectRefusedNaming(messages, address);
    }
    EXPECT_TRUE(file.urls.isEmpty());
    EXPECT_TRUE(other.urls.isEmpty());

    messages.Clear();
    EXPECT_TRUE(OpenInDesktopBrowser(QStringLiteral("http://mapas.example/maps")));
    EXPECT_TRUE(OpenInDesktopBrowser(QStringLiteral("HTTPS://mapas.example/maps?q=Caracas")));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(http.urls, QList<QUrl>{QUrl(QStringLiteral("http://mapas.example/maps"))});
    EXPECT_EQ(https.urls, QList<QUrl>{QUrl(QStringLiteral("https://mapas.example/maps?q=Caracas"))});
}

TEST(WebBrowserTest, WithoutTheWebModuleTheWindowsBrowserHandsWebAddressesToTheDesktop) {
    const WithoutModules none;
    MessageResponder messages;
    UrlCatcher https("https"), file("file");
    QWidget window;
    const std::unique_ptr<WebBrowser> browser = WebBrowser::Create(&window);
    auto* label = qobject_cast<QLabel*>(browser->Widget());
    ASSERT_NE(label, nullptr);

    browser->Navigate(QStringLiteral("https://mapas.example/maps?q=Plaza Bolivar"));
    ASSERT_EQ(https.urls.size(), 1);
    EXPECT_EQ(https.urls[0].toEncoded(), "https://mapas.example/maps?q=Plaza%20Bolivar");
    EXPECT_TRUE(label->text().contains("https://mapas.example/maps?q=Plaza Bolivar"));
    EXPECT_TRUE(messages.Messages().empty());

    browser->Navigate(QStringLiteral("file:///etc/passwd?q="));
    EXPECT_TRUE(file.urls.isEmpty());
    ExpectRefusedNaming(messages, QStringLiteral("file:///etc/passwd?q="));
}

#ifdef MERIDAN_HAVE_WEB_MODULE

// Serves events until `done` holds or the time has passed; true if it held.
bool ServeUntil(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer limit(milliseconds);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return true;
}

void ServeFor(int milliseconds) { ServeUntil([] { return false; }, milliseconds); }

// The engine's view, reached through Qt's object model: the tests never link
// the engine, so that it starts as in the programs, loaded with its module
// once the application exists. Null when the browser is no engine's view.
QWidget* EngineView(WebBrowser& browser) {
    QWidget* view = browser.Widget();
    return view && view->inherits("QWebEngineView") ? view : nullptr;
}
QString TitleOf(const QWidget* view) { return view->property("title").toString(); }
QUrl UrlOf(const QWidget* view) { return view->property("url").toUrl(); }

// The real engine, from the real module, on a page of a local web server.
TEST(WebBrowserTest, TheEmbeddedEngineShowsAWebPageAndNoOtherScheme) {
    // Headless: the engine draws in software.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    LocalWebServer server;
    ASSERT_TRUE(server.Listening());
    // The page names its own (empty) icon, so the engine asks the server for
    // the page alone and not for a site icon, whenever its title arrives.
    server.Serve("/mapa", "<html><head><title>Mapa local</title><link rel=\"icon\" href=\"data:,\"></head>"
                          "<body>Mapa</body></html>");
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("Meridan.ini"));
    QFile ini(settings);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Sistemas]\npassword=SECRETO1\n");
    ini.close();
    const QString settingsUrl = QUrl::fromLocalFile(settings).toString();
    server.Serve("/salta", ("<html><head><title>Salta</title></head><body><script>location.href='" + settingsUrl +
                            "';</script></body></html>")
                               .toUtf8());

    MessageResponder messages;
    QWidget window;
    window.resize(800, 600);
    const std::unique_ptr<WebBrowser> browser = WebBrowser::Create(&window);
    QWidget* view = EngineView(*browser);
    ASSERT_NE(view, nullptr) << "the web module was built but did not load";
    view->resize(800, 600);
    window.show();

    const QUrl page(server.Address("/mapa"));
    browser->Navigate(page.toString());
    ASSERT_TRUE(ServeUntil([&] { return TitleOf(view) == "Mapa local"; }, 30000)) << "the local page did not load";
    EXPECT_EQ(server.Requests(), QStringList{"/mapa"});
    EXPECT_TRUE(messages.Messages().empty());

    for (const QString& address : {settingsUrl, settings, QStringLiteral("data:text/html,<title>Hecha</title>"),
                                   QStringLiteral("view-source:") + page.toString(),
                                   QStringLiteral("view-source:") + settingsUrl}) {
        SCOPED_TRACE(address.toStdString());
        messages.Clear();
        browser->Navigate(address);
        ServeFor(300);
        ExpectRefusedNaming(messages, address);
        EXPECT_EQ(UrlOf(view), page);
        EXPECT_EQ(TitleOf(view), "Mapa local");
    }

    // A page that sends the browser on to a local file stays where it was.
    const QUrl jump(server.Address("/salta"));
    browser->Navigate(jump.toString());
    ASSERT_TRUE(ServeUntil([&] { return TitleOf(view) == "Salta"; }, 30000));
    ServeFor(1500);
    EXPECT_EQ(UrlOf(view), jump);
    EXPECT_EQ(TitleOf(view), "Salta");
}

// On a real X display, with the engine set up as the program sets it up for
// a user (no software drawing asked for): a local page loads, and the desktop
// shows it inside the window.
TEST(WebBrowserOnTheDesktop, TheEmbeddedEngineDrawsALocalPageIntoTheWindow) {
    SkipUnlessOnARealDesktop();
    LocalWebServer server;
    ASSERT_TRUE(server.Listening());
    const QColor green(0x00, 0xa0, 0x40);
    server.Serve("/mapa", "<html><head><title>Mapa local</title><link rel=\"icon\" href=\"data:,\"></head>"
                          "<body style=\"background:#00a040\"></body></html>");
    MessageResponder messages;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const std::unique_ptr<WebBrowser> browser = WebBrowser::Create(&window);
    QWidget* view = EngineView(*browser);
    ASSERT_NE(view, nullptr) << "the web module was built but did not load";
    layout->addWidget(view);
    window.resize(640, 480);
    window.show();

    browser->Navigate(server.Address("/mapa"));
    ASSERT_TRUE(ServeUntil([&] { return TitleOf(view) == "Mapa local"; }, 30000)) << "the local page did not load";
    const auto shownInTheView = [&] {
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        return screen.pixelColor(view->geometry().center()) == green;
    };
    EXPECT_TRUE(ServeUntil(shownInTheView, 10000)) << "the desktop does not show the page";
    EXPECT_TRUE(messages.Messages().empty());
}

#endif

}  // namespace
