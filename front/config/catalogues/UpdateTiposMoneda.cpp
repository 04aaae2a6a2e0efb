// The currency form. Its keys let a person walk it with the arrows: Down
// moves on, Up and Esc move back; moving back from the sign (or from the
// factor of a currency being changed, whose sign is fixed by its key)
// closes the form.
#include "front/config/catalogues/UpdateTiposMoneda.h"

#include "common/data/tables/TIPOSMONEDA.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormButtons.h"
#include "common/ui/FormManager.h"
#include "common/ui/TextWidth.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace admin {
namespace {

using namespace UpdateTiposMonedaFeq;

constexpr int kUp = Qt::Key_Up;
constexpr int kDown = Qt::Key_Down;

class UpdateTiposMonedaWindow final : public FormManager {
public:
    UpdateTiposMonedaWindow() : FormManager(TMO) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("UpdateTiposMoneda"));
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        Require(Signo, QStringLiteral("No ha indicado el signo monetario."));
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        ::Window& w = Window();
        w.ClearAliases();
        w.Alias(kDown, Keys::Tab);
        for (const int key : {kUp, Keys::Esc}) w.Alert(key);
        for (const int field : {Signo, Factor})
            for (const int key : {kUp, Keys::Esc, Keys::ShiftTab}) w.Alert(key, field);
        w.SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) w.Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Moneda"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-currency-list")));
        auto* grid = new QGridLayout;
        grid->addWidget(w.Prompt(SignoPrompt, QStringLiteral("Signo Monetario:")), 0, 0);
        QLineEdit* signo = w.Entry(Signo, TMO.CODIGO, QStringLiteral("@s15"));
        signo->setMinimumWidth(WidthFor(*signo, 18));
        grid->addWidget(signo, 0, 1);
        QLabel* requerido = w.String(Requerido, QStringLiteral("*"));
        requerido->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        grid->addWidget(requerido, 0, 2);
        grid->addWidget(w.Prompt(FactorPrompt, QStringLiteral("Factor de Cambio:")), 1, 0);
        QLineEdit* factor = w.Entry(Factor, TMO.FACTORCAMBIO, QStringLiteral("@n17.2"));
        factor->setMinimumWidth(WidthFor(*factor, QStringLiteral("99,999,999,999.99")));
        grid->addWidget(factor, 1, 1);
        w.Body()->addLayout(grid);
        w.Body()->addSpacing(6);
        w.Body()->addLayout(AcceptCancelRow(w, Aceptar, Cancelar));
        w.SetDefault(Aceptar);
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::AlertKey && (Keycode() == kUp || Keycode() == Keys::Esc)) {
            Window().FocusPrevious();
            return Level::Benign;
        }
        return FormManager::TakeWindowEvent();
    }

    Level TakeFieldEvent() override {
        if (Event() == Event::AlertKey && IsBackKey(Keycode())) {
            StepBack(Field());
            return Level::Benign;
        }
        return FormManager::TakeFieldEvent();
    }

    static bool IsBackKey(int key) { return key == kUp || key == Keys::Esc || key == Keys::ShiftTab; }

    void StepBack(int field) {
        if (field == Factor && Request() != ChangeRecord) Select(Signo);
        else Post(Event::CloseWindow);
    }
};

}  // namespace

void UpdateTiposMoneda() { UpdateTiposMonedaWindow().Run(); }

}  // namespace admin
