// The withholding-tax concepts list. The default concepts go in before the
// list reads its first page, so a first opening shows them at once.
#include "front/config/company/ConceptosRet_brw.h"

#include "common/data/tables/CONCEPTOSRET.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/ListWindowParts.h"
#include "common/ui/WindowManager.h"
#include "front/config/company/ConceptosRetIniciales.h"
#include "front/config/company/Conceptosret_Frm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace ConceptosRet_brwFeq;

constexpr int FORM_CONCEPTO = 1;

const CaptionTable& EnglishCaptions() {
    static const CaptionTable table(QStringLiteral("Retention types"), {
                                                                           {BuscarPrompt, QStringLiteral("Search:")},
                                                                           {Agregar, QStringLiteral("Add")},
                                                                           {Modificar, QStringLiteral("Modify")},
                                                                           {Borrar, QStringLiteral("Delete")},
                                                                           {Salir, QStringLiteral("Cancel")},
                                                                           {PorCodigo, QStringLiteral("By Code")},
                                                                       });
    return table;
}

class ConceptosRetWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("ConceptosRet_brw"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = NoRequest;
        GLOBALRESPONSE = 0;
        Window().ClearAliases();
        Build();
        browse_.AddColumn(ListHeader("Código", "Code"), QStringLiteral("CODRET"), QStringLiteral("@s15"), 12,
                          Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter);
        browse_.AddColumn(ListHeader("Descripción", "Description"), QStringLiteral("NOMBRE"), QStringLiteral("@s40"),
                          40);
        browse_.StretchColumn(1);
        const int porCodigo = browse_.AddSortOrder(CONCEPTOSRET::KEYRET01);
        browse_.SetEntryLocator(porCodigo, Buscar, QStringLiteral("CODRET"));
        browse_.UseSheet(Hoja);
        browse_.SetTabOrder(PorCodigo, porCodigo);
        browse_.SetUpdateButtons(FORM_CONCEPTO, Agregar, Modificar, Borrar);
        browse_.SetCloseButton(Salir);
        Open();
        EnglishCaptions().Apply(Window());
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Conceptos de retención"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("view-list-details")));
        QTabWidget* hoja = w.Sheet(Hoja);
        QWidget* pagina = w.Tab(PorCodigo, Hoja, QStringLiteral("&1) Por Código"));
        auto* contenido = new QVBoxLayout(pagina);
        AddSearchRow(w, contenido, BuscarPrompt, Buscar, buscado_, QStringLiteral("@s15"));
        browse_.View()->setToolTip(QStringLiteral("Lista de registros"));
        contenido->addWidget(browse_.View(), 1);
        w.Body()->addWidget(hoja, 1);
        QHBoxLayout* buttons = ::Window::ButtonRow({});
        AddUpdateButtons(w, buttons, Agregar, Modificar, Borrar);
        buttons->addWidget(CloseButton(w, Salir, QStringLiteral("&Salir")));
        w.Body()->addLayout(buttons);
        w.resize(620, 460);
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow) SiembraConceptosRet();
        return WindowManager::TakeWindowEvent();
    }

    void CallProcedure(int number) override {
        if (number == FORM_CONCEPTO) Conceptosret_Frm();
    }

    BrowseClass browse_{*this, Lista, RET};
    CString<16> buscado_;
};

}  // namespace

void ConceptosRet_brw() { ConceptosRetWindow().Run(); }

}  // namespace admin
