#include "portal/Usuarios_Frm.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/data/tables/ZNNOMCSE.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/Events.h"
#include "common/ui/WindowManager.h"
#include "portal/AccesosPortal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <optional>

using namespace portal;
using namespace portal::Usuarios_FrmFeq;

namespace {

const QString kAdvertencia = QStringLiteral("Mensaje de Advertencia");
const QString kCodigoCorto = QStringLiteral("El usuario debe contener mínimo (4) caracteres.");

class UsuariosFrmTest : public WorkstationTest {
protected:
    UsuariosFrmTest() {
        GLO::CODUSER = "ADMIN";
        GLO::CLAVE = "admin1";
        AccesoAdministrativo = AccesoNomina = AccesoContabilidad = AccesoUsuarios = 1;
        Usuario("ADMIN", "Administrador", "admin1", 1);   // the logged-in user, who maintains users
    }

    static void Usuario(const QString& codigo, const QString& nombre, const QString& clave, Byte acceusu = 0) {
        SECUSUML usuario;
        usuario.CODUSER = codigo;
        usuario.DESCRIP = nombre;
        usuario.CLAVE = clave;
        usuario.ACCEUSU = acceusu;
        usuario.ACCQORORU = usuario.ACCNOMORU = usuario.ACCCONTAB = 1;
        ASSERT_EQ(Access(usuario).Insert(), Level::Benign);
    }
    static void FilaNomina(const QString& codigo, const QString& nombre, const QString& clave) {
        ZNNOMSEC fila;
        fila.CODUSER = codigo;
        fila.DESCRIP = nombre;
        fila.CLAVE = clave;
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }
    static void FilaContable(const QString& codigo, const QString& nombre, const QString& clave, Byte nivel) {
        CWCONUSU fila;
        fila.CODUSER = codigo;
        fila.DESCRIP = nombre;
        fila.CLAVE = clave;
        fila.NIVEL = nivel;
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }
    template <class T>
    static std::optional<T> Lee(const KeyName& key, const QString& codigo) {
        T fila;
        fila.CODUSER = codigo;
        if (Access(fila).TryFetch(key) != Level::Benign) return std::nullopt;
        return fila;
    }
    static std::optional<SECUSUML> Guardado(const QString& c) { return Lee<SECUSUML>(SECUSUML::KEYSEC01, c); }
    static std::optional<ZNNOMSEC> Nomina(const QString& c) { return Lee<ZNNOMSEC>(ZNNOMSEC::KEYSEC01, c); }
    static std::optional<CWCONUSU> Contable(const QString& c) { return Lee<CWCONUSU>(CWCONUSU::KEYPWD01, c); }

    // As the users list calls the form: the user read into SEC for a change or delete.
    static int Abre(int request, const QString& codigo = {}) {
        SEC = SECUSUML();
        if (!codigo.isEmpty()) {
            SEC.CODUSER = codigo;
            EXPECT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        }
        GLOBALREQUEST = request;
        Usuarios_Frm();
        return GLOBALRESPONSE;
    }
    static bool TieneElFoco(WindowManager& w, int feq) {
        return w.Window().focusWidget() == w.Window().Find(feq)->Widget();
    }
    QStringList Textos() const {
        QStringList textos;
        for (const ShownMessage& m : messages.Messages()) textos << m.text;
        return textos;
    }
};

TEST_F(UsuariosFrmTest, ANewUserIsStoredAsTypedWithTheDefaultsOfTheSuite) {
    user.When("Usuarios_Frm")
        .Do([](WindowManager& w) {
            ::Window& v = w.Window();
            EXPECT_EQ(v.Title(), "Mantenimiento accesos");
            auto* hoja = static_cast<QTabWidget*>(v.Find(Hoja)->Widget());
            EXPECT_EQ(hoja->tabText(0), "&Datos del usuario");
            EXPECT_EQ(v.TextOf(CajaAdministrativo), "¿Acceso a sistema administrativo?");
            EXPECT_EQ(v.TextOf(CajaUsuarios), "¿Acceso a usuarios general? (esta ventana)");
            for (int marca : {CodigoMarca, NombreMarca, ClaveMarca}) EXPECT_EQ(v.TextOf(marca), "*");
            EXPECT_TRUE(v.Find(Codigo)->Enabled());
            EXPECT_EQ(static_cast<QLineEdit*>(v.Find(Clave)->Widget())->echoMode(), QLineEdit::Password);
        })
        .Type(Codigo, "cajera01")
        .Key(Qt::Key_Tab)
        .Type(Nombre, "María Fernández")
        .Key(Qt::Key_Tab)
        .Type(Clave, "Sol2024")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) {
            EXPECT_TRUE(TieneElFoco(w, CajaAdministrativo)) << "the password leads to the boxes";
        })
        .Press(CajaAdministrativo)
        .Press(CajaNomina)
        .Screenshot("portal_usuarios_frm")
        .Press(Aceptar);
    EXPECT_EQ(Abre(InsertRecord), RequestCompleted);
    EXPECT_TRUE(messages.Messages().empty()) << Textos().join("\n").toStdString();
    const auto guardado = Guardado("CAJERA01");
    ASSERT_TRUE(guardado);
    EXPECT_EQ(guardado->CODUSER.Str(), "cajera01");
    EXPECT_EQ(guardado->DESCRIP.Str(), "María Fernández");
    EXPECT_EQ(guardado->CLAVE.Str(), "Sol2024");
    EXPECT_EQ(guardado->ACCQORORU, 1);
    EXPECT_EQ(guardado->ACCNOMORU, 1);
    EXPECT_EQ(guardado->ACCCONTAB, 0);
    EXPECT_EQ(guardado->ACCEUSU, 0);
    EXPECT_EQ(guardado->ZOMMRPTDEFAULT, 75);
    EXPECT_EQ(guardado->PERFIL.Str(), "Basico");
    EXPECT_EQ(guardado->TIPOPERFIL(), 1);
}

