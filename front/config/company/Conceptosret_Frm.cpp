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
#include "common/ui/FormManager.h"
#include "common/ui/TextWidth.h"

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
        grid->addWidget(w.Prompt(CodigoPrompt, QStringLiteral("Código:")), 0, 0);
        QLineEdit* codigo = w.Entry(Codigo, RET.CODRET, QStringLiteral("@s15"));
        codigo->setMaximumWidth(WidthFor(*codigo, 18));
        grid->addWidget(codigo, 0, 1, Qt::AlignLeft);
        grid->addWidget(w.Prompt(NombrePrompt, QStringLiteral("Descripción:")), 1, 0);
        grid->addWidget(w.Entry(Nombre, RET.NOMBRE, QStringLiteral("@s40")), 1, 1);
        w.SetTooltip(Nombre, QStringLiteral("Indique el Nombre"));
        grid->addWidget(w.Check(Automatizar, QStringLiteral("¿ Calculos automáticos ?"), RET.AUTOMATIZAR), 2, 1);
        w.Hide(Automatizar);
        grid->addWidget(
            w.Check(ActivarCorrelativo, QStringLiteral("¿ Activar correlativo particular ?"), RET.ACTIVARCORRELATIVO), 3,
            1);
        grid->addWidget(w.Prompt(ProximoPrompt, QStringLiteral("Próximo numero retención:")), 4, 0);
        QLineEdit* proximo = w.Entry(Proximo, RET.PROXIMOCORRELATIVO, QStringLiteral("@n06"));
        proximo->setMaximumWidth(WidthFor(*proximo, 10));
        grid->addWidget(proximo, 4, 1, Qt::AlignLeft);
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
        QWidget* pagina = w.Tab(campos.tab, Hoja, QString::fromLatin1(campos.pestana));
        auto* grid = new QGridLayout(pagina);
        const auto feq = [clase](Parte parte) { return Clase(clase, parte); };
        const auto entry = [&](Parte prompt, const QString& text, QLineEdit* edit, int row) {
            grid->addWidget(w.Prompt(feq(prompt), text), row, 0);
            edit->setMaximumWidth(WidthFor(*edit, 24));
            grid->addWidget(edit, row, 1, Qt::AlignLeft);
        };
        entry(RetencionPrompt, QStringLiteral("% retención:"),
              w.Entry(feq(Retencion), campos.retencion, QStringLiteral("@n7.2")), 0);
        w.SetPercentage(feq(Retencion));
        QGroupBox* aplicar = w.Option(feq(Aplicar), QStringLiteral("Aplicar como base de cálculo"), campos.aplicar,
                                      Qt::Horizontal);
        aplicar->setToolTip(QStringLiteral("Aplicar a 0 Base Imponible, 1 Total mas impuestos"));
        w.Radio(feq(BaseImponible), feq(Aplicar), QStringLiteral("Base Imponible"), QStringLiteral("0"));
        w.Radio(feq(TotalMasImpuestos), feq(Aplicar), QStringLiteral("Total mas impuestos"), QStringLiteral("1"));
        grid->addWidget(aplicar, 1, 0, 1, 2);
        entry(MontoPrompt, QStringLiteral("Aplicar a montos mayores a:"),
              w.Entry(feq(Monto), campos.monto, QStringLiteral("@n20.2")), 2);
        entry(SustraendoPrompt, QStringLiteral("Sustraendo:"),
              w.Entry(feq(Sustraendo), campos.sustraendo, QStringLiteral("@n20.2")), 3);
        entry(ClasificacionPrompt, QStringLiteral("Clasificación:"),
              w.Entry(feq(Clasificacion), campos.clasificacion, QStringLiteral("@s19")), 4);
        entry(ReferenciaPrompt, QStringLiteral("Referencia:"),
              w.Entry(feq(Referencia), campos.referencia, QStringLiteral("@s19")), 5);
        grid->setRowStretch(6, 1);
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
