// The web module: Qt WebEngine behind WebModule, so that only a program that
// opens the map viewer loads the engine.
#include "platform/WebModule.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QObject>
#include <QOpenGLContext>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

namespace meridan_web {

// The main frame goes only where the program allows, however the address
// was reached. The refusal is told once the engine's call has returned: a
// message box would otherwise run inside the engine's navigation.
class GuardedPage final : public QWebEnginePage {
public:
    GuardedPage(QWebEngineProfile* profile, QObject* parent, std::function<bool(const QUrl&)> allowed,
                std::function<void(const QUrl&)> refused)
        : QWebEnginePage(profile, parent), allowed_(std::move(allowed)), refused_(std::move(refused)) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame || allowed_(url)) return true;
        QTimer::singleShot(0, this, [this, url] { refused_(url); });
        return false;
    }

private:
    std::function<bool(const QUrl&)> allowed_;
    std::function<void(const QUrl&)> refused_;
};

// The engine's sandbox cannot run for the superuser, and the engine then
// ends the whole program; the program runs it without, as Chromium asks.
void AllowRunningAsSuperuser() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// The engine draws its pages through OpenGL contexts that share their
// resources with one context of the whole program. Qt makes that context as
// the application starts when Qt::AA_ShareOpenGLContexts is set, but making
// it loads the desktop's OpenGL driver (on a desktop without a graphics card,
// Mesa's software one and LLVM: three times a bare window's memory) at every
// start, whether the map viewer opens or not. The programs leave it unset,
// and the module makes the context the first time a browser is made, before
// the engine starts; the engine cannot start without it.
void ShareOneGraphicsContext() {
    if (!QOpenGLContext::globalShareContext()) QtWebEngineQuick::initialize();
}

// What the viewer cannot do: it keeps no file and opens no other window,
// so these items would do nothing.
const QWebEnginePage::WebAction kNotInTheViewer[] = {
    QWebEnginePage::OpenLinkInNewWindow, QWebEnginePage::OpenLinkInNewTab,  QWebEnginePage::DownloadLinkToDisk,
    QWebEnginePage::DownloadImageToDisk, QWebEnginePage::DownloadMediaToDisk, QWebEnginePage::InspectElement,
    QWebEnginePage::SavePage,            QWebEnginePage::ViewSource,
};

// An off-the-record profile (a profile without a storage name), so nothing
// of the pages visited is written to disk; local pages reach no file. The
// history is dropped after every load, as the viewer keeps no back and
// forward steps.
class EmbeddedView final : public QWebEngineView, public WebPage {
public:
    EmbeddedView(QWidget* parent, std::function<bool(const QUrl&)> allowed, std::function<void(const QUrl&)> refused)
        : QWebEngineView(parent) {
        auto* profile = new QWebEngineProfile;
        auto* page = new GuardedPage(profile, this, std::move(allowed), std::move(refused));
        // The profile belongs to the page, so it goes only after the page.
        profile->setParent(page);
        page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        setPage(page);
        connect(page, &QWebEnginePage::loadFinished, this, [page](bool) { page->history()->clear(); });
    }

    QWidget* View() override { return this; }
    void Load(const QUrl& address) override { setUrl(address); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        for (const QWebEnginePage::WebAction action : kNotInTheViewer) menu->removeAction(pageAction(action));
        menu->setAttribute(Qt::WA_DeleteOnClose, true);
        menu->popup(event->globalPos());
    }
};

class Module final : public QObject, public WebModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MERIDAN_WEB_MODULE_IID)
    Q_INTERFACES(WebModule)

public:
    WebPage* NewPage(QWidget* parent, std::function<bool(const QUrl&)> allowed,
                     std::function<void(const QUrl&)> refused) override {
        AllowRunningAsSuperuser();
        ShareOneGraphicsContext();
        return new EmbeddedView(parent, std::move(allowed), std::move(refused));
    }
};

}  // namespace meridan_web

#include "MeridanWeb.moc"
