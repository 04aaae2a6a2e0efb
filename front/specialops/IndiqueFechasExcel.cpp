/*
 * Asks for a start and an end date, then runs the export the caller supplied. The entries write
 * straight into GLO::FECHADESDE and GLO::FECHAHASTA, and the export is given only the spreadsheet
 * object, so the range reaches it through those two globals. A missing or reversed date answers
 * Notify and the export does not run.
 */
#include "front/specialops/IndiqueFechasExcel.h"

#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/RangeCheck.h"
#include "common/ui/WindowManager.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace admin {
namespace {

namespace Feq = IndiqueFechasExcelFeq;

class IndiqueFechasExcelWindow final : public WindowManager {
public:
    IndiqueFechasExcelWindow(QString procedimiento, const std::function<void(MSEXCELCLASS&)>& exporta)
        : procedimiento_(std::move(procedimiento)), exporta_(exporta) {}

private:
    Level Init() override {
        SetProcedureName(procedimiento_);
        Window().SetEnterMode(EnterMode::Station);
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLO::ENTER = 1;
        Build();
        Window().SetCancel(Feq::Cancelar);   // Esc leaves as "&Cancelar" does
        Open();
        // Comes after Open, so that typing begins in the start date.
        Select(Feq::FechaDesde);
        return Level::Benign;
    }

    void Build() {
        ::Window& window = Window();
        window.SetTitle(QStringLiteral("Indique fechas"));
        window.setWindowIcon(ThemeIcon(QStringLiteral("x-office-spreadsheet")));
        auto* fechas = new QFormLayout;
        fechas->addRow(window.Prompt(Feq::PromptDesde, QStringLiteral("Fecha Desde:")),
                       FechaEntry(Feq::FechaDesde, GLO::FECHADESDE));
        fechas->addRow(window.Prompt(Feq::PromptHasta, QStringLiteral("Fecha Hasta:")),
                       FechaEntry(Feq::FechaHasta, GLO::FECHAHASTA));
        window.Body()->addLayout(fechas);
        window.Body()->addSpacing(6);
        window.Body()->addLayout(::Window::ButtonRow({
            window.Button(Feq::Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            window.Button(Feq::Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
        }));
        // Holds the window at the size its contents ask for; the user cannot resize it.
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    // Takes the global by reference, because the entry is bound to the variable itself; with a
    // copy the typed date would not reach the export.
    QLineEdit* FechaEntry(int feq, Long& fecha) {
        QLineEdit* entry = Window().Entry(feq, fecha, QStringLiteral("@D06b"));
        SizeForDate(entry);
        return entry;
    }

    Level TakeAccepted(int feq) override {
        if (feq == Feq::Cancelar) {
            End();
            return Level::Benign;
        }
        if (feq != Feq::Aceptar) return WindowManager::TakeAccepted(feq);
        excel_.StartOnControl(1, 1, 1);
        // Zero stands for no date. The start is tested first, so with both entries empty the
        // message is about the start.
        if (GLO::FECHADESDE == 0) return FaltaFecha(QStringLiteral("No ha indicado la fecha inicial del proceso."), Feq::FechaDesde);
        if (GLO::FECHAHASTA == 0) return FaltaFecha(QStringLiteral("No ha indicado la fecha final del proceso."), Feq::FechaHasta);
        // Dates are day numbers, so comparing them as plain numbers gives their order. Neither is
        // zero by now.
        if (!CheckRange(Window(), Decimal(GLO::FECHADESDE), Decimal(GLO::FECHAHASTA), Feq::FechaDesde))
            return Level::Notify;
        // The export lets the desktop's events through between rows: a second
        // press must not start another book over the tables being read.
        Window().Disable(Feq::Aceptar);
        // The export returns nothing, so the window closes whether or not a book was saved.
        exporta_(excel_);
        End();
        return Level::Benign;
    }

    Level FaltaFecha(const QString& texto, int feq) {
        Message(texto, QStringLiteral("Mensaje de Advertencia"), Icon::Information);
        Select(feq);
        // Notify instead of End keeps the window open for the missing date.
        return Level::Notify;
    }

    QString procedimiento_;
    // A copy of the caller's function; whatever it captures by reference must still outlive the
    // run.
    std::function<void(MSEXCELCLASS&)> exporta_;
    // Passed by reference to the export, which must not keep it, since it ends with the window.
    MSEXCELCLASS excel_;
};

}  // namespace

void IndiqueFechasExcel(const QString& procedimiento, const std::function<void(MSEXCELCLASS&)>& exporta) {
    IndiqueFechasExcelWindow(procedimiento, exporta).Run();
}

}  // namespace admin
