// The withholding-tax concept form: code and description, the concept's own
// numbering, and one tab per taxpayer class with its six values. The
// automatic-calculation flag keeps its stored value behind a hidden check
// box. A concept being changed keeps its code.
#include "front/config/company/Conceptosret_Frm.h"

#include "common/data/tables/CONCEPTOSRET.h"
#include "common/globals.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormButtons.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace admin {
namespace {

using namespace Conceptosret_FrmFeq;
using namespace Layout;

// The six fields of a taxpayer class in the record buffer.
struct CamposClase {
    const char* pestana;
    int tab;
    Dec<7, 2>& retencion;
    Byte& aplicar;
    Dec<17, 2>& monto;
    Dec<17, 2>& sustraendo;
    CString<20>& clasificacion;
    CString<20>& referencia;
};

std::vector<CamposClase> Clases() {
    return {
        {"PNR", TabPNR, RET.PNR_PORRETENCION, RET.PNR_APLICAR, RET.PNR_MONTOMAYORA, RET.PNR_SUSTRAENDO,
         RET.PNR_CLASIFICACION, RET.PNR_REFERENCIA},
        {"PJD", TabPJD, RET.PJD_PORRETENCION, RET.PJD_APLICAR, RET.PJD_MONTOMAYORA, RET.PJD_SUSTRAENDO,
         RET.PJD_CLASIFICACION, RET.PJD_REFERENCIA},
        {"PNnR", TabPNNR, RET.PNNR_PORRETENCION, RET.PNNR_APLICAR, RET.PNNR_MONTOMAYORA, RET.PNNR_SUSTRAENDO,
         RET.PNNR_CLASIFICACION, RET.PNNR_REFERENCIA},
        {"PJnD", TabPJND, RET.PJND_PORRETENCION, RET.PJND_APLICAR, RET.PJND_MONTOMAYORA, RET.PJND_SUSTRAENDO,
         RET.PJND_CLASIFICACION, RET.PJND_REFERENCIA},
    };
}

class ConceptosretFrmWindow final : public FormManager {
public:
    ConceptosretFrmWindow() : FormManager(RET) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Conceptosret_Frm"));
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        Require(Codigo, QStringLiteral("No ha indicado el código."));
        Require(Nombre, QStringLiteral("No ha indicado la descripción."));
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        if (Request() == ChangeRecord) Window().Disable(Codigo);
        ShowNextNumber();
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Actualizando conceptos de retención"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("document-edit")));
        auto* grid = new QGridLayout;
        Fill(w, grid,
             {Layout::Field(Codigo, CodigoPrompt, "Código:", RET.CODRET, "@s15"),
              Layout::Field(Nombre, NombrePrompt, "Descripción:", RET.NOMBRE, "@s40", "Indique el Nombre"),
              // The hidden flag shares the visible one's row, which it leaves to it.
              Labelled(0, {},
                       {Check(Automatizar, "¿ Calculos automáticos ?", RET.AUTOMATIZAR),
                        Check(ActivarCorrelativo, "¿ Activar correlativo particular ?", RET.ACTIVARCORRELATIVO)}),
              Layout::Field(Proximo, ProximoPrompt, "Próximo numero retención:", RET.PROXIMOCORRELATIVO, "@n06")});
        w.Hide(Automatizar);
        w.Body()->addLayout(grid);
        QTabWidget* hoja = w.Sheet(Hoja);
        for (int clase = 0; clase < 4; ++clase) BuildClass(clase);
        w.Body()->addWidget(hoja);
        w.Body()->addLayout(AcceptCancelRow(w, Aceptar, Cancelar));
        w.SetDefault(Aceptar);
        w.resize(560, 420);
    }

    void BuildClass(int clase) {
        ::Window& w = Window();
        const CamposClase campos = Clases().at(clase);
        const auto feq = [clase](Parte parte) { return Clase(clase, parte); };
        const auto campo = [&](Parte prompt, Parte parte, const char* texto, const Binding& variable,
                               const char* picture) {
            return Layout::Field(feq(parte), feq(prompt), QString::fromUtf8(texto), variable, QString::fromLatin1(picture));
        };
        Page(w, campos.tab, Hoja, QString::fromLatin1(campos.pestana),
             {campo(RetencionPrompt, Retencion, "% retención:", campos.retencion, "@n7.2"),
              Option(feq(Aplicar), "Aplicar como base de cálculo", campos.aplicar,
                     {{feq(BaseImponible), "Base Imponible", "0"}, {feq(TotalMasImpuestos), "Total mas impuestos", "1"}},
                     Qt::Horizontal),
              campo(MontoPrompt, Monto, "Aplicar a montos mayores a:", campos.monto, "@n20.2"),
              campo(SustraendoPrompt, Sustraendo, "Sustraendo:", campos.sustraendo, "@n20.2"),
              campo(ClasificacionPrompt, Clasificacion, "Clasificación:", campos.clasificacion, "@s19"),
              campo(ReferenciaPrompt, Referencia, "Referencia:", campos.referencia, "@s19"),
              Stretch()});
        w.SetPercentage(feq(Retencion));
        w.SetTooltip(feq(Aplicar), QStringLiteral("Aplicar a 0 Base Imponible, 1 Total mas impuestos"));
    }

    void ShowNextNumber() {
        for (const int feq : {int(ProximoPrompt), int(Proximo)}) {
            if (RET.ACTIVARCORRELATIVO == 1) Window().Unhide(feq);
            else Window().Hide(feq);
        }
    }

    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow && Request() == ChangeRecord) Select(Nombre);
        return FormManager::TakeWindowEvent();
    }

    Level TakeAccepted(int feq) override {
        const Level level = FormManager::TakeAccepted(feq);
        if (feq == ActivarCorrelativo && level == Level::Benign) {
            ShowNextNumber();
            Window().Display();
        }
        return level;
    }
};

}  // namespace

void Conceptosret_Frm() { ConceptosretFrmWindow().Run(); }

}  // namespace admin
