// The geographic entities window. A child names its parent by name, so each
// list below the first is limited to the rows whose parent name is the name
// highlighted in the list to its left; when that list is empty, the limit
// is the empty name and the list below shows nothing that belongs anywhere.
#include "front/config/catalogues/Regiones_Geograficas_Brw.h"

#include "common/data/tables/ENTIDADGEO1.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"
#include "common/globals.h"
#include "common/globals_station.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/ListWindowParts.h"
#include "common/ui/WindowManager.h"
#include "front/config/catalogues/Update_Regiones1.h"
#include "front/config/catalogues/Update_Regiones2.h"
#include "front/config/catalogues/Update_Regiones3.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace admin {
namespace {

using namespace Regiones_Geograficas_BrwFeq;

constexpr int FORM_NIVEL1 = 1, FORM_NIVEL2 = 2, FORM_NIVEL3 = 3;

// The name held in column `field` of a list's highlighted row; empty when
// the list has no row.
QString NombreResaltado(const BrowseClass& lista, int field) {
    const auto row = lista.HighlightedRow();
    return row ? row->at(field).toString() : QString();
}

Filter HijasDe(const char* campoPadre, const QString& padre) {
    return {Predicate(QString::fromLatin1(campoPadre), Op::Equal, padre)};
}

class RegionesWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Regiones_Geograficas_Brw"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Build();
        SetUpList(nivel1_, "NOMBREEGEO1", ENTIDADGEO1::KEYENG101, {}, FORM_NIVEL1, Agregar1, Modificar1, Borrar1);
        SetUpList(nivel2_, "NOMBREEGEO2", ENTIDADGEO2::KEYENG201, HijasDe("NOMBREEGEO1", {}), FORM_NIVEL2, Agregar2,
                  Modificar2, Borrar2);
        SetUpList(nivel3_, "NOMBREEGEO3", ENTIDADGEO3::KEYENG301, HijasDe("NOMBREEGEO2", {}), FORM_NIVEL3, Agregar3,
                  Modificar3, Borrar3);
        nivel1_.SetCloseButton(Cerrar);
        return Level::Benign;
    }

    void SetUpList(BrowseClass& lista, const char* campo, const KeyName& clave, const Filter& limite, int form,
                   int agregar, int modificar, int borrar) {
        lista.AddColumn(QString(), QString::fromLatin1(campo), QStringLiteral("@s40"), 30);
        lista.View()->horizontalHeader()->hide();
        lista.View()->horizontalHeader()->setStretchLastSection(true);
        const int orden = lista.AddSortOrder(clave, limite);
        lista.SetStepLocator(orden, QString::fromLatin1(campo));
        lista.SetUpdateButtons(form, agregar, modificar, borrar);
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Entidades geográficas"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("globe")));
        auto* grid = new QGridLayout;
        BuildColumn(grid, 0, Nivel1, DCT::NOMDETDIR1, nivel1_, Agregar1, Modificar1, Borrar1);
        BuildColumn(grid, 1, Nivel2, DCT::NOMDETDIR2, nivel2_, Agregar2, Modificar2, Borrar2);
        BuildColumn(grid, 2, Nivel3, DCT::NOMDETDIR3, nivel3_, Agregar3, Modificar3, Borrar3);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(2, 2);
        w.Body()->addLayout(grid, 1);
        w.Body()->addLayout(::Window::ButtonRow({CloseButton(w, Cerrar, QStringLiteral("&Cerrar"))}));
        w.resize(900, 520);
    }

    void BuildColumn(QGridLayout* grid, int column, int captionFeq, CString<20>& nombreNivel, BrowseClass& lista,
                     int agregar, int modificar, int borrar) {
        ::Window& w = Window();
        QLabel* caption = w.String(captionFeq, nombreNivel, QStringLiteral("@s19"));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        grid->addWidget(caption, 0, column);
        grid->addWidget(lista.View(), 1, column);
        auto* buttons = new QHBoxLayout;
        AddUpdateButtons(w, buttons, agregar, modificar, borrar);
        grid->addLayout(buttons, 2, column);
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow) Window().ClearAliases();
        return WindowManager::TakeWindowEvent();
    }

    Level TakeNewSelection(int feq) override {
        if (feq == Lista1) SigueNivel1();
        else if (feq == Lista2) SigueNivel2();
        return WindowManager::TakeNewSelection(feq);
    }

    // The lists' own handling runs after the window's, so the limits are
    // checked again after every event: a list refreshed by its form may have
    // moved its highlight without a new selection of its own.
    Level TakeEvent() override {
        const Level level = WindowManager::TakeEvent();
        if (!Ending()) {
            SigueNivel1();
            SigueNivel2();
        }
        return level;
    }

    void SigueNivel1() { Limita(nivel2_, padre2_, "NOMBREEGEO1", NombreResaltado(nivel1_, 0)); }
    void SigueNivel2() { Limita(nivel3_, padre3_, "NOMBREEGEO2", NombreResaltado(nivel2_, 1)); }

    void Limita(BrowseClass& lista, QString& padreActual, const char* campoPadre, const QString& padre) {
        if (padre == padreActual) return;
        padreActual = padre;
        lista.SetFilter(1, HijasDe(campoPadre, padre));
        lista.ResetFromStart();
    }

    void CallProcedure(int number) override {
        if (number == FORM_NIVEL1) Update_Regiones1();
        else if (number == FORM_NIVEL2) Update_Regiones2();
        else if (number == FORM_NIVEL3) Update_Regiones3();
    }

    BrowseClass nivel1_{*this, Lista1, ENG1};
    BrowseClass nivel2_{*this, Lista2, ENG2};
    BrowseClass nivel3_{*this, Lista3, ENG3};
    QString padre2_, padre3_;
};

}  // namespace

void Regiones_Geograficas_Brw() { RegionesWindow().Run(); }

}  // namespace admin