// --- The copies in the payroll and accounting tables.

enum class Pedido { Agregar, Modificar, Borrar };

struct CasoEspejo {
    Pedido pedido;
    bool filas;        // the copies are there before
    bool caja;         // the users box ends checked
    bool minusculas;   // what the user typed (or the stored code) in lower case
};

void PrintTo(const CasoEspejo& c, std::ostream* os) {
    *os << (c.pedido == Pedido::Agregar ? "insert" : c.pedido == Pedido::Modificar ? "change" : "delete")
        << (c.filas ? ", copies present" : ", copies absent") << (c.caja ? ", users box" : "")
        << (c.minusculas ? ", lower case" : "");
}

class UsuariosFrmEspejos : public UsuariosFrmTest, public ::testing::WithParamInterface<CasoEspejo> {
protected:
    // The copies carry their codes in the other letter case than the
    // user's, so that each look-up must ignore it.
    QString CodigoUsuario() const { return GetParam().minusculas ? "vendedor01" : "VENDEDOR01"; }
    QString CodigoFilas(const QString& codigo) const {
        return GetParam().minusculas ? codigo.toUpper() : codigo.toLower();
    }
};

TEST_P(UsuariosFrmEspejos, TheCopiesFollowTheUser) {
    const CasoEspejo caso = GetParam();
    const QString nombre = caso.minusculas ? "maría lópez" : "María López";
    const QString clave = caso.minusculas ? "clave12345" : "Clave12345";
    if (caso.filas) {
        FilaNomina(CodigoFilas("vendedor"), "VIEJO", "VIEJA");
        FilaContable(CodigoFilas("vendedor01"), "VIEJO", "VIEJA", 5);
    }
    int request = InsertRecord;
    Script& guion = user.When("Usuarios_Frm");
    switch (caso.pedido) {
    case Pedido::Agregar:
        guion.Type(Codigo, CodigoUsuario()).Type(Nombre, nombre).Type(Clave, clave);
        if (caso.caja) guion.Press(CajaUsuarios);
        break;
    case Pedido::Modificar:
        request = ChangeRecord;
        Usuario(CodigoUsuario(), "Nombre Viejo", "vieja", caso.caja ? 0 : 1);
        guion.Type(Nombre, nombre).Type(Clave, clave).Press(CajaUsuarios);
        break;
    case Pedido::Borrar:
        request = DeleteRecord;
        Usuario(CodigoUsuario(), "Nombre Viejo", "vieja");
        messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
        break;
    }
    guion.Press(Aceptar);
    EXPECT_EQ(Abre(request, request == InsertRecord ? QString() : CodigoUsuario()), RequestCompleted);

    const auto usuario = Guardado("VENDEDOR01");
    const auto nomina = Nomina("VENDEDOR");
    const auto contable = Contable("VENDEDOR01");
    if (caso.pedido == Pedido::Borrar) {
        EXPECT_FALSE(usuario);
        EXPECT_FALSE(nomina) << "the payroll copy goes with the user";
        ASSERT_EQ(contable.has_value(), caso.filas) << "the accounting copy stays";
        if (contable) {
            EXPECT_EQ(contable->DESCRIP.Str(), "VIEJO");
            EXPECT_TRUE(contable->CLAVE.Blank()) << "but hands nobody the deleted user's password";
            EXPECT_EQ(contable->NIVEL, 0);
        }
        return;
    }
    ASSERT_TRUE(usuario);
    EXPECT_EQ(usuario->CODUSER.Str(), CodigoUsuario());
    EXPECT_EQ(usuario->DESCRIP.Str(), nombre) << "the user is stored as typed";
    EXPECT_EQ(usuario->CLAVE.Str(), clave);
    EXPECT_EQ(usuario->ACCEUSU, caso.caja ? 1 : 0);

    ASSERT_TRUE(nomina);
    EXPECT_EQ(nomina->CODUSER.Str(), caso.filas ? CodigoFilas("vendedor") : "VENDEDOR") << "a row found keeps its code";
    EXPECT_EQ(nomina->DESCRIP.Str(), "MARÍA LÓPEZ");
    EXPECT_EQ(nomina->CLAVE.Str(), "CLAVE123") << "upper-cased and cut to 8";
    EXPECT_EQ(nomina->ACCEUSU, caso.caja ? 1 : 0);

    ASSERT_TRUE(contable);
    EXPECT_EQ(contable->CODUSER.Str(), caso.filas ? CodigoFilas("vendedor01") : "VENDEDOR01");
    EXPECT_EQ(contable->DESCRIP.Str(), "MARÍA LÓPEZ");
    EXPECT_EQ(contable->CLAVE.Str(), "CLAVE12345");
    EXPECT_EQ(contable->NIVEL, caso.filas ? 5 : caso.caja ? 9 : 8) << "a row found keeps its level";
    EXPECT_EQ(Access<ZNNOMSEC>().Records(), 1);
    EXPECT_EQ(Access<CWCONUSU>().Records(), 1);
}

