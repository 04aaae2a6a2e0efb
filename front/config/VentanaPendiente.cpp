/*
 * Shows a small placeholder window telling the user, in Spanish, that the requested screen is not
 * available yet, with a single button to close it. The free function at the end builds the window
 * object and runs it, and the Init override fills in the content.
 */
#include "front/config/VentanaPendiente.h"

#include "common/ui/DesktopLook.h"
#include "common/ui/WindowManager.h"

#include <QLabel>
#include <QPushButton>

namespace admin {
namespace {

class VentanaPendienteWindow final : public WindowManager {
public:
    VentanaPendienteWindow(const QString& procedimiento, const QString& titulo)
        : procedimiento_(procedimiento), titulo_(titulo) {}

private:
    Level Init() override {
        SetProcedureName(procedimiento_);
        // Any level other than Benign from the base stops here and goes back to the caller, before
        // any widget is created.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        ::Window& w = Window();
        w.SetTitle(titulo_ + QStringLiteral(" (no disponible)"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("dialog-information")));
        auto* row = new QHBoxLayout;
        auto* icono = new QLabel(&w);
        icono->setPixmap(ThemeIcon(QStringLiteral("dialog-information")).pixmap(48, 48));
        row->addWidget(icono, 0, Qt::AlignTop);
        // The title is escaped because the label renders rich text: a "<" in it would otherwise be
        // parsed as markup. The window title above takes it raw.
        QLabel* texto = w.String(VentanaPendienteFeq::Texto, QStringLiteral("<p><b>%1</b></p><p>Esta ventana aún no está disponible en esta "
                                                   "versión del sistema.</p>")
                                        .arg(titulo_.toHtmlEscaped()));
        texto->setTextFormat(Qt::RichText);
        texto->setWordWrap(true);
        row->addWidget(texto, 1);
        w.Body()->addLayout(row);
        QWidget* cerrar = w.Button(VentanaPendienteFeq::Cerrar, QStringLiteral("&Cerrar"), ThemeIcon(QStringLiteral("window-close")));
        w.Body()->addLayout(::Window::ButtonRow({cerrar}));
        SetCancelControl(VentanaPendienteFeq::Cerrar);
        w.resize(440, 150);
        return Level::Benign;
    }

    QString procedimiento_;
    QString titulo_;
};

}  // namespace

void VentanaPendiente(const QString& procedimiento, const QString& titulo) {
    // The temporary lives until Run() returns, so the object must not be needed after that.
    VentanaPendienteWindow(procedimiento, titulo).Run();
}

}  // namespace admin
