// The currency selector. The frame rebuilds its status line after it closes;
// the chosen currency stays in the record buffer only, so the sign and
// factor the status line shows are still those set at start.
#include "front/config/catalogues/CambioMoneda.h"

#include "common/data/tables/TIPOSMONEDA.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/ListWindowParts.h"
#include "common/ui/WindowManager.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace CambioMonedaFeq;

// The table is a function-local static, built on the first call and shared by later openings of
// the window. It is keyed by control number, so a control added in Build needs its own row here to
// get an English text. The column headings are not in it: they get both languages through
// ListHeader in Init.
const CaptionTable& EnglishCaptions() {
    static const CaptionTable table(QStringLiteral("Currency"), {
                                                                    {BuscarPrompt, QStringLiteral("Search:")},
                                                                    {Seleccionar, QStringLiteral("Accept")},
                                                                    {Salir, QStringLiteral("Cancel")},
                                                                });
    return table;
}

// Init drives the whole set-up: Build makes the controls, then the browse is tied to them by
// number, then the window opens. The selection itself needs no code here, because the browse
// handles the Seleccionar button it is given.
class CambioMonedaWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("CambioMoneda"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Window().ClearAliases();
        // Build comes before the browse calls below because they refer to the sheet, tab, entry
        // and buttons by the numbers that Build creates them under.
        Build();
        browse_.AddColumn(ListHeader("Signo Monetario", "Currency sign"), QStringLiteral("CODIGO"),
                          QStringLiteral("@s15"), 16);
        browse_.AddColumn(ListHeader("Factor de Cambio", "Conversion factor"), QStringLiteral("FACTORCAMBIO"),
                          QStringLiteral("@n7.2"), 16);
        // The returned order number is what links the parts: the locator in Buscar and the tab
        // PorSigno must both be given this same number to act on the sign order.
        const int porSigno = browse_.AddSortOrder(TIPOSMONEDA::KEYTMO01);
        browse_.SetEntryLocator(porSigno, Buscar, QStringLiteral("CODIGO"));
        browse_.UseSheet(Hoja);
        browse_.SetTabOrder(PorSigno, porSigno);
        browse_.SetSelectButton(Seleccionar);
        browse_.SetCloseButton(Salir);
        Open();
        // The captions go on after Build, since they replace the Spanish texts of controls that
        // must already exist.
        EnglishCaptions().Apply(Window());
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Tipo moneda"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-currency-list")));
        QTabWidget* hoja = w.Sheet(Hoja);
        QWidget* pagina = w.Tab(PorSigno, Hoja, QStringLiteral("&1) Por signo"));
        auto* contenido = new QVBoxLayout(pagina);
        AddSearchRow(w, contenido, BuscarPrompt, Buscar, buscado_, QStringLiteral("@s15"));
        contenido->addWidget(browse_.View(), 1);
        w.Body()->addWidget(hoja, 1);
        w.Body()->addLayout(::Window::ButtonRow({
            w.Button(Seleccionar, QStringLiteral("S&eleccionar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            CloseButton(w, Salir, QStringLiteral("&Salir")),
        }));
        w.resize(440, 340);
    }

    // The browse works on the global TMO record, which outlives this window; that is how the
    // chosen currency is still there for the caller after Run returns.
    BrowseClass browse_{*this, Lista, TMO};
    // One more than the 15 characters that the entry's picture accepts.
    CString<16> buscado_;
};

}  // namespace

void CambioMoneda() { CambioMonedaWindow().Run(); }

}  // namespace admin