std::vector<CasoEspejo> CasosEspejo() {
    std::vector<CasoEspejo> casos;
    for (Pedido pedido : {Pedido::Agregar, Pedido::Modificar, Pedido::Borrar})
        for (bool filas : {false, true})
            for (bool caja : {false, true})
                for (bool minusculas : {false, true})
                    if (pedido != Pedido::Borrar || !caja) casos.push_back({pedido, filas, caja, minusculas});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Casos, UsuariosFrmEspejos, ::testing::ValuesIn(CasosEspejo()));

// --- The order of the writes.

TEST_F(UsuariosFrmTest, AUserTheDatabaseRefusesLeavesTheCopiesUntouched) {
    Usuario("VENDEDOR01", "Vendedor Uno", "uno1");
    FilaNomina("VENDEDOR", "VENDEDOR UNO", "UNO1");
    user.When("Usuarios_Frm")
        .Type(Codigo, "vendedor01")
        .Type(Nombre, "Otro Vendedor")
        .Type(Clave, "otra1")
        .Press(Aceptar)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_TRUE(messages.Messages().front().text.startsWith("Error agregando registro. Error: "));
            EXPECT_FALSE(w.Ending()) << "the form stays open with what was typed";
        })
        .Press(Cancelar);
    EXPECT_EQ(Abre(InsertRecord), RequestCancelled);
    EXPECT_EQ(Nomina("VENDEDOR")->DESCRIP.Str(), "VENDEDOR UNO");
    EXPECT_EQ(Nomina("VENDEDOR")->CLAVE.Str(), "UNO1");
    EXPECT_FALSE(Contable("VENDEDOR01")) << "no accounting copy for a user that was not added";
    EXPECT_EQ(Guardado("VENDEDOR01")->DESCRIP.Str(), "Vendedor Uno");
}

TEST_F(UsuariosFrmTest, ADeclinedDeleteLeavesUserAndCopies) {
    Usuario("VENDEDOR01", "Vendedor Uno", "uno1");
    FilaNomina("VENDEDOR", "VENDEDOR UNO", "UNO1");
    messages.AnswerCaption("Mensaje de Confirmación", Button::No);
    user.When("Usuarios_Frm")
        .Press(Aceptar)
        .Do([](WindowManager& w) { EXPECT_FALSE(w.Ending()); })
        .Press(Cancelar);
    EXPECT_EQ(Abre(DeleteRecord, "VENDEDOR01"), RequestCancelled);
    EXPECT_TRUE(Guardado("VENDEDOR01"));
    EXPECT_TRUE(Nomina("VENDEDOR"));
}

