// The code of a new user meets one rule wherever it is typed: Quillon's
// user form, Quillon's user copy and the portal's user form refuse and take
// the same codes, with the same words.
#include "common/LoginRules.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/config/users/Pideususario_copia.h"
#include "front/config/users/Usuarios_Frm.h"
#include "portal/Usuarios_Frm.h"

#include <functional>

namespace {

struct Ventana {
    const char* nombre;
    // Opens the window with `codigo` typed as a person types it and the
    // code left as its window leaves it; true when the code was taken. The
    // copy's dialog closes on a code it takes: `seCierra` says whether the
    // test expects it to.
    std::function<bool(ScriptedUser&, const QString&, bool seCierra)> prueba;
};

bool Refusal(const MessageResponder& messages) {
    return !messages.Messages().empty() && messages.Messages().back().text == kMinimoUsuario;
}

class CodigoNuevoUsuarioTest : public WorkstationTest {};

TEST_F(CodigoNuevoUsuarioTest, EveryWindowRefusesAndTakesTheSameCodes) {
    const Ventana ventanas[] = {
        {"Quillon's user form",
         [this](ScriptedUser& u, const QString& codigo, bool) {
             namespace Q = admin::Usuarios_FrmFeq;
             u.When("Usuarios_Frm").Type(Q::CODUSER, codigo).Key(Qt::Key_Tab).Press(Q::Cancelar);
             GLOBALREQUEST = InsertRecord;
             admin::Usuarios_Frm();
             return !Refusal(messages);
         }},
        {"Quillon's user copy",
         [this](ScriptedUser& u, const QString& codigo, bool seCierra) {
             namespace C = admin::Pideususario_copiaFeq;
             Script& s = u.When("Pideususario_copia").Type(C::NuevoUsuario, codigo).Press(C::Aceptar);
             if (!seCierra) s.Press(C::Salir);
             admin::Pideususario_copia();
             return !Refusal(messages);
         }},
        {"the portal's user form",
         [this](ScriptedUser& u, const QString& codigo, bool) {
             namespace P = portal::Usuarios_FrmFeq;
             u.When("Usuarios_Frm").Type(P::Codigo, codigo).Key(Qt::Key_Tab).Press(P::Cancelar);
             GLOBALREQUEST = InsertRecord;
             portal::Usuarios_Frm();
             return !Refusal(messages);
         }},
    };
    const struct {
        const char* codigo;
        bool tomado;
    } casos[] = {
        {"abcd", true},     // four letters, in lower case as typed
        {"ABCD", true},
        {"abc", false},     // one short
        {" abc", false},    // a blank before it is no character of the code
        {"abc ", false},
        {"ab cd", true},
    };
    for (const Ventana& ventana : ventanas) {
        for (const auto& caso : casos) {
            messages.Clear();
            EXPECT_EQ(ventana.prueba(user, QString::fromLatin1(caso.codigo), caso.tomado), caso.tomado)
                << ventana.nombre << ": \"" << caso.codigo << "\"";
        }
    }
}

}  // namespace
