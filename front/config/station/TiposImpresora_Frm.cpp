// "Form TiposImpresora": the four fields of a printer type. The form checks
// nothing of its own; the model's entry refuses a number above 255, which
// its one-byte field cannot hold, rather than storing another model.
#include "front/config/station/TiposImpresora_Frm.h"

#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/FormButtons.h"
#include "common/ui/FormManager.h"
#include "common/ui/TextWidth.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace admin {
namespace {

using namespace TiposImpresora_FrmFeq;

class TiposImpresoraFrm final : public FormManager {
public:
    TiposImpresoraFrm() : FormManager(TIMP) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("TiposImpresora_Frm"));
        Build();
        SetOkControl(Ok);
        SetCancelControl(Cancel);
        SetRequestTitle(InsertRecord, QStringLiteral("Agregando"));
        SetRequestTitle(ChangeRecord, QStringLiteral("Modificando"));
        SetRequestTitle(ViewRecord, QStringLiteral("View Record"));
        SetRequestTitle(DeleteRecord, QString());
        SetHistoryKey(Qt::CTRL | Qt::Key_H);
        SetHistoryFields({Fabricante, Pais, Modelo, Nombre});
        return FormManager::Init();
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Form TiposImpresora"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("printer")));
        QTabWidget* hoja = w.Sheet(Hoja);
        QWidget* general = w.Tab(General, Hoja, QStringLiteral("&1) General"));
        auto* grid = new QGridLayout(general);
        const auto fila = [&](int row, int prompt, const char* texto, QWidget* campo) {
            grid->addWidget(w.Prompt(prompt, QString::fromUtf8(texto)), row, 0);
            grid->addWidget(campo, row, 1);
        };
        fila(0, FabricantePrompt, "FABRICANTE:", w.Entry(Fabricante, TIMP.FABRICANTE, QStringLiteral("@s60")));
        fila(1, PaisPrompt, "PAISIMPFISCAL:", w.Entry(Pais, TIMP.PAISIMPFISCAL, QStringLiteral("@s60")));
        QLineEdit* modelo = w.Entry(Modelo, TIMP.MODELOIMPFISCAL, QStringLiteral("@n3"));
        modelo->setMaximumWidth(WidthFor(*modelo, 8));
        fila(2, ModeloPrompt, "MODELOIMPFISCAL:", modelo);
        fila(3, NombrePrompt, "NOMBREIMPFISCAL:", w.Entry(Nombre, TIMP.NOMBREIMPFISCAL, QStringLiteral("@s60")));
        grid->setColumnMinimumWidth(1, CharactersWidth(w, 62));
        grid->setRowStretch(4, 1);
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(OkCancelHelpRow(w, Ok, Cancel, Help));
        w.SetDefault(Ok);
    }

    void Open() override {
        FormManager::Open();
        if (Request() == ViewRecord) Window().Disable(Modelo);
    }
};

}  // namespace

void TiposImpresora_Frm() { TiposImpresoraFrm().Run(); }

}  // namespace admin