// A user about to be deleted is shown, not offered for editing: no entry
// takes keys or looks open to them, and the keyboard waits on the buttons.
TEST_F(UsuariosFrmTest, DeletingAUserShowsItsFieldsClosed) {
    Usuario("VENDEDOR01", "Vendedor Uno", "uno1");
    user.When("Usuarios_Frm")
        .Do([](WindowManager& w) {
            for (int campo : {Codigo, Nombre, Clave}) {
                auto* entrada = qobject_cast<QLineEdit*>(w.Window().Find(campo)->Widget());
                EXPECT_TRUE(entrada->isReadOnly() || !entrada->isEnabled()) << campo;
                EXPECT_EQ(entrada->palette().color(QPalette::Base), entrada->palette().color(QPalette::Window))
                    << campo;
                EXPECT_NE(w.Window().focusWidget(), entrada) << campo;
            }
            EXPECT_TRUE(w.Window().HasFocus(Aceptar));
            EXPECT_EQ(w.Window().TextOf(Nombre).trimmed(), "Vendedor Uno");
        })
        .Screenshot("portal_usuarios_frm_borrar")
        .Press(Cancelar);
    EXPECT_EQ(Abre(DeleteRecord, "VENDEDOR01"), RequestCancelled);
}

// The accounting table refuses one name: the copy's failure undoes the
// user's own write, and the next attempt is checked against the row as the
// form found it, so it goes through.
TEST_F(UsuariosFrmTest, AFailedCopyUndoesTheWholeSaveAndTheRetryGoesThrough) {
    Usuario("VENDEDOR01", "Vendedor Uno", "uno1");
    FilaNomina("VENDEDOR", "VENDEDOR UNO", "UNO1");
    FilaContable("VENDEDOR01", "VENDEDOR UNO", "UNO1", 8);
    QSqlQuery sql(Base().Connection());
    ASSERT_TRUE(sql.exec("CREATE TRIGGER rechaza BEFORE UPDATE ON CWCONUSU WHEN NEW.DESCRIP = 'FALLA' "
                         "BEGIN SELECT RAISE(ABORT, 'rechazado'); END"));
    user.When("Usuarios_Frm")
        .Type(Nombre, "Falla")
        .Press(Aceptar)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
            EXPECT_TRUE(messages.Messages().front().text.startsWith(
                "Error grabando el usuario en nómina y contabilidad. Error: "));
            EXPECT_FALSE(w.Ending());
            EXPECT_EQ(Guardado("VENDEDOR01")->DESCRIP.Str(), "Vendedor Uno") << "the user's write is undone";
            EXPECT_EQ(Nomina("VENDEDOR")->DESCRIP.Str(), "VENDEDOR UNO") << "so is the payroll copy";
        })
        .Type(Nombre, "Bien")
        .Press(Aceptar);
    EXPECT_EQ(Abre(ChangeRecord, "VENDEDOR01"), RequestCompleted);
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(Guardado("VENDEDOR01")->DESCRIP.Str(), "Bien");
    EXPECT_EQ(Nomina("VENDEDOR")->DESCRIP.Str(), "BIEN");
    EXPECT_EQ(Contable("VENDEDOR01")->DESCRIP.Str(), "BIEN");
}

TEST_F(UsuariosFrmTest, ANewUserWhoseCopyFailsIsNotAdded) {
    QSqlQuery sql(Base().Connection());
    ASSERT_TRUE(sql.exec("CREATE TRIGGER rechaza BEFORE INSERT ON CWCONUSU "
                         "BEGIN SELECT RAISE(ABORT, 'rechazado'); END"));
    user.When("Usuarios_Frm")
        .Type(Codigo, "NUEVO001")
        .Type(Nombre, "Nuevo")
        .Type(Clave, "nuevo1")
        .Press(Aceptar)
        .Press(Cancelar);
    EXPECT_EQ(Abre(InsertRecord), RequestCancelled);
    EXPECT_FALSE(Guardado("NUEVO001"));
    EXPECT_FALSE(Nomina("NUEVO001"));
    ASSERT_EQ(messages.Messages().size(), 1u);
}

// --- Payroll rows that two codes reach: "VENDEDOR01" and "VENDEDOR02" are
// both "VENDEDOR" to the payroll program.

