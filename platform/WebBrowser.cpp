#include "platform/WebBrowser.h"

#include "common/ui/Message.h"
#include "platform/WebModule.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

#include <optional>

namespace {

WebBrowser::Factory& InstalledFactory() {
    static WebBrowser::Factory factory;
    return factory;
}

// Any other scheme would start whatever program owns it, or show a local
// file (the settings file with its passwords), the page's source or a page
// made up in the address itself.
bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void TellNotAWebPage(const QString& address) {
    Message(QStringLiteral("La dirección indicada no es una página web (http o https):|%1").arg(address),
            QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
}

// The address as a browser takes it, or nothing (the user told) when it is
// not a web page.
std::optional<QUrl> WebAddress(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (IsWebAddress(url)) return url;
    TellNotAWebPage(address);
    return std::nullopt;
}

class EmbeddedBrowser final : public WebBrowser {
public:
    EmbeddedBrowser(WebModule& module, QWidget* parent)
        : page_(module.NewPage(parent, IsWebAddress,
                               [](const QUrl& url) { TellNotAWebPage(url.toDisplayString()); })) {}
    QWidget* Widget() override { return page_->View(); }
    void Navigate(const QString& address) override {
        if (const std::optional<QUrl> url = WebAddress(address)) page_->Load(*url);
    }

private:
    WebPage* page_;   // the view, owned by the window
};

// Without the web module the window keeps its place for the page and says
// where each address went.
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

}  // namespace

std::unique_ptr<WebBrowser> WebBrowser::Create(QWidget* parent) {
    if (InstalledFactory()) return InstalledFactory()(parent);
    if (WebModule* module = LoadModule<WebModule>(WebModule::kName))
        return std::make_unique<EmbeddedBrowser>(*module, parent);
    return std::make_unique<DesktopBrowser>(parent);
}

void WebBrowser::Install(Factory factory) { InstalledFactory() = std::move(factory); }

bool OpenInDesktopBrowser(const QString& address) {
    const std::optional<QUrl> url = WebAddress(address);
    if (!url) return false;
    if (!QDesktopServices::openUrl(*url)) {
        Message(QStringLiteral("No se pudo abrir la página en el navegador del escritorio:|%1").arg(address),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return false;
    }
    return true;
}
