// Every window of the portal as a person meets it on a desktop: it opens as
// the active window, takes what is typed into it, and closes by its own
// button and by Esc. On the real display (scripts/test runs these on Xvfb
// with a window manager) the keys and clicks go through the desktop's path,
// so a window opened behind another or blocked by it fails here.
#include "common/data/FileManager.h"
#include "common/GlobalLibrary.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/testing/CallerOnTheDesktop.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/windows/CambiaClave.h"
#include "common/ui/WindowManager.h"
#include "portal/CalendarioAgenda.h"
#include "portal/Credentials_MySQL.h"
#include "portal/Login.h"
#include "portal/Main_Administrativo.h"
#include "portal/Pregunta_win.h"
#include "portal/Update_DirectorioTLF.h"
#include "portal/Update_Idioma.h"
#include "portal/Update_VarAgenda.h"
#include "portal/Usuarios.h"
#include "portal/Usuarios_Frm.h"

namespace {

using namespace portal;

void Request(int request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = 0;
}

const DesktopCase kCases[] = {
    {"Credentials_MySQL", [] { Credentials_MySQL(); }, Credentials_MySQLFeq::Server, "db.local",
     Credentials_MySQLFeq::Cancelar},
    {"Update_Idioma", [] { Update_Idioma(); }, 0, "", Update_IdiomaFeq::Salir},
    {"Usuarios", [] { Request(0); Usuarios(); }, UsuariosFeq::Buscar, "Ana", UsuariosFeq::Cerrar},
    {"Usuarios_Frm", [] { Request(InsertRecord); Usuarios_Frm(); }, Usuarios_FrmFeq::Codigo, "ANA",
     Usuarios_FrmFeq::Cancelar},
    {"Update_VarAgenda", [] { Request(InsertRecord); Update_VarAgenda(); }, Update_VarAgendaFeq::Mensaje,
     "Pagar alquiler", Update_VarAgendaFeq::Cancelar},
    {"Update_DirectorioTLF", [] { Request(InsertRecord); Update_DirectorioTLF(); }, Update_DirectorioTLFFeq::Nombre,
     "Diana Rojas", Update_DirectorioTLFFeq::Cancelar},
    {"Pregunta_win",
     [] {
         SEC.CODUSER = "ADMIN";
         SEC.ACCPRE = "Color favorito";
         SEC.ACCRES = "Azul";
         Pregunta_win();
     },
     Pregunta_winFeq::Respuesta, "Verde", Pregunta_winFeq::Cancelar},
    {"CambiaClave",
     [] {
         SEC.CODUSER = "ADMIN";
         Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01);
         Request(ChangeRecord);
         CambiaClave();
     },
     CambiaClaveFeq::Clave1, "Nueva123", CambiaClaveFeq::Cancelar},
};

class PortalDesktop : public WorkstationTest {
protected:
    PortalDesktop() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        GLO::CODUSER = "ADMIN";
        // The agenda's day, which the main window's first opening sets and
        // a new agenda entry takes.
        fechaagenda = Clock::Today();
    }
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

class WindowsOnTheDesktop : public PortalDesktop, public ::testing::WithParamInterface<std::tuple<DesktopCase, Way>> {};

TEST_P(WindowsOnTheDesktop, OpensActiveTakesTypedKeysAndCloses) {
    const auto& [c, way] = GetParam();
    OpenTypeAndClose(user, c, way, QStringLiteral("portal"));
}

INSTANTIATE_TEST_SUITE_P(Portal, WindowsOnTheDesktop,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Way::Button, Way::Esc)),
                         [](const auto& info) {
                             return DesktopCaseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

// Every window stays with the window that opened it: a click on the caller
// leaves it above and active, as the desktop keeps a window above its owner.
class WindowsOverTheirCallerOnTheDesktop : public PortalDesktop, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(WindowsOverTheirCallerOnTheDesktop, StayAboveTheCallerWhenItIsClicked) {
    OpenOverACallerAndClickIt(user, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Portal, WindowsOverTheirCallerOnTheDesktop, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.window); });

// The portal's start: the login takes the user and the password typed into
// it and opens the main window above everything, which closes by its exit
// panel once the user confirms.
class PortalStartOnTheDesktop : public PortalDesktop {};

TEST_F(PortalStartOnTheDesktop, TheLoginOpensTheMainWindowWhichClosesByItsExit) {
    namespace L = portal::LoginFeq;
    namespace M = portal::Main_AdministrativoFeq;
    SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoA"), QStringLiteral("PRUEBA_A"));
    SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoB"), QStringLiteral("PRUEBA_B"));
    DCT::DRIVER_MYSQL = QString();
    messages.AnswerText(QStringLiteral("¿Seguro desea salir de la aplicación?"), Button::Yes);
    user.When("Login")
        .WaitActive()
        .TypeKeys("ADMIN")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(L::Usuario).trimmed(), "ADMIN"); })
        .Focus(L::Clave)
        .TypeKeys("Clave123")
        .Click(L::IniciarSesion);
    user.When("Main_Administrativo").WaitActive().Click(M::Panel1);
    Main_Administrativo(LeeInstalacion());
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Login", "Main_Administrativo"}));
    EXPECT_EQ(messages.Messages().size(), 1u) << "the exit asked once";
    EXPECT_EQ(WindowManager::Top(), nullptr) << "the main window closed";
}

}  // namespace
