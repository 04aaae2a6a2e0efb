// The currencies list. It opens the table, shows it in sign order and lets
// the currency form add, change and delete; a list opened to view only
// changes nothing.
#include "front/config/catalogues/TiposMoneda.h"

#include "common/data/tables/TIPOSMONEDA.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/ListWindowParts.h"
#include "common/ui/WindowManager.h"
#include "front/config/catalogues/UpdateTiposMoneda.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace TiposMonedaFeq;

// Ties the update buttons to the form: the browse is given this number in Init, and CallProcedure
// receives it back when a button is used.
constexpr int FORM_MONEDA = 1;

// The browse turns the three update buttons into calls to CallProcedure, which opens the currency
// form. List and form meet in the global TMO record, so no record is passed between them here.
class TiposMonedaWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("TiposMoneda"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Window().ClearAliases();
        // The controls must exist before the browse is linked to the entry and buttons by their
        // numbers.
        Build();
        browse_.AddColumn(QStringLiteral("Signo Monetario"), QStringLiteral("CODIGO"), QStringLiteral("@s15"), 16);
        browse_.AddColumn(QStringLiteral("Factor de Cambio"), QStringLiteral("FACTORCAMBIO"), QStringLiteral("@n17.2"),
                          18);
        // The list has this one order, and its number links the search entry to it.
        const int porSigno = browse_.AddSortOrder(TIPOSMONEDA::KEYTMO01);
        browse_.SetEntryLocator(porSigno, Buscar, QStringLiteral("CODIGO"));
        browse_.SetUpdateButtons(FORM_MONEDA, Agregar, Modificar, Borrar);
        browse_.SetCloseButton(Salir);
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Tipos moneda"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-currency-list")));
        AddSearchRow(w, w.Body(), BuscarPrompt, Buscar, buscado_, QStringLiteral("@s15"));
        auto* row = new QHBoxLayout;
        row->addWidget(browse_.View(), 1);
        auto* buttons = new QVBoxLayout;
        AddUpdateButtons(w, buttons, Agregar, Modificar, Borrar);
        // The stretch takes up the spare height, keeping the update buttons at the top and Salir
        // at the bottom.
        buttons->addStretch(1);
        buttons->addWidget(CloseButton(w, Salir, QStringLiteral("&Salir")));
        row->addLayout(buttons);
        w.Body()->addLayout(row);
        w.resize(520, 360);
    }

    void CallProcedure(int number) override {
        // Numbers other than FORM_MONEDA are ignored. A second form would need its own constant
        // and a branch here.
        if (number == FORM_MONEDA) UpdateTiposMoneda();
    }

    // The currency selector uses this same TMO record, so moving through this list can replace the
    // currency chosen there.
    BrowseClass browse_{*this, Lista, TMO};
    CString<16> buscado_;
};

}  // namespace

// The window is a temporary that lives until Run returns, so its search text does not carry over
// to the next opening.
void TiposMoneda() { TiposMonedaWindow().Run(); }

}  // namespace admin
