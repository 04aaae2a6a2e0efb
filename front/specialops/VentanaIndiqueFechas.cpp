/*
 * Asks for a date range in a small modal window that several operations share. The caller's
 * IndiqueFechas supplies the procedure name, captions, first picture and whether "&Aceptar" closes
 * the window. The entries work on the GLO dates, which TakeAccepted checks as a range before
 * acting on "&Aceptar"; the result of the run ends up in GLOBALRESPONSE.
 */
#include "front/specialops/VentanaIndiqueFechas.h"

#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/RangeCheck.h"
#include "common/ui/WindowManager.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace admin {
namespace {

namespace Feq = VentanaIndiqueFechasFeq;

class IndiqueFechasWindow final : public WindowManager {
public:
    explicit IndiqueFechasWindow(const IndiqueFechas& ventana) : ventana_(ventana) {}

private:
    Level Init() override {
        SetProcedureName(ventana_.procedimiento);
        Window().SetEnterMode(EnterMode::Station);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        GLO::ENTER = 1;
        Build();
        // The controls must be built before the window opens, and the first date can be selected
        // only once it exists.
        Open();
        Select(Feq::FechaDesde);
        return Level::Benign;
    }

    void Build() {
        ::Window& window = Window();
        window.SetTitle(QStringLiteral("Indique fechas"));
        window.setWindowIcon(ThemeIcon(QStringLiteral("x-office-calendar")));
        QGroupBox* marco = window.Group(Feq::Marco, QString());
        auto* fechas = new QFormLayout(marco);
        fechas->addRow(window.Prompt(Feq::PromptDesde, ventana_.promptDesde),
                       FechaEntry(Feq::FechaDesde, GLO::FECHADESDE, ventana_.imagenDesde));
        fechas->addRow(window.Prompt(Feq::PromptHasta, ventana_.promptHasta),
                       FechaEntry(Feq::FechaHasta, GLO::FECHAHASTA, QStringLiteral("@d06b")));
        window.Body()->addWidget(marco);
        window.Body()->addLayout(::Window::ButtonRow({
            window.Button(Feq::Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            window.Button(Feq::Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
        }));
        window.SetCancel(Feq::Cancelar);
        // Qt then holds the window at its layout's preferred size, so the user cannot resize it.
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    // `fecha` is a reference to the global itself, so no copy has to be written back on closing.
    QLineEdit* FechaEntry(int feq, Long& fecha, const QString& imagen) {
        QLineEdit* entry = Window().Entry(feq, fecha, imagen);
        SizeForDate(entry);
        return entry;
    }

    Level TakeAccepted(int feq) override {
        // The range is checked only for "&Aceptar", so "&Cancelar" can leave with any dates. A
        // failed check answers Notify before End can be reached.
        if (feq == Feq::Aceptar &&
            !CheckRange(Window(), Decimal(GLO::FECHADESDE), Decimal(GLO::FECHAHASTA), Feq::FechaDesde))
            return Level::Notify;
        // Without `aceptarCierra`, a valid "&Aceptar" falls through to the base handling.
        if (feq == Feq::Cancelar || (feq == Feq::Aceptar && ventana_.aceptarCierra)) {
            End();
            return Level::Benign;
        }
        return WindowManager::TakeAccepted(feq);
    }

    // Held by value, so the window does not depend on how long the caller's argument lives.
    const IndiqueFechas ventana_;
};

}  // namespace

void VentanaIndiqueFechas(const IndiqueFechas& ventana) {
    IndiqueFechasWindow window(ventana);
    window.Run();
    GLOBALRESPONSE = window.Response();
}

}  // namespace admin