TEST_F(UsuariosFrmTest, APayrollRowSharedByTwoCodesIsLeftAloneAndTheUserIsTold) {
    Usuario("VENDEDOR01", "Vendedor Uno", "uno1");
    FilaNomina("VENDEDOR", "VENDEDOR UNO", "UNO1");
    FilaContable("VENDEDOR01", "VENDEDOR UNO", "UNO1", 8);
    user.When("Usuarios_Frm")
        .Type(Codigo, "VENDEDOR02")
        .Type(Nombre, "Vendedor Dos")
        .Type(Clave, "dos2")
        .Press(Aceptar);
    EXPECT_EQ(Abre(InsertRecord), RequestCompleted);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().caption, kAdvertencia);
    EXPECT_EQ(messages.Messages().front().icon, Icon::Information);
    EXPECT_TRUE(messages.Messages().front().text.startsWith("El usuario de nómina VENDEDOR lo comparte"));
    EXPECT_EQ(Nomina("VENDEDOR")->CLAVE.Str(), "UNO1") << "the second user's password never reaches the first's row";
    EXPECT_EQ(Contable("VENDEDOR02")->CLAVE.Str(), "DOS2") << "the accounting copy has the whole code";

    messages.Clear();
    user.When("Usuarios_Frm").Type(Nombre, "Vendedor Uno Bis").Press(Aceptar);
    EXPECT_EQ(Abre(ChangeRecord, "VENDEDOR01"), RequestCompleted);
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(Nomina("VENDEDOR")->DESCRIP.Str(), "VENDEDOR UNO") << "nor the first user's, while both exist";

    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    user.When("Usuarios_Frm").Press(Aceptar);
    EXPECT_EQ(Abre(DeleteRecord, "VENDEDOR02"), RequestCompleted);
    EXPECT_TRUE(Nomina("VENDEDOR")) << "deleting the second user keeps the row";

    messages.Clear();
    user.When("Usuarios_Frm").Type(Nombre, "Vendedor Solo").Press(Aceptar);
    EXPECT_EQ(Abre(ChangeRecord, "VENDEDOR01"), RequestCompleted);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Nomina("VENDEDOR")->DESCRIP.Str(), "VENDEDOR SOLO") << "alone again, the first user keeps it in step";
}

// --- Deleting a user.

