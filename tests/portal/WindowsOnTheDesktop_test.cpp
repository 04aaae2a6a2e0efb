// Every window of the portal as a person meets it on a desktop: it opens as
// the active window, takes what is typed into it, and closes by its own
// button and by Esc. On the real display (scripts/test runs these on Xvfb
// with a window manager) the keys and clicks go through the desktop's path,
// so a window opened behind another or blocked by it fails here.
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/windows/CambiaClave.h"
#include "common/ui/WindowManager.h"
#include "portal/Credentials_MySQL.h"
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

class WindowsOnTheDesktop : public WorkstationTest, public ::testing::WithParamInterface<std::tuple<DesktopCase, Way>> {
protected:
    WindowsOnTheDesktop() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        GLO::CODUSER = "ADMIN";
        GLO::ENTER = 0;
        DCT::LANGUAGE = 0;
    }
    ~WindowsOnTheDesktop() override { GLO::CODUSER = ""; }
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_P(WindowsOnTheDesktop, OpensActiveTakesTypedKeysAndCloses) {
    const auto& [c, way] = GetParam();
    OpenTypeAndClose(user, c, way);
}

INSTANTIATE_TEST_SUITE_P(Portal, WindowsOnTheDesktop,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Way::Button, Way::Esc)),
                         [](const auto& info) {
                             return DesktopCaseName(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
