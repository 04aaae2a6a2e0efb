// The users list and the copy of a user.
#include "front/config/users/Usuarios.h"

#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/ListWindowParts.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"
#include "front/config/users/CopiaUsuario.h"
#include "front/config/users/Pideususario_copia.h"
#include "front/config/users/Usuarios_Frm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {
namespace {

using namespace UsuariosFeq;

// Lists the users through a browse bound to the shared SEC buffer and sends each button to its
// work. Adding, changing and deleting leave the browse with a procedure number that comes back in
// CallProcedure, which opens the form. A copy takes another path: TakeAccepted calls Copia, which
// reads the source user into SEC, gets the new code through GLO::COPIACODUSER and hands both to
// CopiaUsuario. Init decides at the start whether those buttons are there at all.
constexpr int FORM_USUARIO = 1;

class UsuariosWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Usuarios"));
        // The base class goes first, and a level other than Benign leaves before a control exists
        // or the browse is set up.
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        Window().ClearAliases();
        Build();
        browse_.AddColumn(QStringLiteral("Usuario"), QStringLiteral("CODUSER"), QStringLiteral("@s10"), 12);
        browse_.AddColumn(QStringLiteral("Nombre"), QStringLiteral("DESCRIP"), QStringLiteral("@s60"), 50);
        const int porNombre = browse_.AddSortOrder(SECUSUML::KEYSEC02);
        // The number returned by AddSortOrder ties the search entry to the order by name, so the
        // order has to be added before its locator.
        browse_.SetEntryLocator(porNombre, Buscar, QStringLiteral("DESCRIP"));
        browse_.SetAlternateShading(true);
        browse_.SetCloseButton(Salir);
        // A window opened just to view hides the four buttons that write. Otherwise the browse
        // gets three of them; Copiar is not among these, since TakeAccepted serves it.
        if (Request() == ViewRecord) {
            for (int feq : {Agregar, Modificar, Borrar, Copiar}) Window().Hide(feq);
        } else {
            browse_.SetUpdateButtons(FORM_USUARIO, Agregar, Modificar, Borrar);
        }
        Window().SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) Window().Alert(Keys::Enter);
        return Level::Benign;
    }

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Usuarios"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("system-users")));
        auto* row = new QHBoxLayout;
        row->addWidget(browse_.View(), 1);
        auto* buttons = new QVBoxLayout;
        AddUpdateButtons(w, buttons, Agregar, Modificar, Borrar);
        buttons->addSpacing(8);
        buttons->addWidget(w.Button(Copiar, QStringLiteral("Copiar"), ThemeIcon(QStringLiteral("edit-copy"))));
        w.SetTooltip(Copiar, QStringLiteral("Permite copiar ususario existente en uno nuevo."));
        buttons->addStretch(1);
        buttons->addWidget(CloseButton(w, Salir, QStringLiteral("&Salir")));
        row->addLayout(buttons);
        w.Body()->addLayout(row);
        AddSearchRow(w, w.Body(), BuscarPrompt, Buscar, buscado_, QStringLiteral("@s60"));
        w.resize(640, 440);
    }

    Level TakeAccepted(int feq) override {
        const Level level = WindowManager::TakeAccepted(feq);
        if (feq != Copiar || level != Level::Benign) return level;
        Copia();
        // The list is read again even when Copia gave up half way, because Copia has cleared and
        // refilled SEC, the buffer the browse works on.
        browse_.Refresh();
        Select(Lista);
        return Level::Notify;
    }

    void Copia() {
        Update();
        // The highlighted row, read again; with no row there is nobody to copy.
        const QString codigo = browse_.HighlightedRow() ? SEC.CODUSER.Clipped() : QString();
        // The buffer is emptied before the code goes back in, so the read by key starts with
        // nothing left over from the row.
        SEC = SECUSUML{};
        SEC.CODUSER = codigo;
        if (Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01) != Level::Benign) {
            Message(QStringLiteral("Error leyendo usuario. Error: ") + LastErrorText(),
                    QStringLiteral("Mensaje de error"), Icon::Stop);
            return;
        }
        // Emptied before the question is asked: a code left by an earlier copy would otherwise
        // pass for an answer when the user gives none.
        GLO::COPIACODUSER = "";
        Pideususario_copia();
        if (GLO::COPIACODUSER.Blank()) {
            Message(QStringLiteral("No se indicó el nuevo usuario."), QStringLiteral("Mensaje de Advertencia"),
                    Icon::Exclamation);
            return;
        }
        switch (CopiaUsuario(SEC, GLO::COPIACODUSER.Clipped())) {
        case ResultadoCopia::UsuarioNoAgregado:
            Message(QStringLiteral("Error agregando usuario. Error: ") + LastErrorText(),
                    QStringLiteral("Mensaje de Error"), Icon::Stop);
            break;
        case ResultadoCopia::CajaNoAgregada:
            Message(QStringLiteral("Error agregando caja del usuario. Error: ") + LastErrorText(),
                    QStringLiteral("Mensaje de Error"), Icon::Stop);
            break;
        case ResultadoCopia::Copiado: break;
        }
    }

    void CallProcedure(int number) override {
        if (number == FORM_USUARIO) Usuarios_Frm();
    }

    BrowseClass browse_{*this, Lista, SEC};
    CString<61> buscado_;
};

}  // namespace

// The window is a temporary object that lives until Run returns.
void Usuarios() { UsuariosWindow().Run(); }

}  // namespace admin
