// "Mantenimirnto directorio", as the window has always been titled: the
// owner is shown, never edited; the form checks nothing.
#include "portal/Update_DirectorioTLF.h"

#include "common/data/tables/VARDIRECTORIO.h"
#include "common/globals.h"
#include "portal/FormularioDelUsuario.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace portal {
namespace {

using namespace Update_DirectorioTLFFeq;

// The keys are the same control numbers that Build uses, so a control added there with a caption
// needs its English text here.
const CaptionTable& TextosIngles() {
    static const CaptionTable table(QStringLiteral("Contacts management"), {
        {PromptUsuario, QStringLiteral("User:")},
        {PromptNombre, QStringLiteral("Name:")},
        {PromptEmpresa, QStringLiteral("Company:")},
        {PromptTelf1, QStringLiteral("Phone.N(1):")},
        {PromptTelf2, QStringLiteral("Phone.N(2):")},
        {PromptCorreo, QStringLiteral("Email:")},
        {Aceptar, QStringLiteral("Accept")},
        {Cancelar, QStringLiteral("Cancel")},
    });
    return table;
}

// Works directly on the record in VARDI: the base class gets the table, the titles and the English
// captions, and this class adds the owner and the controls.
class ContactoForm final : public FormularioDelUsuario {
public:
    ContactoForm()
        : FormularioDelUsuario(VARDI, QStringLiteral("Update_DirectorioTLF"),
                               QStringLiteral("Mantenimirnto directorio"), TextosIngles()) {}

private:
    // The form has no entry for the owner, so a new contact gets its user here and the user cannot
    // change it.
    void PrimeInsert() override { VARDI.CODUSER = GLO::CODUSER; }

    void Build() override {
        ::Window& w = Window();
        auto* grid = new QGridLayout;
        QLabel* usuario = w.Prompt(PromptUsuario, QStringLiteral("&Usuario:"));
        grid->addWidget(usuario, 0, 0);
        grid->addWidget(w.String(Usuario, VARDI.CODUSER, QStringLiteral("@s10")), 0, 1);
        // Each row ties a prompt and an entry to a field of VARDI by reference, so the entries
        // work on the record itself and not on copies. The reference accepts only fields of type
        // CString<61>; one of another length needs its own row outside this table.
        const struct {
            int prompt, entry;
            const char* caption;
            CString<61>& field;
        } campos[] = {
            {PromptNombre, Nombre, "Nombre:", VARDI.NOMBREDIR},
            {PromptEmpresa, Empresa, "Empresa:", VARDI.EMPRESADIR},
            {PromptTelf1, Telf1, "Tlf.(1):", VARDI.TELF_DIR1},
            {PromptTelf2, Telf2, "Tlf.(2):", VARDI.TELF_DIR2},
            {PromptCorreo, Correo, "Correo:", VARDI.CORREO_DIR},
        };
        // Row 0 already holds the owner, so the entries fill rows 1 to 5.
        int fila = 1;
        for (const auto& campo : campos) {
            grid->addWidget(w.Prompt(campo.prompt, QString::fromUtf8(campo.caption)), fila, 0);
            grid->addWidget(w.Entry(campo.entry, campo.field, QStringLiteral("@s60")), fila, 1);
            ++fila;
        }
        // The owner is only shown: the prompt's key leads to the first field.
        usuario->setBuddy(w.Find(Nombre)->Widget());
        grid->setColumnMinimumWidth(1, 420);
        w.Body()->addLayout(grid);
        // The buttons must exist before SetDefault names "Aceptar" by its number.
        Buttons(Aceptar, Cancelar);
        // Enter's ordinary meaning in a dialog: it accepts.
        w.SetDefault(Aceptar);
    }
};

}  // namespace

// The form object lives for one call; the contact itself stays in the global VARDI buffer, outside
// it.
void Update_DirectorioTLF() { ContactoForm().Run(); }

}  // namespace portal
