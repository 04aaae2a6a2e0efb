// "Form TiposImpresora": the four fields of a printer type. The form checks
// nothing of its own; the model's entry refuses a number above 255, which
// its one-byte field cannot hold, rather than storing another model.
#include "front/config/station/TiposImpresora_Frm.h"

#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/FormButtons.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace admin {
namespace {

using namespace TiposImpresora_FrmFeq;
using namespace Layout;

// Binds four entries directly to the TIMP buffer and leaves reading and saving the record to
// FormManager, which is constructed on that same buffer.
class TiposImpresoraFrm final : public FormManager {
public:
    TiposImpresoraFrm() : FormManager(TIMP) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("TiposImpresora_Frm"));
        // The controls are built first because the settings below refer to them by number. The
        // base Init runs last, so it finds the buttons, titles and history fields already set; the
        // list windows call theirs first.
        Build();
        SetOkControl(Ok);
        SetCancelControl(Cancel);
        SetRequestTitle(InsertRecord, QStringLiteral("Agregando"));
        SetRequestTitle(ChangeRecord, QStringLiteral("Modificando"));
        SetRequestTitle(ViewRecord, QStringLiteral("View Record"));
        SetRequestTitle(DeleteRecord, QString());
        SetHistoryKey(Qt::CTRL | Qt::Key_H);
        // The history key covers the controls named here, so an entry added to the form has to be
        // added to this list as well.
        SetHistoryFields({Fabricante, Pais, Modelo, Nombre});
        return FormManager::Init();
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Form TiposImpresora"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("printer")));
        QTabWidget* hoja = w.Sheet(Hoja);
        Page(w, General, Hoja, "&1) General",
             {Layout::Field(Fabricante, FabricantePrompt, "FABRICANTE:", TIMP.FABRICANTE, "@s60"),
              Layout::Field(Pais, PaisPrompt, "PAISIMPFISCAL:", TIMP.PAISIMPFISCAL, "@s60"),
              Layout::Field(Modelo, ModeloPrompt, "MODELOIMPFISCAL:", TIMP.MODELOIMPFISCAL, "@n3"),
              Layout::Field(Nombre, NombrePrompt, "NOMBREIMPFISCAL:", TIMP.NOMBREIMPFISCAL, "@s60"),
              Stretch()});
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(OkCancelHelpRow(w, Ok, Cancel, Help));
        w.SetDefault(Ok);
    }

    void Open() override {
        FormManager::Open();
        // Comes after the base Open, and applies to viewing alone: when adding or changing, the
        // model stays open for typing.
        if (Request() == ViewRecord) Window().Disable(Modelo);
    }
};

}  // namespace

void TiposImpresora_Frm() { TiposImpresoraFrm().Run(); }

}  // namespace admin