// Everything of the deleted code goes in the delete's transaction; another
// user's rows stay, and a new user of the same code starts clean.
TEST_F(UsuariosFrmTest, ADeletedUserTakesEverythingOfItsCodeAndANewOneStartsClean) {
    Usuario("VENDEDOR01", "Vendedor Uno", "uno1");
    Usuario("OTRO0001", "Otro Usuario", "otro1");
    FilaNomina("VENDEDOR", "VENDEDOR UNO", "UNO1");
    FilaContable("VENDEDOR01", "VENDEDOR UNO", "UNO1", 9);
    for (const char* codigo : {"vendedor01", "OTRO0001"}) {
        VARAGENDA agenda;
        agenda.CODUSER = codigo;
        agenda.TEXTOAGENDA = "Recordatorio privado";
        agenda.NOTIFICAR = 1;
        ASSERT_EQ(Access(agenda).Insert(), Level::Benign);
        SECUSUNOTIFY destinatario;
        destinatario.CODUSER = codigo;
        destinatario.CLAVE = "uno1";
        ASSERT_EQ(Access(destinatario).Insert(), Level::Benign);
    }
    for (Short empresa : {1, 2}) {
        ZNNOMCSE fila;
        fila.CODUSER = "VENDEDOR";
        fila.EMPRESA = empresa;
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    user.When("Usuarios_Frm").Press(Aceptar);
    ASSERT_EQ(Abre(DeleteRecord, "VENDEDOR01"), RequestCompleted);

    const Filter delVendedor{{"CODUSER", Op::Equal, "VENDEDOR01"}};
    EXPECT_EQ(Access<VARAGENDA>().Records(delVendedor), 0) << "private reminders";
    EXPECT_EQ(Access<SECUSUNOTIFY>().Records(delVendedor), 0) << "the recipient with its copy of the password";
    EXPECT_FALSE(Nomina("VENDEDOR"));
    EXPECT_EQ(Access<ZNNOMCSE>().Records({{"CODUSER", Op::Equal, "VENDEDOR"}}), 0);
    const auto contable = Contable("VENDEDOR01");
    ASSERT_TRUE(contable) << "the accounting program keeps who posted what";
    EXPECT_TRUE(contable->CLAVE.Blank());
    EXPECT_EQ(contable->NIVEL, 0);
    const Filter delOtro{{"CODUSER", Op::Equal, "OTRO0001"}};
    EXPECT_EQ(Access<VARAGENDA>().Records(delOtro), 1) << "another user's rows stay";
    EXPECT_EQ(Access<SECUSUNOTIFY>().Records(delOtro), 1);

    user.When("Usuarios_Frm")
        .Type(Codigo, "VENDEDOR01")
        .Type(Nombre, "Vendedor Nuevo")
        .Type(Clave, "nuevo1")
        .Press(Aceptar);
    ASSERT_EQ(Abre(InsertRecord), RequestCompleted);
    EXPECT_EQ(Contable("VENDEDOR01")->NIVEL, 8) << "the level of a new user, not the deleted one's 9";
    EXPECT_EQ(Contable("VENDEDOR01")->CLAVE.Str(), "NUEVO1");
    EXPECT_EQ(Access<VARAGENDA>().Records(delVendedor), 0) << "no reminder inherited";
}

TEST_F(UsuariosFrmTest, NobodyDeletesHimselfAndTheLastWhoMaintainsUsersKeepsTheRight) {
    Usuario("JEFE0001", "Jefe de tienda", "jefe1", 1);
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);

    user.When("Usuarios_Frm").Press(Aceptar).Press(Cancelar);
    EXPECT_EQ(Abre(DeleteRecord, "admin"), RequestCancelled);
    EXPECT_TRUE(Guardado("ADMIN"));
    EXPECT_TRUE(Textos().contains("No puede borrar el usuario con el que ha iniciado la sesión."))
        << Textos().join(" / ").toStdString();

    // Another station has just taken the right from the logged-in user:
    // the other user is now the last who has it.
    SEC.CODUSER = "ADMIN";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    SEC.ACCEUSU = 0;
    ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    messages.Clear();
    user.When("Usuarios_Frm").Press(Aceptar).Press(Cancelar);
    EXPECT_EQ(Abre(DeleteRecord, "JEFE0001"), RequestCancelled);
    EXPECT_TRUE(Guardado("JEFE0001"));
    EXPECT_TRUE(Textos().contains("No se puede borrar el último usuario con acceso al mantenimiento de usuarios."))
        << Textos().join(" / ").toStdString();

    messages.Clear();
    user.When("Usuarios_Frm").Press(CajaUsuarios).Press(Aceptar).Press(Cancelar);
    EXPECT_EQ(Abre(ChangeRecord, "JEFE0001"), RequestCancelled);
    EXPECT_EQ(Guardado("JEFE0001")->ACCEUSU, 1);
    EXPECT_TRUE(
        Textos().contains("No se puede quitar el acceso al mantenimiento de usuarios al último usuario que lo tiene."))
        << Textos().join(" / ").toStdString();

    messages.Clear();
    user.When("Usuarios_Frm").Press(CajaUsuarios).Press(Aceptar);
    EXPECT_EQ(Abre(ChangeRecord, "ADMIN"), RequestCompleted);
    user.When("Usuarios_Frm").Press(CajaUsuarios).Press(Aceptar);
    EXPECT_EQ(Abre(ChangeRecord, "JEFE0001"), RequestCompleted) << "with a second one, the right may go";
    EXPECT_EQ(Guardado("JEFE0001")->ACCEUSU, 0);
    EXPECT_TRUE(messages.Messages().empty());
}

// --- The logged-in user.

TEST_F(UsuariosFrmTest, TheLoggedInUserWhoChangesHimselfGetsHisNewPasswordAndAccessesAtOnce) {
    Usuario("VENDEDOR01", "Vendedor Uno", "uno1", 1);
    GLO::CODUSER = "vendedor01";   // as typed at the login
    GLO::CLAVE = "uno1";
    user.When("Usuarios_Frm").Type(Clave, "Nueva123").Press(CajaAdministrativo).Press(CajaNomina).Press(Aceptar);
    EXPECT_EQ(Abre(ChangeRecord, "VENDEDOR01"), RequestCompleted);
    EXPECT_EQ(GLO::CLAVE.Str(), "Nueva123");
    EXPECT_EQ(AccesoAdministrativo, 0);
    EXPECT_EQ(AccesoNomina, 0);
    EXPECT_EQ(AccesoContabilidad, 1);
    EXPECT_EQ(AccesoUsuarios, 1);
}

