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
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace admin {
namespace {

using namespace UpdateTiposMonedaFeq;
using namespace Layout;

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
        Fill(w, grid,
             {Labelled(SignoPrompt, "Signo Monetario:", {Entry(Signo, TMO.CODIGO, "@s15"), Marca(Requerido)}),
              Layout::Field(Factor, FactorPrompt, "Factor de Cambio:", TMO.FACTORCAMBIO, "@n17.2")});
        w.Body()->addLayout(grid);
        w.Body()->addSpacing(6);
        w.Body()->addLayout(AcceptCancelRow(w, Aceptar, Cancelar));
        w.SetDefault(Aceptar);
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    // The red mark of a field that must be filled.
    static Item Marca(int feq) {
        return Widget([feq](::Window& w) {
            QLabel* marca = w.String(feq, QStringLiteral("*"));
            marca->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
            return marca;
        });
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
