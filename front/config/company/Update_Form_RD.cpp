// The fiscal numbering form. The company record changes all day at other
// stations (its counters advance with every document), so the form writes
// only what was edited here, checked against those fields as read. A record
// that cannot be read is told and the form does not open: saving over a
// record never read would write blanks. Nothing is checked: a range may be
// reversed and a next number may lie outside its range, as the user types.
// A stored value wider than its entry (a long prefix, a number of more than
// eight digits or with places) stays as stored unless the user edits it.
#include "front/config/company/Update_Form_RD.h"

#include "common/RegistroEmpresa.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormButtons.h"
#include "common/ui/FormManager.h"
#include "common/ui/Message.h"
#include "common/ui/FormLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace Update_Form_RDFeq;

const QString kNumero = QStringLiteral("@n08");
const QString kPrefijo = QStringLiteral("@s11");

// The eight fields of a category in the company record buffer.
struct Categoria {
    const char* titulo;
    CString<20>& prefijoFactura;
    Dec<15, 2>& proximaFactura;
    Dec<15, 2>& desdeFactura;
    Dec<15, 2>& hastaFactura;
    CString<20>& prefijoNC;
    Dec<15, 2>& proximaNC;
    Dec<15, 2>& desdeNC;
    Dec<15, 2>& hastaNC;
};

std::vector<Categoria> Categorias() {
    return {
        {"Consumidor final", PAR.PREFAC_CONFIN, PAR.NROFAC_CONFIN, PAR.NROFAC_CONFIN_D, PAR.NROFAC_CONFIN_H,
         PAR.PRENC_CONFIN, PAR.NRONC_CONFIN, PAR.NRONC_CONFIN_D, PAR.NRONC_CONFIN_H},
        {"Contribuyente (Crédito Fiscal)", PAR.PREFAC_CONTRI, PAR.NROFAC_CONTRI, PAR.NROFAC_CONTRI_D,
         PAR.NROFAC_CONTRI_H, PAR.PRENC_CONTRI, PAR.NRONC_CONTRI, PAR.NRONC_CONTRI_D, PAR.NRONC_CONTRI_H},
        {"Gubernamental", PAR.PREFAC_GUBER, PAR.NROFAC_GUBER, PAR.NROFAC_GUBER_D, PAR.NROFAC_GUBER_H, PAR.PRENC_GUBER,
         PAR.NRONC_GUBER, PAR.NRONC_GUBER_D, PAR.NRONC_GUBER_H},
        {"Regimen Especial", PAR.PREFAC_REGESP, PAR.NROFAC_REGESP, PAR.NROFAC_REGESP_D, PAR.NROFAC_REGESP_H,
         PAR.PRENC_REGESP, PAR.NRONC_REGESP, PAR.NRONC_REGESP_D, PAR.NRONC_REGESP_H},
    };
}

class UpdateFormRDWindow final : public FormManager {
public:
    UpdateFormRDWindow() : FormManager(PAR) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Update_Form_RD"));
        GLOBALREQUEST = ChangeRecord;
        if (!LeeEmpresa()) return Level::Fatal;
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        SetHistoryKey(QKeyCombination(Qt::CTRL | Qt::Key_Apostrophe));
        SetRequestTitle(ChangeRecord, QStringLiteral("Correlativos RD"));
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    static bool LeeEmpresa() {
        const LecturaEmpresa lectura = LeeRegistroEmpresa();
        if (lectura) return true;
        Message(QStringLiteral("Error leyendo los parámetros de la empresa. Error: ") + lectura.error,
                QStringLiteral("Mensaje de Error"), Icon::Stop);
        return false;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Correlativos RD"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("document-properties")));
        auto* empresa = new QHBoxLayout;
        empresa->addWidget(w.Prompt(NombrePrompt, QStringLiteral("Nombre empresa:")));
        QLineEdit* nombre = w.DisplayBox(Nombre, PAR.NOMBRE, QStringLiteral("@s60"));
        empresa->addWidget(nombre, 1);
        w.Body()->addLayout(empresa);
        QTabWidget* hoja = w.Sheet(Hoja);
        QWidget* pagina = w.Tab(Correlativos, Hoja, QStringLiteral("  &Correlativos RD"));
        auto* grupos = new QVBoxLayout(pagina);
        const std::vector<Categoria> categorias = Categorias();
        for (int categoria = 0; categoria < int(categorias.size()); ++categoria)
            grupos->addWidget(BuildGroup(categoria, categorias[categoria]));
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(AcceptCancelRow(w, Aceptar, Cancelar));
        w.SetDefault(Aceptar);
        w.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    QGroupBox* BuildGroup(int categoria, const Categoria& campos) {
        ::Window& w = Window();
        const auto campo = [categoria](Campo c, const char* prompt, const Binding& valor, const QString& picture) {
            return Layout::Field(Entrada(categoria, c), Prompt(Entrada(categoria, c)), QString::fromUtf8(prompt),
                                 valor, picture);
        };
        QGroupBox* grupo = w.Group(Grupo(categoria), QString::fromUtf8(campos.titulo));
        Layout::Fill(w, grupo,
                     {campo(PrefijoFactura, "Prefijo Factura:", campos.prefijoFactura, kPrefijo),
                      campo(ProximaFactura, "Próxima Factura:", campos.proximaFactura, kNumero),
                      campo(DesdeFactura, "Desde:", campos.desdeFactura, kNumero),
                      campo(HastaFactura, "Hasta:", campos.hastaFactura, kNumero),
                      campo(PrefijoNC, "Prefijo Nota Crédito:", campos.prefijoNC, kPrefijo),
                      campo(ProximaNC, "Próxima Nota crédito:", campos.proximaNC, kNumero),
                      campo(DesdeNC, "Desde:", campos.desdeNC, kNumero),
                      campo(HastaNC, "Hasta:", campos.hastaNC, kNumero)},
                     4);
        return grupo;
    }

    // Only what the user typed is taken from the screen: an entry left
    // alone keeps the stored value even when the entry cannot show it whole.
    Level TakeAccepted(int feq) override {
        if (feq != Aceptar) return FormManager::TakeAccepted(feq);
        if (!Window().CommitPending()) return Level::Notify;
        return TakeCompleted();
    }
};

}  // namespace

void Update_Form_RD() { UpdateFormRDWindow().Run(); }

}  // namespace admin