TEST_F(UsuariosFrmTest, AnotherUserOrACancelLeavesTheLoggedInUserAlone) {
    Usuario("VENDEDOR01", "Vendedor Uno", "uno1", 1);
    user.When("Usuarios_Frm").Type(Clave, "Nueva123").Press(CajaAdministrativo).Press(Aceptar);
    EXPECT_EQ(Abre(ChangeRecord, "VENDEDOR01"), RequestCompleted);
    GLO::CODUSER = "VENDEDOR01";
    user.When("Usuarios_Frm").Type(Clave, "Otra1234").Press(CajaContabilidad).Press(Cancelar);
    EXPECT_EQ(Abre(ChangeRecord, "VENDEDOR01"), RequestCancelled);
    EXPECT_EQ(GLO::CLAVE.Str(), "admin1");
    EXPECT_EQ(AccesoAdministrativo, 1);
    EXPECT_EQ(AccesoContabilidad, 1);
    EXPECT_EQ(Guardado("VENDEDOR01")->CLAVE.Str(), "Nueva123");
}

// --- Checks and keys.

TEST_F(UsuariosFrmTest, LeavingTheCodeWithNoneToFourCharacters) {
    // An entry left as it was is not accepted: the name, reached with no
    // code, tells it; one typed and emptied is a code of no characters.
    const struct {
        const char* codigo;   // nullptr: nothing typed
        QString texto;        // empty: nothing told, the focus reaches the name
    } casos[] = {
        {nullptr, "No ha indicado el Usuario"}, {"", kCodigoCorto}, {"a", kCodigoCorto}, {"ab", kCodigoCorto},
        {"abc", kCodigoCorto}, {"abcd", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo ? caso.codigo : "(nothing typed)");
        messages.Clear();
        Script& guion = user.When("Usuarios_Frm");
        if (caso.codigo) guion.Type(Codigo, "x").Key(Qt::Key_Backspace).TypeKeys(caso.codigo);
        else guion.Focus(Codigo);
        guion.Key(Qt::Key_Tab)
            .Do([&](WindowManager& w) {
                if (caso.texto.isEmpty()) {
                    EXPECT_TRUE(messages.Messages().empty());
                    EXPECT_TRUE(TieneElFoco(w, Nombre));
                    return;
                }
                ASSERT_EQ(messages.Messages().size(), 1u);
                EXPECT_EQ(messages.Messages().front().text, caso.texto);
                EXPECT_EQ(messages.Messages().front().caption, kAdvertencia);
                EXPECT_EQ(messages.Messages().front().icon, Icon::Information);
                EXPECT_TRUE(TieneElFoco(w, Codigo));
            })
            .Press(Cancelar);
        EXPECT_EQ(Abre(InsertRecord), RequestCancelled);
    }
}

TEST_F(UsuariosFrmTest, APasswordOfThreeIsRefusedOnLeavingAndOnAceptarAndOneOfFourIsStored) {
    user.When("Usuarios_Frm")
        .Type(Codigo, "CAJA0001")
        .Type(Nombre, "Caja")
        .Type(Clave, "abc")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& w) {
            EXPECT_EQ(Textos(), QStringList{"La clave debe contener mínimo (4) caracteres."});
            EXPECT_TRUE(TieneElFoco(w, Clave));
        })
        .Press(Aceptar)
        .Do([this](WindowManager& w) {
            EXPECT_EQ(messages.Messages().size(), 2u);
            EXPECT_FALSE(w.Ending());
        })
        .Type(Clave, "abcd")
        .Press(Aceptar);
    EXPECT_EQ(Abre(InsertRecord), RequestCompleted);
    EXPECT_EQ(Guardado("CAJA0001")->CLAVE.Str(), "abcd");
}

TEST_F(UsuariosFrmTest, ThePasswordWithoutANameSendsTheUserBackToTheName) {
    user.When("Usuarios_Frm")
        .Type(Codigo, "CAJA0001")
        .Focus(Clave)
        .Do([this](WindowManager& w) {
            EXPECT_EQ(Textos(), QStringList{"No ha indicado el nombre del usuario."});
            EXPECT_TRUE(TieneElFoco(w, Nombre));
        })
        .Press(Cancelar);
    EXPECT_EQ(Abre(InsertRecord), RequestCancelled);
}

