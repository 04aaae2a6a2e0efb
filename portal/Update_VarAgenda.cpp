// "Mantenimiento agenda": the owner is shown, never edited; the form checks
// nothing, so an empty message or date is kept as typed.
#include "portal/Update_VarAgenda.h"

#include "common/data/tables/VARAGENDA.h"
#include "common/globals.h"
#include "common/ui/TextWidth.h"
#include "portal/CalendarioAgenda.h"
#include "portal/FormularioDelUsuario.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace portal {
namespace {

using namespace Update_VarAgendaFeq;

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

class AgendaForm final : public FormularioDelUsuario {
public:
    AgendaForm()
        : FormularioDelUsuario(VARAG, QStringLiteral("Update_VarAgenda"), QStringLiteral("Mantenimiento agenda"),
                               TextosIngles()) {}

private:
    // A new entry is the user's, on the day chosen in the calendar.
    void PrimeInsert() override {
        VARAG.CODUSER = GLO::CODUSER;
        VARAG.FECHAAGENDA = fechaagenda;
    }

    void Build() override {
        ::Window& w = Window();
        w.SetEnterMode(EnterMode::Station);
        auto* grid = new QGridLayout;
        QLabel* usuario = w.Prompt(PromptUsuario, QStringLiteral("&Usuario:"));
        grid->addWidget(usuario, 0, 0);
        grid->addWidget(w.String(Usuario, VARAG.CODUSER, QStringLiteral("@s10")), 0, 1);
        grid->addWidget(w.Prompt(PromptFecha, QStringLiteral("Fecha:")), 1, 0);
        QLineEdit* fecha = w.Entry(Fecha, VARAG.FECHAAGENDA, QStringLiteral("@d06b"));
        grid->addWidget(fecha, 1, 1, Qt::AlignLeft);
        // The owner is only shown: the prompt's key leads to the first field.
        usuario->setBuddy(fecha);
        grid->addWidget(w.Prompt(PromptMensaje, QStringLiteral("Mensaje:")), 2, 0);
        const QString mensaje = QStringLiteral("@s60");
        QLineEdit* entrada = w.Entry(Mensaje, VARAG.TEXTOAGENDA, mensaje);
        // The message is the form's reason to be: it shows whole at its full
        // length, whatever its letters.
        entrada->setMinimumWidth(WidthForPicture(*entrada, mensaje));
        grid->addWidget(entrada, 2, 1);
        grid->addWidget(w.Check(Notificar, QStringLiteral("¿Notificar?"), VARAG.NOTIFICAR), 3, 1);
        w.SetTooltip(Notificar, QStringLiteral("Notificar al vencimiento"));
        w.Body()->addLayout(grid);
        Buttons(Aceptar, Cancelar);
    }
};

}  // namespace

void Update_VarAgenda() { AgendaForm().Run(); }

}  // namespace portal
