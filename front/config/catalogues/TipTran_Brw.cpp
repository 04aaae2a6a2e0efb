// The transaction-types list. Its two orders are both by code: the first
// holds the secondary documents and shows on the second tab, the second
// holds the primary ones and shows on the first. A column sort chosen by a
// header click is kept in the program's settings until the next tab change.
// The list changes nothing.
#include "front/config/catalogues/TipTran_Brw.h"

#include "common/ProgramObjects.h"
#include "common/data/FileManager.h"
#include "common/data/tables/TIPTRAN.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/ListWindowParts.h"
#include "common/ui/WindowManager.h"
#include "front/config/catalogues/CreaTiposTransaccion.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace TipTran_BrwFeq;

// Builds the limit for one tab's order. With 1 it lets through types such as CAR, with 2 types
// such as DEVxFAC.
Filter DeTipo(int tipdoc) { return {Predicate(QStringLiteral("TIPDOC"), Op::Equal, tipdoc)}; }

// One browse serves both tabs: changing tab switches its sort order, and with it the TIPDOC limit,
// instead of switching to another list.
class TipTranWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("TipTran_Brw"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        // Any request or response left in the globals by earlier work is cleared, so this window
        // starts and ends without one of its own.
        GLOBALREQUEST = NoRequest;
        GLOBALRESPONSE = 0;
        Window().ClearAliases();
        // Must come before UseSheet below: lista_ is null until Build creates it, and the tabs and
        // buttons named later are also made there.
        Build();
        browse_.AddColumn(QStringLiteral("Código"), QStringLiteral("TIPTRAN"), QStringLiteral("@s11"), 12);
        browse_.AddColumn(QStringLiteral("Descripción"), QStringLiteral("NOMBRE"), QStringLiteral("@s40"), 40);
        browse_.StretchColumn(1);
        // Both orders use the same key and differ only in their limit. The returned numbers are
        // kept by name so that the tab links below do not depend on which order was added first.
        const int secundarios = browse_.AddSortOrder(TIPTRAN::KEYTIP01, DeTipo(2));
        const int primarios = browse_.AddSortOrder(TIPTRAN::KEYTIP01, DeTipo(1));
        // The single Buscar entry is shared by both tabs, so it has to be the locator of both
        // orders.
        for (const int order : {secundarios, primarios})
            browse_.SetEntryLocator(order, Buscar, QStringLiteral("TIPTRAN"));
        browse_.UseSheet(Hoja, lista_);
        browse_.SetTabOrder(Primarios, primarios);
        browse_.SetTabOrder(Secundarios, secundarios);
        browse_.SetCloseButton(Salir);
        // The program settings may be absent; the list then works the same but its sort is not
        // remembered.
        if (INIClass* settings = ProgramSettings()) browse_.RememberSort(*settings, QStringLiteral("TipTran_Brw"));
        Open();
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Tipos transacción"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-list-details")));
        QTabWidget* hoja = w.Sheet(Hoja);
        // The tabs are created without content of their own. The list and search row live in
        // lista_, which Init hands to the browse together with the sheet.
        w.Tab(Primarios, Hoja, QStringLiteral("&1) Primarios"));
        w.Tab(Secundarios, Hoja, QStringLiteral("&2) Secundarios"));
        // The window is the Qt parent and so deletes this widget; lista_ is just a pointer to it.
        lista_ = new QWidget(&w);
        auto* contenido = new QVBoxLayout(lista_);
        contenido->setContentsMargins(0, 0, 0, 0);
        browse_.View()->setToolTip(QStringLiteral("Lista de registros"));
        contenido->addWidget(browse_.View(), 1);
        QLineEdit* buscar = AddSearchRow(w, contenido, BuscarPrompt, Buscar, buscado_, QStringLiteral("@s11"));
        buscar->setToolTip(QStringLiteral("Indique el tipo de transacción a buscar."));
        buscar->setStatusTip(QStringLiteral("Tipo de Transaccion"));
        w.Body()->addWidget(hoja, 1);
        w.Body()->addLayout(::Window::ButtonRow({CloseButton(w, Salir, QStringLiteral("&Salir"))}));
        w.resize(560, 480);
    }

    Level TakeWindowEvent() override {
        // The event is tested first, so the table is counted on opening and not on every window
        // event. Filling happens before the base handles the opening, and only on a count of
        // exactly zero: a table holding even one type is left as it is.
        if (Event() == Event::OpenWindow && Access<TIPTRAN>().Records() == 0) CreaTiposTransaccion();
        return WindowManager::TakeWindowEvent();
    }

    // Bound to the global TIP, the same record that CreaTiposTransaccion overwrites while it fills
    // the table.
    BrowseClass browse_{*this, Lista, TIP};
    QWidget* lista_ = nullptr;
    // One more than the 11 characters that the search picture accepts.
    CString<12> buscado_;
};

}  // namespace

void TipTran_Brw() { TipTranWindow().Run(); }

}  // namespace admin
