// The list orders itself by the tab chosen: tab 2 by manufacturer and tab 3
// by country, each with a step locator on that field; tab 1 by name, with
// no locator.
#include "front/config/station/TiposImpresora_Brw.h"

#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/ListWindowParts.h"
#include "common/ui/WindowManager.h"
#include "front/config/station/TiposImpresora_Frm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace TiposImpresora_BrwFeq;

// Lists the TIMP records and links them to two other places: the update buttons reach the record
// form through CallProcedure, and accepting a row carries its model into CFI through TakeAccepted.
class TiposImpresoraBrw final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("TiposImpresora_Brw"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        // The controls must exist before the calls that follow, since Orders takes the sheet and
        // its tabs and the button settings name buttons made in Build.
        Build();
        Columns();
        Orders();
        // FormularioTipo is not a control but the procedure number the list passes back to
        // CallProcedure when one of these three buttons needs the form.
        browse_.SetUpdateButtons(FormularioTipo, Agregar, Modificar, Borrar);
        browse_.SetSelectButton(Seleccionar);
        browse_.SetCloseButton(Cerrar);
        browse_.SetAlternateShading(true);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Impresoras disponibles"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("printer")));
        QTabWidget* hoja = w.Sheet(Hoja);
        w.Tab(PorDescripcion, Hoja, QStringLiteral("&1) Por Descripción"));
        w.Tab(PorFabricante, Hoja, QStringLiteral("&2) Por Fabricante"));
        w.Tab(PorPais, Hoja, QStringLiteral("&3) Por País"));
        auto* fila = new QHBoxLayout;
        fila->addWidget(hoja, 1);
        auto* botones = new QVBoxLayout;
        botones->addWidget(w.Button(Seleccionar, QStringLiteral("&Seleccionar"), ThemeIcon("dialog-ok-apply")));
        botones->addSpacing(8);
        AddUpdateButtons(w, botones, Agregar, Modificar, Borrar);
        botones->addStretch(1);
        botones->addWidget(CloseButton(w, Cerrar, QStringLiteral("&Cerrar")));
        fila->addLayout(botones);
        w.Body()->addLayout(fila);
        w.resize(860, 440);
    }

    void Columns() {
        const auto centrado = Qt::AlignCenter;
        browse_.AddColumn(QStringLiteral("Fabricante"), QStringLiteral("FABRICANTE"), QStringLiteral("@s60"), 20,
                          centrado, centrado);
        browse_.AddColumn(QStringLiteral("Pais"), QStringLiteral("PAISIMPFISCAL"), QStringLiteral("@s60"), 20,
                          centrado, centrado);
        browse_.AddColumn(QStringLiteral("Nombre"), QStringLiteral("NOMBREIMPFISCAL"), QStringLiteral("@s60"), 36);
        browse_.AddColumn(QStringLiteral("Modelo"), QStringLiteral("MODELOIMPFISCAL"), QStringLiteral("@n3"), 9,
                          centrado, centrado);
        browse_.StretchColumn(2);
    }

    void Orders() {
        // Each order's number is kept to join it to its locator and, further down, to its tab. The
        // order by name is given no locator, so there is no search field to lay out in Build.
        const int porFabricante = browse_.AddSortOrder(TIPOSIMPRESORA::KEYTIMP04);
        browse_.SetStepLocator(porFabricante, QStringLiteral("FABRICANTE"));
        const int porPais = browse_.AddSortOrder(TIPOSIMPRESORA::KEYTIMP03);
        browse_.SetStepLocator(porPais, QStringLiteral("PAISIMPFISCAL"));
        const int porNombre = browse_.AddSortOrder(TIPOSIMPRESORA::KEYTIMP02);
        // The list itself goes to the sheet, with no container around it, because no search line
        // has to move along with it.
        browse_.UseSheet(Hoja, browse_.View());
        browse_.SetTabOrder(PorDescripcion, porNombre);
        browse_.SetTabOrder(PorFabricante, porFabricante);
        browse_.SetTabOrder(PorPais, porPais);
    }

    // Seleccionar (or a double click) hands the chosen model to the fiscal
    // record before the list closes with it.
    Level TakeAccepted(int feq) override {
        // Both control numbers are tested because a double click arrives as the list and not as
        // the button. With no highlighted row, as in an empty list, TIMP holds no chosen type, so
        // the model already in CFI is kept.
        if ((feq == Seleccionar || feq == Lista) && browse_.HighlightedRow())
            CFI.MODELOIMPFISCAL = TIMP.MODELOIMPFISCAL;
        return WindowManager::TakeAccepted(feq);
    }

    void CallProcedure(int number) override {
        // FormularioTipo and Lista are both 1 without clashing: this method receives procedure
        // numbers, while TakeAccepted receives control numbers.
        if (number == FormularioTipo) TiposImpresora_Frm();
    }

    BrowseClass browse_{*this, Lista, TIMP};
};

}  // namespace

// The caller gets no return value; it reads CFI, TIMP and the global response once Run is over.
void TiposImpresora_Brw() { TiposImpresoraBrw().Run(); }

}  // namespace admin
