/*
 * Shows a modal notice about the currency conversion and reports how it was closed.
 * Reconversion_WIN creates the window on the stack and runs it; Init prepares the base manager,
 * resets the request and response globals, then builds, opens and focuses the window in that
 * order. Accepted controls arrive in TakeAccepted, where only "&Cancelar" ends the run. No data is
 * read or changed here.
 */
#include "front/specialops/Reconversion_WIN.h"

#include "common/globals.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/WindowManager.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {
namespace {

namespace Feq = Reconversion_WINFeq;

class ReconversionWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Reconversion_WIN"));
        Window().SetEnterMode(EnterMode::Station);
        // Any level but Benign from the base stops here, before the globals are reset or a control
        // exists.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        GLO::ENTER = 1;
        Build();
        Open();
        // Focus starts on "&Cancelar", so the key that accepts the focused control leaves the
        // notice instead of going on. Selecting comes after Build and Open because the control
        // must exist first.
        Select(Feq::Cancelar);
        return Level::Benign;
    }

    // The type is written `::Window` because, inside this class, plain `Window` finds the member
    // function of that name.
    void Build() {
        ::Window& window = Window();
        window.SetTitle(QString());
        QLabel* titulo = window.String(Feq::Titulo, QStringLiteral("Proceso de reconversión monetaria"));
        QFont negrita = titulo->font();
        negrita.setBold(true);
        // The title is scaled from the font the label already has, so it follows the desktop's
        // setting: 10 points become 13.
        negrita.setPointSizeF(negrita.pointSizeF() * 1.3);
        titulo->setFont(negrita);
        window.Body()->addWidget(titulo);
        QGroupBox* marco = window.Group(Feq::Marco, QString());
        auto* textos = new QVBoxLayout(marco);
        textos->addWidget(Parrafo(Feq::Aviso,
                                  "Este proceso convierte los datos en el sistema a la nueva forma monetaria. Es "
                                  "requisito indispensable, tomar un respaldo de la información existente."));
        textos->addWidget(Parrafo(Feq::Historico,
                                  "Para mantener la información anterior al proceso de reconversión, debe copiar los "
                                  "programas y los datos en otra carpeta por ejemplo 'MeridanHistorico', y "
                                  "redireccionar las rutas del archivo Meridan.ini"));
        textos->addWidget(Parrafo(Feq::Icono,
                                  "Así como también debe crear otro icono de acceso a ese programa, con la finalidad "
                                  "de poder consultar cualquier información que Ud. desee en moneda anterior"));
        textos->addWidget(Parrafo(Feq::Atributos,
                                  "Si  utilizó atributos de productos en los cuales se definieron montos no serán "
                                  "convertidos por este proceso, debe convertirlos Ud. manualmente."));
        window.Body()->addWidget(marco);
        window.Body()->addLayout(::Window::ButtonRow({
            window.Button(Feq::Aceptar, QStringLiteral("&Aceptar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\aceptar.ico"))),
            window.Button(Feq::Cancelar, QStringLiteral("&Cancelar"), ImageLocator::Icon(QStringLiteral("..\\Imagenes\\cancel.ico"))),
        }));
        window.SetCancel(Feq::Cancelar);
        // The paragraphs wrap, so their height depends on the width they get; fixing the frame at
        // 520 settles where the lines break.
        marco->setFixedWidth(520);
    }

    // Goes through fromUtf8 because the notices are plain char literals with accented letters.
    QLabel* Parrafo(int feq, const char* texto) {
        QLabel* parrafo = Window().Prompt(feq, QString::fromUtf8(texto));
        parrafo->setWordWrap(true);
        return parrafo;
    }

    // Whatever is not "&Cancelar" goes to the base, so an action for "&Aceptar" would have to be
    // added before that last call.
    Level TakeAccepted(int feq) override {
        if (feq == Feq::Cancelar) {
            End();
            return Level::Benign;
        }
        return WindowManager::TakeAccepted(feq);
    }
};

}  // namespace

void Reconversion_WIN() {
    ReconversionWindow window;
    window.Run();
    // Copied after Run has returned, replacing the 0 that Init stored, so the caller sees this
    // window's own result.
    GLOBALRESPONSE = window.Response();
}

}  // namespace admin
