// "Mantenimiento agenda": the owner is shown, never edited; the form checks
// nothing, so an empty message or date is kept as typed.
#include "portal/Update_VarAgenda.h"

#include "common/data/tables/VARAGENDA.h"
#include "common/globals.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/FormManager.h"
#include "portal/CalendarioAgenda.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace portal {
namespace {

using namespace Update_VarAgendaFeq;

const QString kTitulo = QStringLiteral("Mantenimiento agenda");

const CaptionTable& TextosIngles() {
    static const CaptionTable table(QStringLiteral("Calendar management"), {
        {PromptUsuario, QStringLiteral("User:")},
        {PromptFecha, QStringLiteral("Date:")},
        {PromptMensaje, QStringLiteral("Message:")},
        {Notificar, QStringLiteral("Notify?")},
        {Aceptar, QStringLiteral("Accept")},
        {Cancelar, QStringLiteral("Cancel")},
    });
    return table;
}

class AgendaForm final : public FormManager {
public:
    AgendaForm() : FormManager(VARAG) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Update_VarAgenda"));
        Build();
        for (int request : {InsertRecord, ChangeRecord, DeleteRecord, ViewRecord}) SetRequestTitle(request, kTitulo);
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        if (Request() == InsertRecord) {
            VARAG.CODUSER = GLO::CODUSER;
            VARAG.FECHAAGENDA = fechaagenda;
            Window().Display();
        }
        Window().ClearAliases();
        return Level::Benign;
    }

    void Open() override {
        FormManager::Open();
        TextosIngles().Apply(Window());
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(kTitulo);
        auto* grid = new QGridLayout;
        grid->addWidget(w.Prompt(PromptUsuario, QStringLiteral("&Usuario:")), 0, 0);
        grid->addWidget(w.String(Usuario, VARAG.CODUSER, QStringLiteral("@s10")), 0, 1);
        grid->addWidget(w.Prompt(PromptFecha, QStringLiteral("Fecha:")), 1, 0);
        grid->addWidget(w.Entry(Fecha, VARAG.FECHAAGENDA, QStringLiteral("@d06b")), 1, 1, Qt::AlignLeft);
        grid->addWidget(w.Prompt(PromptMensaje, QStringLiteral("Mensaje:")), 2, 0);
        grid->addWidget(w.Entry(Mensaje, VARAG.TEXTOAGENDA, QStringLiteral("@s60")), 2, 1);
        grid->addWidget(w.Check(Notificar, QStringLiteral("¿Notificar?"), VARAG.NOTIFICAR), 3, 1);
        w.SetTooltip(Notificar, QStringLiteral("Notificar al vencimiento"));
        grid->setColumnMinimumWidth(1, 420);
        w.Body()->addLayout(grid);
        w.Body()->addLayout(::Window::ButtonRow({w.Button(Aceptar, QStringLiteral("Aceptar")),
                                                 w.Button(Cancelar, QStringLiteral("Cancelar"))}));
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
    }
};

}  // namespace

void Update_VarAgenda() { AgendaForm().Run(); }

}  // namespace portal
