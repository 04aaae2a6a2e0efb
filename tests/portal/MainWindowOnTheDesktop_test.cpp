// The portal's main window as a person uses it on a desktop, after logging
// in: the windows its tiles and panels open stay with it, and its buttons
// answer the keyboard. On the real display alone (OnTheDesktop.h).
#include "common/GlobalLibrary.h"
#include "common/date/Date.h"
#include "common/globals.h"
#include "common/testing/CallerOnTheDesktop.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "portal/CalendarioAgenda.h"
#include "portal/Login.h"
#include "portal/Main_Administrativo.h"
#include "portal/Update_DirectorioTLF.h"
#include "portal/Usuarios.h"
#include "portal/Usuarios_Frm.h"

namespace {

namespace L = portal::LoginFeq;
namespace M = portal::Main_AdministrativoFeq;

class MainWindowOnTheDesktop : public WorkstationTest {
protected:
    MainWindowOnTheDesktop() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoA"), QStringLiteral("PRUEBA_A"));
        SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoB"), QStringLiteral("PRUEBA_B"));
        DCT::DRIVER_MYSQL = QString();
        messages.AnswerText(QStringLiteral("¿Seguro desea salir de la aplicación?"), Button::Yes);
    }
    // Offscreen the test is skipped before anyone logs in.
    void SetUp() override {
        SkipUnlessOnARealDesktop();
        if (IsSkipped()) return;
        user.When("Login").WaitActive().TypeKeys("ADMIN").Focus(L::Clave).TypeKeys("Clave123").Click(L::IniciarSesion);
    }

    // The main window as the scripts found it.
    const QWidget* main_ = nullptr;
};

// The users list, its user form and the contact form, each clicked
// through to its caller while it is open.
TEST_F(MainWindowOnTheDesktop, TheWindowsItOpensStayAboveTheirCallerWhenItIsClicked) {
    namespace U = portal::UsuariosFeq;
    namespace C = portal::Update_DirectorioTLFFeq;
    const QWidget* list = nullptr;
    user.When("Main_Administrativo")
        .WaitActive()
        .Do([this](WindowManager& w) { main_ = &w.Window(); })
        .Click(M::BtnUsuarios)
        .Click(M::BtnContactos)
        .Click(M::InsertContacto)
        .Click(M::Panel1);
    user.When("Usuarios")
        .WaitActive()
        .Do([this, &list](WindowManager& w) {
            list = &w.Window();
            ExpectAboveItsCallerWhenClicked(w.Window(), *main_);
        })
        .Click(U::Agregar)
        .Click(U::Cerrar);
    user.When("Usuarios_Frm")
        .WaitActive()
        .Do([&list](WindowManager& w) { ExpectAboveItsCallerWhenClicked(w.Window(), *list); })
        .Click(portal::Usuarios_FrmFeq::Cancelar);
    user.When("Update_DirectorioTLF")
        .WaitActive()
        .Do([this](WindowManager& w) { ExpectAboveItsCallerWhenClicked(w.Window(), *main_); })
        .Click(C::Cancelar);
    portal::Main_Administrativo(LeeInstalacion());
    EXPECT_EQ(user.OpenedWindows(),
              (QStringList{"Login", "Main_Administrativo", "Usuarios", "Usuarios_Frm", "Update_DirectorioTLF"}));
    EXPECT_EQ(WindowManager::Top(), nullptr) << "every window closed";
}

// A day of the calendar other than today's, and its button.
int OtroDia() { return DayOf(Clock::Today()) == 2 ? 3 : 2; }

int BotonDelDia(const ::Window& w, int dia) {
    for (int feq = M::PrimerDia; feq < M::PrimerDia + 42; ++feq)
        if (w.TextOf(feq).trimmed() == QString::number(dia)) return feq;
    return 0;
}

// Enter presses the button that has the focus, as Space does: a tile, a
// panel's button, a day of the calendar.
TEST_F(MainWindowOnTheDesktop, EnterPressesTheFocusedTilePanelButtonOrDay) {
    user.When("Main_Administrativo")
        .WaitActive()
        .Focus(M::BtnAgenda)
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) {
            EXPECT_FALSE(w.Window().Hidden(M::GrupoAgenda)) << "the agenda tile opened its panel";
        })
        .Do([](WindowManager& w) {
            if (Control* dia = w.Window().Find(BotonDelDia(w.Window(), OtroDia()))) dia->Select();
        })
        .Key(Qt::Key_Return)
        .Do([](WindowManager&) { EXPECT_EQ(DayOf(portal::fechaagenda), OtroDia()) << "the day took the agenda"; })
        .Focus(M::BtnContactos)
        .Key(Qt::Key_Return)
        .Focus(M::InsertContacto)
        .Key(Qt::Key_Return)
        .Click(M::Panel1);
    user.When("Update_DirectorioTLF").WaitActive().Key(Qt::Key_Escape);
    portal::Main_Administrativo(LeeInstalacion());
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Login", "Main_Administrativo", "Update_DirectorioTLF"}))
        << "Enter on the contacts' Agregar opened the contact form";
}

}  // namespace