// The administrative program may have made users with shorter codes.
TEST_F(UsuariosFrmTest, AnExistingUserWithAShortCodeCanBeChanged) {
    Usuario("ANA", "Ana", "ana1");
    user.When("Usuarios_Frm")
        .Do([](WindowManager& w) { EXPECT_FALSE(w.Window().Find(Codigo)->Enabled()); })
        .Type(Nombre, "Ana Pérez")
        .Press(Aceptar);
    EXPECT_EQ(Abre(ChangeRecord, "ANA"), RequestCompleted);
    EXPECT_TRUE(messages.Messages().empty()) << Textos().join("\n").toStdString();
    EXPECT_EQ(Guardado("ANA")->DESCRIP.Str(), "Ana Pérez");
    EXPECT_EQ(Nomina("ANA")->DESCRIP.Str(), "ANA PÉREZ");
}

// Going back from the first field leaves: the code on an insert, the name
// on a change (an existing user's code cannot be edited).
TEST_F(UsuariosFrmTest, EscUpAndShiftTabOnTheFirstFieldLeaveAsCancelDoes) {
    Usuario("ANA01", "Ana", "ana1");
    for (int tecla : {Keys::Esc, int(Qt::Key_Up), Keys::ShiftTab}) {
        SCOPED_TRACE(tecla);
        user.When("Usuarios_Frm").Type(Codigo, "CAJA0001").Key(tecla);
        EXPECT_EQ(Abre(InsertRecord), RequestCancelled);
        EXPECT_FALSE(Guardado("CAJA0001"));
        user.When("Usuarios_Frm")
            .Do([](WindowManager& w) { EXPECT_TRUE(TieneElFoco(w, Nombre)); })
            .Type(Nombre, "Ana Pérez")
            .Key(tecla);
        EXPECT_EQ(Abre(ChangeRecord, "ANA01"), RequestCancelled);
        EXPECT_EQ(Guardado("ANA01")->DESCRIP.Str(), "Ana");
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(UsuariosFrmTest, DownMovesForwardAndEscOrUpBackThroughTheEntries) {
    user.When("Usuarios_Frm")
        .Type(Codigo, "CAJA0001")
        .Key(Qt::Key_Down)
        .Do([](WindowManager& w) { EXPECT_TRUE(TieneElFoco(w, Nombre)); })
        .Type(Nombre, "Caja")
        .Key(Qt::Key_Down)
        .Do([](WindowManager& w) { EXPECT_TRUE(TieneElFoco(w, Clave)); })
        .Key(Qt::Key_Up)
        .Do([](WindowManager& w) { EXPECT_TRUE(TieneElFoco(w, Nombre)); })
        .Key(Qt::Key_Escape)
        .Do([](WindowManager& w) {
            EXPECT_TRUE(TieneElFoco(w, Codigo));
            EXPECT_FALSE(w.Ending());
        })
        .Press(Cancelar);
    EXPECT_EQ(Abre(InsertRecord), RequestCancelled);
    EXPECT_TRUE(messages.Messages().empty()) << Textos().join("\n").toStdString();
}

TEST_F(UsuariosFrmTest, CtrlHPutsBackTheNameOfTheLastUserSaved) {
    user.When("Usuarios_Frm")
        .Type(Codigo, "CAJA0001")
        .Type(Nombre, "Caja Principal")
        .Type(Clave, "caja1")
        .Press(Aceptar);
    EXPECT_EQ(Abre(InsertRecord), RequestCompleted);
    user.When("Usuarios_Frm")
        .Type(Codigo, "CAJA0002")
        .Focus(Nombre)
        .Key(Qt::CTRL | Qt::Key_H)
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(Nombre), "Caja Principal"); })
        .Press(Cancelar);
    EXPECT_EQ(Abre(InsertRecord), RequestCancelled);
}

TEST_F(UsuariosFrmTest, EnglishCaptionsWhenTheProgramRunsInEnglish) {
    DCT::LANGUAGE = 1;
    user.When("Usuarios_Frm")
        .Do([](WindowManager& w) {
            ::Window& v = w.Window();
            EXPECT_EQ(v.Title(), "User access management");
            EXPECT_EQ(v.TextOf(CodigoPrompt), "User:");
            EXPECT_EQ(v.TextOf(ClavePrompt), "Password:");
            EXPECT_EQ(v.TextOf(CajaNomina), "Has access to payroll system?");
            EXPECT_EQ(v.TextOf(Aceptar), "Accept");
        })
        .Press(Cancelar);
    EXPECT_EQ(Abre(InsertRecord), RequestCancelled);
}

}  // namespace
