// The geographic-entity form. Its title stays "Mantenimiento región" whatever
// the request. A parent that has entities under it keeps its name and
// cannot be deleted (see ReglasRegiones.h).
#include "front/config/catalogues/MantenimientoRegion.h"

#include "common/data/tables/ENTIDADGEO1.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"
#include "common/globals.h"
#include "common/globals_station.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormButtons.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"
#include "front/config/catalogues/ReglasRegiones.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace admin {
namespace {

using namespace MantenimientoRegionFeq;

// One text for the window title and for all four requests, so the title does not change with the
// operation.
const QString kTitulo = QStringLiteral("Mantenimiento región");

// What sets the levels apart: the table, the entity's name in its record,
// the prompt, the company's name for the level and the parent to prime.
struct Nivel1 {
    // Each level struct has the same set of static members, and the window template relies on
    // exactly these names. A new level needs all of them, even those that do nothing.
    static ENTIDADGEO1& Buffer() { return ENG1; }
    // Returned by reference, so the form's entry edits the name inside the global record itself.
    static CString<41>& Nombre() { return ENG1.NOMBREEGEO1; }
    static QString Procedimiento() { return QStringLiteral("Update_Regiones1"); }
    static QString Prompt() { return QStringLiteral("Region 1:"); }
    static const CString<20>& NombreNivel() { return DCT::NOMDETDIR1; }
    // The top level has no parent, so there is nothing to prime; the empty body lets the template
    // call it without a special case.
    static void PrimaPadre() {}
};
struct Nivel2 {
    static ENTIDADGEO2& Buffer() { return ENG2; }
    static CString<41>& Nombre() { return ENG2.NOMBREEGEO2; }
    static QString Procedimiento() { return QStringLiteral("Update_Regiones2"); }
    static QString Prompt() { return QStringLiteral("Región 2:"); }
    static const CString<20>& NombreNivel() { return DCT::NOMDETDIR2; }
    // Takes the parent from the global level-1 record, which must still hold the entity
    // highlighted in the list. With "Norte" in ENG1, a new level-2 entity is stored with
    // NOMBREEGEO1 = "Norte".
    static void PrimaPadre() { ENG2.NOMBREEGEO1 = ENG1.NOMBREEGEO1; }
};
struct Nivel3 {
    static ENTIDADGEO3& Buffer() { return ENG3; }
    static CString<41>& Nombre() { return ENG3.NOMBREEGEO3; }
    static QString Procedimiento() { return QStringLiteral("Update_Regiones3"); }
    static QString Prompt() { return QStringLiteral("Región 3:"); }
    static const CString<20>& NombreNivel() { return DCT::NOMDETDIR3; }
    // Only the level-2 name is copied; the link to level 1 goes through that name and is not
    // stored here.
    static void PrimaPadre() { ENG3.NOMBREEGEO2 = ENG2.NOMBREEGEO2; }
};

// N supplies the record, texts and parent rule at compile time. The level number is passed
// separately and must match N, because the search for children goes by the number.
template <class N>
class MantenimientoRegionWindow final : public FormManager {
public:
    explicit MantenimientoRegionWindow(int nivel) : FormManager(N::Buffer()), nivel_(nivel) {}

private:
    Level Init() override {
        SetProcedureName(N::Procedimiento());
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        for (const int request : {int(InsertRecord), int(ChangeRecord), int(DeleteRecord), int(ViewRecord)})
            SetRequestTitle(request, kTitulo);
        SetHistoryFields({Nombre});
        Require(Nombre, QStringLiteral("No ha indicado el nombre."));
        // The controls, buttons, history and required field are all declared before the base Init
        // runs; the steps after it depend on the request and the record.
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        // Only a new entity takes its parent from the list, so a change leaves the stored parent
        // as it is.
        if (Request() == InsertRecord) N::PrimaPadre();
        // Kept before the user can type, because the entry overwrites the record's name.
        // KeepParentWithChildren needs this earlier name to detect a rename and to find the
        // children.
        nombreLeido_ = N::Nombre().Clipped();
        if (Request() == ViewRecord) Window().Hide(Aceptar);
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        Window().Display();
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(kTitulo);
        w.setWindowIcon(ThemeIcon(QStringLiteral("globe")));
        auto* row = new QHBoxLayout;
        row->addWidget(w.Prompt(NombrePrompt, N::Prompt()));
        row->addWidget(Layout::Make(w, Layout::Entry(Nombre, N::Nombre(), QStringLiteral("@s40"))), 1);
        w.Body()->addLayout(row);
        w.Body()->addSpacing(6);
        w.Body()->addLayout(AcceptCancelRow(w, Aceptar, Cancelar));
        w.SetDefault(Aceptar);
        // Qt keeps the dialog at its layout's preferred size, so the user cannot resize it.
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow) {
            Window().ClearAliases();
            // The prompt made in Build is just a starting text; on opening, the company's own name
            // for the level replaces it.
            Window().SetText(NombrePrompt, N::NombreNivel().Clipped());
        }
        return FormManager::TakeWindowEvent();
    }

    Level TakeCompleted() override {
        // The rule is checked first: any level but Benign returns at once, so the base class never
        // gets to complete a refused change or delete.
        if (const Level level = KeepParentWithChildren(); level != Level::Benign) return level;
        return FormManager::TakeCompleted();
    }

    // Inserts and views pass straight through. A change counts as a rename only if the name
    // differs beyond upper and lower case: "Norte" to "NORTE" passes without a search, while
    // "Norte" to "Sur" goes on to look for children.
    Level KeepParentWithChildren() {
        const bool borrando = Request() == DeleteRecord;
        if (!borrando && Request() != ChangeRecord) return Level::Benign;
        // Brings the typed text into the record before the comparison below; if that fails, the
        // completion stops here.
        if (!Window().Update()) return Level::Notify;
        const bool renombrando = !borrando && QString::compare(N::Nombre().Clipped(), nombreLeido_,
                                                               Qt::CaseInsensitive) != 0;
        if (!borrando && !renombrando) return Level::Benign;
        // Searches by the name as read, not as typed, because that is the one the children still
        // carry.
        if (!TieneEntidadesHijas(nivel_, nombreLeido_)) return Level::Benign;
        const QString texto = borrando ? TextoNoBorrarConHijas(nombreLeido_) : TextoNoRenombrarConHijas(nombreLeido_);
        return Refuse(Nombre, texto);
    }

    int nivel_;
    QString nombreLeido_;
};

}  // namespace

// Any number other than 1, 2 or 3 opens nothing and reports nothing.
void MantenimientoRegion(int nivel) {
    if (nivel == 1) MantenimientoRegionWindow<Nivel1>(1).Run();
    else if (nivel == 2) MantenimientoRegionWindow<Nivel2>(2).Run();
    else if (nivel == 3) MantenimientoRegionWindow<Nivel3>(3).Run();
}

}  // namespace admin
