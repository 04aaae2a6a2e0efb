// "Google Maps": the browser fills the window above two place entries with
// their "Mapa" buttons, "Direcciones" and the base address of the service.
// Each button takes what the entries hold at that moment, so a base address
// typed into "URL:" is used by the next press and never navigates by itself.
// Enter keeps its own meaning here.
#include "front/specialops/GoogleMaps.h"

#include "common/GlobalLibrary.h"
#include "common/text/FixedText.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/WindowManager.h"
#include "front/specialops/DireccionesMapa.h"
#include "platform/WebBrowser.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace admin {
namespace {

using namespace GoogleMapsFeq;

// Init builds the controls and loads the first page; from then on TakeAccepted answers each button
// by building an address from the three bound fields and passing it to Navega.
class GoogleMapsWindow final : public WindowManager {
public:
    explicit GoogleMapsWindow(const Installation& instalacion) {
        // The scheme and the path are added here, so servidorMapas has to be the bare host name.
        base_ = QStringLiteral("https://") + instalacion.servidorMapas + QStringLiteral("/maps");
        dir1_ = QStringLiteral("Caracas, Venezuela");
        dir2_ = QStringLiteral("Maracaibo, Venezuela");
    }

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("GoogleMaps"));
        // A level other than Benign goes straight back to the caller, before any control or the
        // browser has been created.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Build();
        Open();
        browser_->Navigate(base_.Clipped());
        return Level::Benign;
    }

    void Build() {
        ::Window& window = Window();
        window.SetTitle(QStringLiteral("Google Maps"));
        window.setWindowIcon(ThemeIcon(QStringLiteral("map-flat")));
        // The browser must exist before its widget can join the layout and before Init navigates.
        browser_ = WebBrowser::Create(&window);
        browser_->Widget()->setMinimumSize(900, 520);
        window.Body()->addWidget(browser_->Widget(), 1);

        auto* places = new QHBoxLayout;
        places->addWidget(window.Prompt(PromptDir1, QStringLiteral("Dir 1:")));
        // The picture takes 20 characters; the two initial places have 18 and 20, so both fit.
        places->addWidget(window.Entry(Dir1, dir1_, QStringLiteral("@s20")), 1);
        places->addWidget(Boton(Mapa1, QStringLiteral("Mapa"), QStringLiteral("Map Address 1")));
        places->addSpacing(12);
        places->addWidget(window.Prompt(PromptDir2, QStringLiteral("Dir 2:")));
        places->addWidget(window.Entry(Dir2, dir2_, QStringLiteral("@s20")), 1);
        places->addWidget(Boton(Mapa2, QStringLiteral("Mapa"), QStringLiteral("Map Address 2")));
        places->addSpacing(12);
        places->addWidget(Boton(Direcciones, QStringLiteral("Direcciones"),
                                QStringLiteral("Get Directions from Address 1 to Address 2")));
        window.Body()->addLayout(places);

        auto* address = new QHBoxLayout;
        address->addWidget(window.Prompt(PromptUrl, QStringLiteral("URL:")));
        address->addWidget(window.Entry(Url, base_, QStringLiteral("@s200")), 1);
        address->addWidget(window.Button(Salir, QStringLiteral("&Salir"), ThemeIcon(QStringLiteral("application-exit"))));
        // Esc does the same as "&Salir".
        window.SetCancel(Salir);
        window.Body()->addLayout(address);
    }

    QPushButton* Boton(int feq, const QString& caption, const QString& tip) {
        QPushButton* button = Window().Button(feq, caption);
        // The tooltip is attached by control number, after the button of that number has been
        // created.
        Window().SetTooltip(feq, tip);
        return button;
    }

    // Each button first takes the three entries into their values.
    Level TakeAccepted(int feq) override {
        switch (feq) {
        case Mapa1:
            // Without this the address could be built from the texts of an earlier press, or from
            // the initial ones.
            Update();
            return Navega(DireccionMapa(base_, dir1_));
        case Mapa2:
            Update();
            return Navega(DireccionMapa(base_, dir2_));
        case Direcciones:
            Update();
            // The order of the places gives the direction of the route, from the first to the
            // second.
            return Navega(DireccionRuta(base_, dir1_, dir2_));
        case Salir:
            // No Update here: on leaving, nothing typed is needed any more.
            End();
            return Level::Benign;
        default:
            return WindowManager::TakeAccepted(feq);
        }
    }

    Level Navega(const QString& address) {
        // No result is looked at, so a page that does not load leaves the window working as
        // before.
        browser_->Navigate(address);
        return Level::Benign;
    }

    String<23> dir1_;
    String<24> dir2_;
    String<200> base_;
    // Null until Build fills it, so nothing may navigate earlier.
    std::unique_ptr<WebBrowser> browser_;
};

}  // namespace

// The window object lives only for this call, so each opening starts again from the initial places
// and the configured server.
void GoogleMaps(const Installation& instalacion) { GoogleMapsWindow(instalacion).Run(); }

}  // namespace admin
