#include "platform/WebBrowser.h"

#include "common/ui/Message.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#ifdef MERIDAN_HAVE_WEBENGINE
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <unistd.h>
#endif

namespace {

WebBrowser::Factory& InstalledFactory() {
    static WebBrowser::Factory factory;
    return factory;
}

#ifdef MERIDAN_HAVE_WEBENGINE

// A view on an off-the-record profile, so nothing of the pages visited is
// written to disk; the history is dropped after every load, as the viewer
// keeps no back and forward steps.
// The engine's sandbox cannot run for the superuser, and the engine then
// ends the whole program; the program runs it without, as Chromium asks.
QWebEngineView* NewView(QWidget* parent) {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return new QWebEngineView(parent);
}

class EmbeddedBrowser final : public WebBrowser {
public:
    explicit EmbeddedBrowser(QWidget* parent) : view_(NewView(parent)) {
        // The profile belongs to the page, so it goes only after the page.
        auto* profile = new QWebEngineProfile;
        auto* page = new QWebEnginePage(profile, view_);
        profile->setParent(page);
        view_->setPage(page);
        QObject::connect(page, &QWebEnginePage::loadFinished, view_, [page](bool) { page->history()->clear(); });
    }
    QWidget* Widget() override { return view_; }
    void Navigate(const QString& address) override { view_->setUrl(QUrl::fromUserInput(address)); }

private:
    QWebEngineView* view_;
};

std::unique_ptr<WebBrowser> MakeRealBrowser(QWidget* parent) { return std::make_unique<EmbeddedBrowser>(parent); }

#else

// Without an embedded engine the window keeps its place for the page and
// says where each address went.
class DesktopBrowser final : public WebBrowser {
public:
    explicit DesktopBrowser(QWidget* parent) : label_(new QLabel(parent)) {
        label_->setAlignment(Qt::AlignCenter);
        label_->setWordWrap(true);
    }
    QWidget* Widget() override { return label_; }
    void Navigate(const QString& address) override {
        if (OpenInDesktopBrowser(address))
            label_->setText(QStringLiteral("La página se abrió en el navegador del escritorio:\n%1").arg(address));
    }

private:
    QLabel* label_;
};

std::unique_ptr<WebBrowser> MakeRealBrowser(QWidget* parent) { return std::make_unique<DesktopBrowser>(parent); }

#endif

}  // namespace

std::unique_ptr<WebBrowser> WebBrowser::Create(QWidget* parent) {
    if (InstalledFactory()) return InstalledFactory()(parent);
    return MakeRealBrowser(parent);
}

void WebBrowser::Install(Factory factory) { InstalledFactory() = std::move(factory); }

bool OpenInDesktopBrowser(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        Message(QStringLiteral("La dirección indicada no es una página web (http o https):|%1").arg(address),
                QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        Message(QStringLiteral("No se pudo abrir la página en el navegador del escritorio:|%1").arg(address),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return false;
    }
    return true;
}
