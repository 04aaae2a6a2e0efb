// Every entry of every window of the portal, filled in as a person does:
// each reached by Tab, and by Enter where the window moves on with Enter,
// its keys typed one by one. What is typed is what the entry holds, and what
// the window shows again once opened on what it kept. The values and the way
// they show come from the windows' own descriptions (pictures, lists), not
// from the code.
#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/data/tables/VARDIRECTORIO.h"
#include "common/date/Date.h"
#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/TypedEntries.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "common/windows/CambiaClave.h"
#include "portal/CalendarioAgenda.h"
#include "portal/Credentials_MySQL.h"
#include "portal/Login.h"
#include "portal/Main_Administrativo.h"
#include "portal/Pregunta_win.h"
#include "portal/Update_DirectorioTLF.h"
#include "portal/Update_VarAgenda.h"
#include "portal/Usuarios.h"
#include "portal/Usuarios_Frm.h"

namespace {

using namespace portal;

void Request(int request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = 0;
}

// A record read by its key into its buffer, as the list hands it to its form.
template <typename Table>
void Read(const KeyName& key) {
    EXPECT_EQ(Access<Table>().Fetch(key), Level::Benign);
}

// The user the portal's windows work for, with the secret question the
// password reminder asks.
void TheUser() {
    SEC.CODUSER = "ADMIN";
    Read<SECUSUML>(SECUSUML::KEYSEC01);
    SEC.ACCPRE = "Color favorito";
    SEC.ACCRES = "Azul";
}

namespace Conexion = Credentials_MySQLFeq;
namespace Agenda = Update_VarAgendaFeq;
namespace Contacto = Update_DirectorioTLFFeq;
namespace Ficha = Usuarios_FrmFeq;
namespace Clave = CambiaClaveFeq;
namespace Portal = Main_AdministrativoFeq;

const std::vector<EntryWindow> kWindows = {
    {"Credentials_MySQL", [] { Credentials_MySQL(); },
     {{Conexion::Server, "db.losandes.local", "db.losandes.local"},
      {Conexion::Database, "meridan", "meridan"},
      {Conexion::User, "meridan", "meridan"},
      {Conexion::Password, "una-clave-larga", "una-clave-larga"},
      {Conexion::Driver, "MariaDB", "MariaDB"},
      {Conexion::Port, "3306", "3306"}},
     Conexion::Aceptar, [] { Credentials_MySQL(); }},
    {"Usuarios", [] { Request(0); Usuarios(); }, {{UsuariosFeq::Buscar, "Usuario"}}, UsuariosFeq::Cerrar},
    {"Usuarios_Frm", [] { Request(InsertRecord); Usuarios_Frm(); },
     {{Ficha::Codigo, "ANAR01", "ANAR01"}, {Ficha::Nombre, "Ana Rodríguez", "Ana Rodríguez"},
      {Ficha::Clave, "Clave123", "Clave123"}},
     Ficha::Aceptar,
     [] {
         SEC.CODUSER = "ANAR01";
         Read<SECUSUML>(SECUSUML::KEYSEC01);
         Request(ViewRecord);
         Usuarios_Frm();
     }},
    {"Update_VarAgenda", [] { VARAG = VARAGENDA(); Request(InsertRecord); Update_VarAgenda(); },
     {{Agenda::Fecha, "20/03/2024", "20/03/2024"}, {Agenda::Mensaje, "Pagar el alquiler", "Pagar el alquiler"}},
     Agenda::Aceptar,
     [] {
         VARAG.CODUSER = "ADMIN";
         VARAG.FECHAAGENDA = DateOf(2024, 3, 20);
         Read<VARAGENDA>(VARAGENDA::KEYVARAG01);
         Request(ViewRecord);
         Update_VarAgenda();
     }},
    // The contact form takes no part in Enter-as-Tab.
    {"Update_DirectorioTLF", [] { VARDI = VARDIRECTORIO(); Request(InsertRecord); Update_DirectorioTLF(); },
     {{Contacto::Nombre, "Diana Rojas", "Diana Rojas"},
      {Contacto::Empresa, "Rojas y Asociados", "Rojas y Asociados"},
      {Contacto::Telf1, "0212-5550101", "0212-5550101"},
      {Contacto::Telf2, "0414-5550202", "0414-5550202"},
      {Contacto::Correo, "diana@rojas.com.ve", "diana@rojas.com.ve"}},
     Contacto::Aceptar,
     [] {
         VARDI.CODUSER = "ADMIN";
         VARDI.NOMBREDIR = "Diana Rojas";
         Read<VARDIRECTORIO>(VARDIRECTORIO::KEYVARDI01);
         Request(ViewRecord);
         Update_DirectorioTLF();
     },
     {}, false},
    // The answer to the secret question is checked, not kept; the right one
    // leads to the password's change, which is left as it is.
    {"Pregunta_win", [] { TheUser(); Pregunta_win(); }, {{Pregunta_winFeq::Respuesta, "Azul"}}, Pregunta_winFeq::Aceptar,
     {}, {}, true, 0, [](ScriptedUser& user) { user.When("CambiaClave").Press(Clave::Cancelar); }},
    // The new password, typed twice; the window never shows a stored one. It
    // opens on the first and lets nobody leave it empty.
    {"CambiaClave", [] { TheUser(); Request(ChangeRecord); CambiaClave(); },
     {{Clave::Clave1, "Nueva123", {}, 0, Arrive::AtOpening}, {Clave::Clave2, "Nueva123"}}, Clave::Aceptar},
    {"Login", [] { Login(); }, {{LoginFeq::Usuario, "ADMIN"}, {LoginFeq::Clave, "Clave123"}}, LoginFeq::IniciarSesion},
    // The main window's panels: the agenda's month and year, the contacts'
    // search, and the text messages' account, number and text.
    {"Main_Administrativo", [] { Main_Administrativo(LeeInstalacion()); },
     {{Portal::Mes, "5", {}, Portal::BtnAgenda},
      {Portal::Anio, "2025", {}, Portal::BtnAgenda},
      {Portal::Buscar, "Diana", {}, Portal::BtnContactos},
      {Portal::UsuarioSms, "ana.sms", {}, Portal::BtnSms},
      {Portal::ClaveSms, "Sms-2024", {}, Portal::BtnSms},
      {Portal::NumeroMovil, "1234567", {}, Portal::BtnSms},
      {Portal::TextoSms, "La reunión es a las 3", {}, Portal::BtnSms}},
     Portal::FlechaSalir, {}, {}, true, 0,
     [](ScriptedUser& user) {
         user.When("Login").Type(LoginFeq::Usuario, "ADMIN").Type(LoginFeq::Clave, "Clave123").Press(LoginFeq::IniciarSesion);
     }},
};

class PortalEntries : public WorkstationTest {
protected:
    PortalEntries() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        GLO::CODUSER = "ADMIN";
        DCT::DRIVER_MYSQL = QString();
        SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoA"), QStringLiteral("PRUEBA_A"));
        SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoB"), QStringLiteral("PRUEBA_B"));
        messages.AnswerText(QStringLiteral("¿Seguro desea salir de la aplicación?"), Button::Yes);
    }
};

class TypedEntries : public PortalEntries, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TypedEntries, WhatIsTypedIsWhatTheEntryHoldsAndWhatIsKept) {
    const auto& [w, how] = GetParam();
    TypeEveryEntry(user, w, how);
}

INSTANTIATE_TEST_SUITE_P(Portal, TypedEntries, ::testing::ValuesIn(EntryCases(kWindows)), EntryCaseTestName);

// The same on the real display, where the keys go through the desktop.
class TypedEntriesOnTheDesktop : public TypedEntries {
protected:
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_P(TypedEntriesOnTheDesktop, WhatIsTypedIsWhatTheEntryHoldsAndWhatIsKept) {
    const auto& [w, how] = GetParam();
    TypeEveryEntry(user, w, how);
}

INSTANTIATE_TEST_SUITE_P(Portal, TypedEntriesOnTheDesktop, ::testing::ValuesIn(EntryCases(kWindows)), EntryCaseTestName);

}  // namespace
