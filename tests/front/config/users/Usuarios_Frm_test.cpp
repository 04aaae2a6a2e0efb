/*
 * Drives the user form as a person would, against real table rows, and checks the focus, the
 * messages shown, the response and the row that was stored. A test first queues its steps on the
 * script of each window it expects, then calls RunForm, which loads the shared buffer SEC, sets
 * the request and opens the form; the queued steps are played while the form is open. Whatever a
 * step needs must therefore be queued or stored before RunForm, and results are read back from the
 * table afterwards. The fixture supplies the customers, sellers, warehouses and categories that
 * the lookups of the form read.
 */
#include "front/config/users/Usuarios_Frm.h"

#include "common/data/FileManager.h"
#include "common/data/tables/ALMACEN.h"
#include "common/data/tables/CAJAH.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/data/tables/VENDEDORES.h"
#include "common/data/tables/ZONAS.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/Events.h"
#include "common/ui/SelectorCodigos.h"
#include "common/ui/WindowManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace admin::Usuarios_FrmFeq;

// The person clicks a tab of the sheet (it must be shown).
Script& OpenTab(Script& script, int tab) {
    // The tab is captured by value because the step is played after this function has returned. A
    // failed ASSERT leaves only this step: the tab is not selected, but the steps queued after it
    // still run.
    return script.Do([tab](WindowManager& w) {
        ASSERT_FALSE(w.Window().Hidden(tab)) << "tab " << tab;
        w.Window().Select(tab);
    });
}

bool Focused(WindowManager& w, int feq) {
    // Compares the widget that has the focus in the whole application, so it is also false when
    // the focus is in another window.
    return QApplication::focusWidget() == w.Window().Find(feq)->Widget();
}

// Reads into a row of its own, so the shared buffer SEC stays as the form left it. A user that is
// missing is reported as a failure, but the row is returned all the same and the caller's checks
// go on.
SECUSUML Stored(const QString& code) {
    SECUSUML row;
    row.CODUSER = code;
    EXPECT_EQ(Access<SECUSUML>(row).TryFetch(SECUSUML::KEYSEC01), Level::Benign) << code.toStdString();
    return row;
}

// The same read as Stored without reporting a failure, for tests where the absence of the user is
// the expected result.
bool Exists(const QString& code) {
    SECUSUML row;
    row.CODUSER = code;
    return Access<SECUSUML>(row).TryFetch(SECUSUML::KEYSEC01) == Level::Benign;
}

// Gives each test the rows its codes refer to: C001, V01 and A01 exist, while codes such as V99 or
// A99 are left out so that their lookup fails.
class UsuariosFrmTest : public WorkstationTest {
protected:
    // The inserts are checked with EXPECT because the ASSERT macros of gtest return from the
    // function, which a constructor does not allow.
    UsuariosFrmTest() {
        PROCLIML customer;
        customer.TIPO = 1;
        customer.CODIGO = "C001";
        customer.DESCRIP = "Cliente de contado";
        EXPECT_EQ(Access<PROCLIML>(customer).Insert(), Level::Benign);
        VENDEDORES seller;
        seller.CODIGO = "V01";
        seller.NOMBRE = "Ventas directas";
        EXPECT_EQ(Access<VENDEDORES>(seller).Insert(), Level::Benign);
        ALMACEN warehouse;
        warehouse.CODIGO = "A01";
        warehouse.DESCRIPCION = "Mostrador";
        EXPECT_EQ(Access<ALMACEN>(warehouse).Insert(), Level::Benign);
        // The selector test picks by position and relies on these rows: position 1 of the
        // departments gives 02, position 0 of the groups gives Bebidas and position 1 of the zones
        // gives 07. A row added ahead of them would change what it picks.
        for (const auto& [code, name] : {std::pair{"01", "Unico"}, std::pair{"02", "Víveres"}}) {
            DEPARTML d;
            d.CODDEP = code;
            d.DESCRIP = name;
            EXPECT_EQ(Access<DEPARTML>(d).Insert(), Level::Benign);
        }
        for (const char* name : {"Bebidas", "Unico"}) {
            GRUPOS g;
            g.DESCRIP = name;
            EXPECT_EQ(Access<GRUPOS>(g).Insert(), Level::Benign);
        }
        for (const auto& [code, name] : {std::pair{"01", "UNICA"}, std::pair{"07", "Oriente"}}) {
            ZONAS z;
            z.CODIGO = code;
            z.NOMBRE = name;
            EXPECT_EQ(Access<ZONAS>(z).Insert(), Level::Benign);
        }
    }

    // The text colour before the refused value, kept in the fixture because one step of the script
    // records it and a later one compares with it.
    QColor normal_;

    // A stored user with every right and the defaults the form looks up.
    void AddFullUser(const QString& code, const QString& name = QStringLiteral("Usuario")) {
        // AddUser creates the row with its password; the row is then read into SEC, completed
        // there and written back by the Access without a row of its own, which works on SEC. SEC
        // still holds this user afterwards.
        AddUser(code, QStringLiteral("Clave123"), name);
        SEC = Stored(code);
        SEC.VALCLIENTE = "C001";
        SEC.VALVENDEDOR = "V01";
        SEC.VALDEPOSITO = "A01";
        SEC.VALDEPOSITOCOM = "A01";
        SEC.VALCOBRADOR = "V01";
        SEC.VALNIVEL1 = "01";
        SEC.VALNIVEL2 = "Unico";
        // Left blank so that the selector test can see that closing the line selector fills
        // nothing in.
        SEC.VALNIVEL3 = "";
        SEC.CLIRAPCODZONA = "01";
        SEC.ACCPRE = "Nombre de mi mascota";
        SEC.ACCRES = "Firulais";
        SEC.ZOMMRPTDEFAULT = 100;
        // With only invoicing on, opening the change would clear most of the rights and codes set
        // here.
        SEC.SOLOFAC = 0;
        // The choices per document stay off, since each one hides the default field that the tests
        // type into.
        SEC.ACTCLIENTE = SEC.ACTVENDEDOR = SEC.ACTDEPOSITO = SEC.ACTDEPOSITOCOM = 0;
        // The form has to recognise exactly this text as its TipoRegimenEspecial choice and write
        // it back unaltered; the test of the hidden rights checks both.
        SEC.CLIRAPTIPOCLIENT = "Regimen Especias";
        EXPECT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    }
    // The caller's part: the user read into the buffer, the request set.
    static int RunForm(int request, const QString& code = {}) {
        // Starts from an empty record, so anything a test put into SEC without storing it is lost
        // here. With no code the form gets the blank record, as an insert needs; otherwise the row
        // is read first.
        SEC = SECUSUML{};
        SEC.CODUSER = code;
        if (!code.isEmpty()) {
            EXPECT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        }
        // The form takes no arguments: it finds its request in this global and leaves its answer
        // in GLOBALRESPONSE, so the request must be set before the call.
        GLOBALREQUEST = request;
        admin::Usuarios_Frm();
        return GLOBALRESPONSE;
    }
};

TEST_F(UsuariosFrmTest, ANewUserIsTypedTabByTabAndSavedWithItsDefaults) {
    Script& s = user.When("Usuarios_Frm");
    s.Do([](WindowManager& w) {
         EXPECT_EQ(w.Window().Title(), "Mantenimiento usuarios - Agregando registro");
         for (int masked : {CLAVE, ACCRES, CLAVE_SMS})
             EXPECT_EQ(qobject_cast<QLineEdit*>(w.Window().Find(masked)->Widget())->echoMode(), QLineEdit::Password);
     })
        .Type(CODUSER, "maria01")
        .Key(Qt::Key_Tab)
        .Type(DESCRIP, "María Fernanda Rodríguez")
        .Key(Qt::Key_Tab)
        .Type(CLAVE, "Clave123")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) { EXPECT_TRUE(Focused(w, VENCE)); })
        .Press(VENCE)
        .Type(DIASVENCE, "30")
        .Type(ACCPRE, "Ciudad natal")
        .Key(Qt::Key_Tab)
        .Type(ACCRES, "Maracaibo")
        .Key(Qt::Key_Tab);
    // A new user sees neither the sales nor the purchase tab, so these two rights are ticked
    // before OpenTab may go there. In the same way FACFACTURACION comes before the invoice tab.
    OpenTab(s, TabAccesos).Screenshot("Usuarios_Frm_Accesos").Press(ACCFAC).Press(ACCCOM);
    OpenTab(s, TabMovVentas).Press(FACFACTURACION);
    // The codes typed here are rows of the fixture; an unknown one would stop the form with a
    // message.
    OpenTab(s, TabFacturas)
        .Type(VALCLIENTE, "C001")
        .Type(VALVENDEDOR, "V01")
        .Type(VALDEPOSITO, "A01")
        .Press(ACTCREDITO)
        .Type(VALDIASVENC, "15")
        .Screenshot("Usuarios_Frm_Facturas");
    OpenTab(s, TabMovCompras).Type(VALDEPOSITOCOM, "A01");
    OpenTab(s, TabCargaClientes).Press(TipoExportacion);
    s.Press(Aceptar);
    EXPECT_EQ(RunForm(InsertRecord), RequestCompleted);
    // The text after the check is evaluated only if the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text.toStdString();
    // The code was typed in small letters and is looked up in capitals: the key finds the row
    // regardless of case, and the row keeps the code as it was typed.
    const SECUSUML saved = Stored("MARIA01");
    EXPECT_EQ(saved.CODUSER, "maria01");
    EXPECT_EQ(saved.DESCRIP, "María Fernanda Rodríguez");
    EXPECT_EQ(saved.CLAVE, "Clave123");
    EXPECT_EQ(saved.VENCE, 1);
    EXPECT_EQ(saved.DIASVENCE, 30);
    // Nobody typed this value or the next three; they are the defaults a new record is opened
    // with.
    EXPECT_EQ(saved.ACCTWIND, 1);
    EXPECT_EQ(saved.ZOMMRPTDEFAULT, 75);
    EXPECT_EQ(saved.PERFIL, "Basico");
    EXPECT_EQ(saved.NIVELPERFIL, 1);
    EXPECT_EQ(saved.ACCFAC, 1);
    EXPECT_EQ(saved.FACFACTURACION, 1);
    EXPECT_EQ(saved.VALDIASVENC, 15);
    EXPECT_EQ(saved.VALDEPOSITOCOM, "A01");
    EXPECT_EQ(saved.CLIRAPTIPOCLIENT, "Exportacion");
    // Ticking VENCE and giving 30 days stores the term but starts no count and sets no date.
    EXPECT_EQ(saved.PRORROGAS, 0);
    EXPECT_EQ(saved.FECHACLAVE, 0);
}

// The first fields stand in two columns that share their rows: the code
// beside the secret question, the name beside its answer, the password
// beside its renewal, each pair on one level.
TEST_F(UsuariosFrmTest, TheFirstFieldsOfBothColumnsShareTheirRows) {
    // The step holds this array by reference, which works because RunForm plays it before the test
    // returns.
    const std::pair<int, int> rows[] = {{CODUSER, ACCPRE}, {DESCRIP, ACCRES}, {CLAVE, VENCE}};
    user.When("Usuarios_Frm")
        .Do([&rows](WindowManager& w) {
            // The centre is converted to the coordinates of the window, since the position of a
            // control within its own parent cannot be compared with that of a control in another
            // one.
            const auto middle = [&w](int feq) {
                const QWidget* control = w.Window().Find(feq)->Widget();
                return control->mapTo(control->window(), control->rect().center()).y();
            };
            for (const auto& [left, right] : rows) EXPECT_EQ(middle(left), middle(right)) << left << " and " << right;
        })
        .Close();
    EXPECT_EQ(RunForm(InsertRecord), RequestCancelled);
}

// Each case opens a new form, makes one move and expects the focus on a given control, with either
// one warning or none. The refusals send the focus to the field at fault, which is not always the
// one just left: jumping to the answer without a question lands on the question.
TEST_F(UsuariosFrmTest, TheFirstFieldsAreCheckedAsTheFocusMovesAndAsTheyAreAccepted) {
    struct Case {
        const char* name;
        std::function<void(Script&)> steps;
        QString message;   // empty: none
        int focus;
    };
    const std::vector<Case> cases = {
        {"the name with no code", [](Script& s) { s.Focus(DESCRIP); }, "No ha indicado el Usuario", CODUSER},
        {"a code of three characters, told once",
         [](Script& s) { s.Type(CODUSER, "ana").Key(Qt::Key_Tab); },
         "El usuario debe contener mínimo (4) caracteres.", CODUSER},
        {"a code of four characters passes", [](Script& s) { s.Type(CODUSER, "anaa").Key(Qt::Key_Tab); }, "",
         DESCRIP},
        {"the password with no name",
         [](Script& s) { s.Type(CODUSER, "ANA01").Key(Qt::Key_Tab).Key(Qt::Key_Tab); },
         "No ha indicado el nombre del usuario.", DESCRIP},
        {"a password of three characters",
         [](Script& s) { s.Type(CODUSER, "ANA01").Type(DESCRIP, "Ana").Type(CLAVE, "abc").Key(Qt::Key_Tab); },
         "La clave debe contener mínimo (4) caracteres.", CLAVE},
        {"the answer with no question",
         [](Script& s) { s.Type(CODUSER, "ANA01").Type(DESCRIP, "Ana").Type(CLAVE, "abcd").Focus(ACCRES); },
         "No ha indicado la pregunta secreta.", ACCPRE},
        {"leaving the answer untouched",
         [](Script& s) {
             // The earlier fields are filled in validly, so that the empty answer is the one thing
             // left to refuse.
             s.Type(CODUSER, "ANA01").Type(DESCRIP, "Ana").Type(CLAVE, "abcd").Type(ACCPRE, "Color").Focus(ACCRES)
                 .Key(Qt::Key_Tab);
         },
         "No ha indicado la respuesta a la pregunta secreta.", ACCRES},
        {"Up on the name goes back to the code",
         [](Script& s) { s.Type(CODUSER, "ANA01").Key(Qt::Key_Tab).Key(Qt::Key_Up); }, "", CODUSER},
        {"Down moves on as Tab does, past the hidden validity",
         [](Script& s) { s.Focus(VENCE).Key(Qt::Key_Down); }, "", ACCPRE},
        {"Up moves back as Shift+Tab does", [](Script& s) { s.Focus(ACCPRE).Key(Qt::Key_Up); }, "", VENCE},
    };
    for (const Case& c : cases) {
        messages.Clear();
        Script& s = user.When("Usuarios_Frm");
        c.steps(s);
        s.Do([this, c](WindowManager& w) {
             EXPECT_TRUE(Focused(w, c.focus)) << c.name;
             if (c.message.isEmpty()) {
                 EXPECT_TRUE(messages.Messages().empty()) << c.name;
                 return;
             }
             // Exactly one message, because a field could be checked both when it is left and when
             // it is accepted and so complain twice. The ASSERT also protects the access to the
             // first element below.
             ASSERT_EQ(messages.Messages().size(), 1u) << c.name;
             EXPECT_EQ(messages.Messages()[0].text, c.message) << c.name;
             EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Advertencia");
             EXPECT_EQ(messages.Messages()[0].icon, Icon::Exclamation);
         })
            .Close();
        EXPECT_EQ(RunForm(InsertRecord), RequestCancelled);
    }
}

// A person can type one field and click the button without walking through the rest, so Aceptar
// must find the gaps itself. The cases fill one field more each time, and the refusal moves on in
// the same order: code, name, password, question, answer.
TEST_F(UsuariosFrmTest, AClickOnAceptarRunsTheChecksTheKeyboardPathRuns) {
    struct Case {
        const char* name;
        std::function<void(Script&)> typed;
        QString message;
        int focus;
    };
    const std::vector<Case> cases = {
        {"nothing typed", [](Script&) {}, "No ha indicado el Usuario", CODUSER},
        {"only the code", [](Script& s) { s.Type(CODUSER, "ANA01"); }, "No ha indicado el nombre del usuario.",
         DESCRIP},
        {"no password", [](Script& s) { s.Type(CODUSER, "ANA01").Type(DESCRIP, "Ana"); },
         "La clave debe contener mínimo (4) caracteres.", CLAVE},
        {"no question",
         [](Script& s) { s.Type(CODUSER, "ANA01").Type(DESCRIP, "Ana").Type(CLAVE, "abcd"); },
         "No ha indicado la pregunta secreta.", ACCPRE},
        {"no answer",
         [](Script& s) { s.Type(CODUSER, "ANA01").Type(DESCRIP, "Ana").Type(CLAVE, "abcd").Type(ACCPRE, "Color"); },
         "No ha indicado la respuesta a la pregunta secreta.", ACCRES},
    };
    for (const Case& c : cases) {
        messages.Clear();
        Script& s = user.When("Usuarios_Frm");
        c.typed(s);
        // After the refusal the form must still be open with the focus on the field at fault;
        // Cancelar then ends it, so the response shows that nothing was saved.
        s.Press(Aceptar)
            .Do([c](WindowManager& w) {
                EXPECT_FALSE(w.Ending()) << c.name;
                EXPECT_TRUE(Focused(w, c.focus)) << c.name;
            })
            .Press(Cancelar);
        EXPECT_EQ(RunForm(InsertRecord), RequestCancelled) << c.name;
        ASSERT_FALSE(messages.Messages().empty()) << c.name;
        // Compares the last message alone, so the test does not settle how many may come before
        // it.
        EXPECT_EQ(messages.Messages().back().text, c.message) << c.name;
        EXPECT_FALSE(Exists("ANA01")) << c.name;
    }
}

// A code that is not in its table gives one message built from two parts. For the customer
// NOEXISTE, the text "Leyendo cliente . Error :" is followed directly by "El registro no se
// encuentra", with no space between them.
TEST_F(UsuariosFrmTest, TheDefaultsAreLookedUpAndAFailedReadGluesItsErrorToTheText) {
    struct Case {
        int tab;
        std::function<void(Script&)> steps;
        int field;
        QString text;
    };
    const std::vector<Case> cases = {
        {TabFacturas, [](Script& s) { s.Type(VALCLIENTE, "NOEXISTE").Key(Qt::Key_Tab); }, VALCLIENTE,
         "Leyendo cliente . Error :"},
        {TabFacturas, [](Script& s) { s.Type(VALVENDEDOR, "V99").Key(Qt::Key_Tab); }, VALVENDEDOR,
         "Leyendo vendedor . Error :"},
        {TabFacturas, [](Script& s) { s.Type(VALDEPOSITO, "A99").Key(Qt::Key_Tab); }, VALDEPOSITO,
         "Leyendo deposito . Error :"},
        {TabMovCompras, [](Script& s) { s.Type(VALDEPOSITOCOM, "A99").Key(Qt::Key_Tab); }, VALDEPOSITOCOM,
         "Leyendo deposito . Error :"},
        {TabCxC, [](Script& s) { s.Type(VALCOBRADOR, "V99").Key(Qt::Key_Tab); }, VALCOBRADOR,
         "Leyendo cobrador . Error :"},
    };
    // The same user serves all the cases, as each of them ends with Cancelar and stores nothing.
    AddFullUser("PEDRO01");
    for (const Case& c : cases) {
        messages.Clear();
        Script& s = user.When("Usuarios_Frm");
        OpenTab(s, c.tab);
        c.steps(s);
        s.Do([c](WindowManager& w) { EXPECT_TRUE(Focused(w, c.field)) << c.text.toStdString(); }).Press(Cancelar);
        RunForm(ChangeRecord, "PEDRO01");
        // One message in total also means that leaving through Cancelar with the wrong code still
        // in the field does not run the lookup again.
        ASSERT_EQ(messages.Messages().size(), 1u) << c.text.toStdString();
        const ShownMessage& m = messages.Messages()[0];
        EXPECT_EQ(m.text, c.text + "El registro no se encuentra");
        EXPECT_EQ(m.caption, "Mensaje de Error");
        EXPECT_EQ(m.icon, Icon::Stop);
    }
    // Codes that exist pass, and an empty collector is not looked up.
    messages.Clear();
    Script& s = user.When("Usuarios_Frm");
    OpenTab(s, TabFacturas).Type(VALVENDEDOR, "V01").Key(Qt::Key_Tab);
    OpenTab(s, TabCxC).Type(VALCOBRADOR, "").Key(Qt::Key_Tab).Press(Cancelar);
    RunForm(ChangeRecord, "PEDRO01");
    EXPECT_TRUE(messages.Messages().empty());
}

// A plain user: the header, "¿Mantenimiento de usuarios?" ticked, no sales or purchase rights.
Script& TypePlainUser(Script& s) {
    // The fields are typed in the order in which the form checks them, since moving on past an
    // empty one would bring up its message. The script is returned with the access tab open, so a
    // caller can tick further rights at once.
    s.Type(CODUSER, "CAJA01")
        .Type(DESCRIP, "Cajera del turno")
        .Type(CLAVE, "Clave123")
        .Type(ACCPRE, "Color favorito")
        .Type(ACCRES, "Azul");
    return OpenTab(s, TabAccesos).Press(ACCEUSU);
}

// The default customer and the purchase warehouse are blank and no row has a blank code. The save
// must go through without trying to read them and without a message.
TEST_F(UsuariosFrmTest, AUserWithoutSalesOrPurchaseRightsIsSavedWithItsEmptyDefaultsUnread) {
    TypePlainUser(user.When("Usuarios_Frm")).Press(Aceptar);
    EXPECT_EQ(RunForm(InsertRecord), RequestCompleted);
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text.toStdString();
    const SECUSUML saved = Stored("CAJA01");
    EXPECT_EQ(saved.ACCEUSU, 1);
    EXPECT_EQ(saved.ACCFAC, 0);
    EXPECT_EQ(saved.ACCCOM, 0);
    EXPECT_TRUE(saved.VALCLIENTE.Blank());
    EXPECT_TRUE(saved.VALDEPOSITOCOM.Blank());
}

// A save refused halfway must leave the form as the person saw it. The customer is valid when it
// is typed and gone when Aceptar checks it again, which makes the save fail after the fields were
// already accepted.
TEST_F(UsuariosFrmTest, ACheckThatFailsAtAceptarChangesNoTabAndNoTick) {
    Script& s = TypePlainUser(user.When("Usuarios_Frm")).Press(ACCFAC);
    OpenTab(s, TabMovVentas).Press(FACFACTURACION);
    OpenTab(s, TabFacturas)
        .Type(VALCLIENTE, "C001")
        .Key(Qt::Key_Tab)
        // Another workstation deletes the customer before the save.
        .Do([](WindowManager&) {
            PROCLIML gone;
            gone.TIPO = 1;
            gone.CODIGO = "C001";
            // The row is read before it is deleted, so that the delete works on the row found by
            // type and code.
            ASSERT_EQ(Access<PROCLIML>(gone).Fetch(PROCLIML::KEYPRO01), Level::Benign);
            ASSERT_EQ(Access<PROCLIML>(gone).Delete(), Level::Benign);
        })
        .Press(Aceptar)
        .Do([this](WindowManager& w) {
            EXPECT_FALSE(w.Ending());
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "Leyendo cliente . Error :El registro no se encuentra");
            EXPECT_TRUE(Focused(w, VALCLIENTE));
            // These tabs were hidden before the failed save and have to be hidden after it.
            for (int tab : {TabCxC, TabCxP, TabSMS, TabMovInvent, TabMovCompras})
                EXPECT_TRUE(w.Window().Hidden(tab)) << tab;
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(w.Window().Find(ACCEUSU)->Widget())->isChecked());
            // The tick on the screen and the value in the record are checked separately, because
            // one could change without the other.
            EXPECT_EQ(SEC.ACCEUSU, 1);
        })
        .Key(Qt::Key_Delete)   // the customer code, selected as the check left it
        .Press(Aceptar);
    // The second Aceptar succeeds with the customer blank although the sales right is on, and it
    // adds no message to the one already counted.
    EXPECT_EQ(RunForm(InsertRecord), RequestCompleted);
    EXPECT_EQ(Stored("CAJA01").ACCEUSU, 1);
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(UsuariosFrmTest, CategoryAndZoneCodesAreChosenInTheirSelectors) {
    // The scripts of the four selectors are queued before that of the form because those windows
    // open from inside it. Positions count from 0: typing the unknown department 9 opens the
    // selector, position 1 is picked, and the field then reads 02.
    AddFullUser("PEDRO01");
    namespace Sel = SelectorCodigosFeq;
    // An unknown department opens the selector at the typed code; a choice fills the code.
    user.When("SELECDEPARTAMENTOS").PickRow(Sel::Lista, 1).Press(Sel::Seleccionar);
    // F2 on the group presses its button; closing the selector leaves the code.
    user.When("SELECGRUPOS").PickRow(Sel::Lista, 0).Press(Sel::Seleccionar);
    user.When("SELECLINEAS").Press(Sel::Cerrar);
    // The zone's button, and the name of the zone chosen beside its code.
    user.When("ZONAS_BRW").PickRow(Sel::Lista, 1).Press(Sel::Seleccionar);
    Script& s = user.When("Usuarios_Frm");
    OpenTab(s, TabAccesos)
        .Type(VALNIVEL1, "9")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(VALNIVEL1).trimmed(), "02"); })
        .Focus(VALNIVEL2)
        .Key(Qt::Key_F2)
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(VALNIVEL2).trimmed(), "Bebidas"); })
        .Press(BuscaNivel3)
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().TextOf(VALNIVEL3).trimmed().isEmpty()); });
    OpenTab(s, TabCargaClientes)
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(ZonaNombre).trimmed(), "UNICA"); })
        .Press(BuscaZona)
        .Do([](WindowManager& w) {
            // The code and the name beside it must change together; a name left at UNICA would
            // describe the old zone.
            EXPECT_EQ(w.Window().TextOf(CLIRAPCODZONA).trimmed(), "07");
            EXPECT_EQ(w.Window().TextOf(ZonaNombre).trimmed(), "Oriente");
        })
        .Press(Aceptar);
    EXPECT_EQ(RunForm(ChangeRecord, "PEDRO01"), RequestCompleted);
    const SECUSUML saved = Stored("PEDRO01");
    EXPECT_EQ(saved.VALNIVEL1, "02");
    EXPECT_EQ(saved.VALNIVEL2, "Bebidas");
    EXPECT_EQ(saved.CLIRAPCODZONA, "07");
}

// Closing the selector is no choice, so the unknown ZZ has to be corrected before going on.
// Cancelling the form is still possible from there, and the stored department stays 01.
TEST_F(UsuariosFrmTest, CancellingTheSelectorOfAnUnknownCodeKeepsTheFocusOnIt) {
    AddFullUser("PEDRO01");
    user.When("SELECDEPARTAMENTOS").Press(SelectorCodigosFeq::Cerrar);
    Script& s = user.When("Usuarios_Frm");
    OpenTab(s, TabAccesos)
        .Type(VALNIVEL1, "ZZ")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) { EXPECT_TRUE(Focused(w, VALNIVEL1)); })
        .Press(Cancelar);
    EXPECT_EQ(RunForm(ChangeRecord, "PEDRO01"), RequestCancelled);
    EXPECT_EQ(Stored("PEDRO01").VALNIVEL1, "01");
}

// The rights in force live in the DCT flags, apart from the record being edited. Three saves are
// tried: one that is refused, one of the logged-in user's own record and one of another user's.
// Only the second may touch the flags.
TEST_F(UsuariosFrmTest, TheLoggedInUsersRightsAreReloadedOnlyAfterTheWriteSucceeded) {
    AddFullUser("JPEREZ");
    // Makes this user the logged-in one. The 7 put into the flag below is a value that a tick does
    // not give, so it shows whether the flags were loaded again.
    GLO::CODUSER = "JPEREZ";
    // Refused: an insert under the logged-in user's own code.
    DCT::ACTCREDITO = 7;
    Script& refused = user.When("Usuarios_Frm");
    refused.Type(CODUSER, "JPEREZ")
        .Type(DESCRIP, "Otro")
        .Type(CLAVE, "abcd")
        .Type(ACCPRE, "Color")
        .Type(ACCRES, "Azul");
    OpenTab(refused, TabAccesos).Press(ACCFAC).Press(ACCCOM);
    OpenTab(refused, TabMovVentas).Press(FACFACTURACION);
    OpenTab(refused, TabFacturas)
        .Type(VALCLIENTE, "C001")
        .Type(VALVENDEDOR, "V01")
        .Type(VALDEPOSITO, "A01")
        .Press(ACTCREDITO);
    OpenTab(refused, TabMovCompras).Type(VALDEPOSITOCOM, "A01");
    // The code already belongs to a stored user, so the insert is refused and the form stays open
    // until Cancelar.
    refused.Press(Aceptar).Press(Cancelar);
    EXPECT_EQ(RunForm(InsertRecord), RequestCancelled);
    ASSERT_FALSE(messages.Messages().empty());
    // Only the beginning is compared, as the rest of the text is the error of the write.
    EXPECT_TRUE(messages.Messages().back().text.startsWith("Error agregando registro. Error: "))
        << messages.Messages().back().text.toStdString();
    EXPECT_EQ(DCT::ACTCREDITO, 7) << "a refused write leaves the flags";

    // Written: the own record's rights take effect at once.
    messages.Clear();
    DCT::ACTCREDITO = 7;
    DCT::VALCOBRADOR = "X";
    Script& written = user.When("Usuarios_Frm");
    // The press reverses whatever was stored, so the check below compares the flag with the row
    // read back rather than with a fixed number.
    OpenTab(written, TabFacturas).Press(ACTCREDITO);
    written.Press(Aceptar);
    EXPECT_EQ(RunForm(ChangeRecord, "JPEREZ"), RequestCompleted);
    EXPECT_EQ(DCT::ACTCREDITO, Stored("JPEREZ").ACTCREDITO);
    EXPECT_EQ(DCT::VALCOBRADOR, "V01");

    // Another user's record leaves the flags alone.
    AddFullUser("OTRO01");
    DCT::ACTCREDITO = 7;
    user.When("Usuarios_Frm").Press(Aceptar);
    EXPECT_EQ(RunForm(ChangeRecord, "OTRO01"), RequestCompleted);
    EXPECT_EQ(DCT::ACTCREDITO, 7);
}

// The form shows only part of the record, and saving must not reset the part it does not show. The
// hidden rights and the ageing are therefore stored first with values that can be recognised
// afterwards.
TEST_F(UsuariosFrmTest, AChangeKeepsTheHiddenRightsAndTheAgeingAndShowsTheStoredChoices) {
    AddFullUser("PEDRO01");
    SEC = Stored("PEDRO01");
    SEC.MUESTRATIPS = 1;
    // Set to 0 between two rights at 1, so that a save writing the same value into all three would
    // be noticed.
    SEC.BUSQUEDAS = 0;
    SEC.AJU_VENTAS = 1;
    SEC.PRORROGAS = 2;
    SEC.FECHACLAVE = 80000;
    SEC.VENCE = 0;
    // Has to be stored before the form is run, because RunForm empties SEC and reads the row
    // again.
    ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    user.When("Usuarios_Frm")
        .Do([](WindowManager& w) {
            EXPECT_FALSE(w.Window().Find(CODUSER)->Enabled());
            EXPECT_TRUE(qobject_cast<QRadioButton*>(w.Window().Find(TipoRegimenEspecial)->Widget())->isChecked());
        })
        .Type(CLAVE, "Nueva456")
        .Press(VENCE)
        .Type(DIASVENCE, "45")
        .Press(Aceptar);
    EXPECT_EQ(RunForm(ChangeRecord, "PEDRO01"), RequestCompleted);
    const SECUSUML saved = Stored("PEDRO01");
    EXPECT_EQ(saved.CLAVE, "Nueva456");
    EXPECT_EQ(saved.VENCE, 1);
    EXPECT_EQ(saved.MUESTRATIPS, 1);
    EXPECT_EQ(saved.BUSQUEDAS, 0);
    EXPECT_EQ(saved.AJU_VENTAS, 1);
    // A new password and a validity of 45 days were entered, yet the count and the date of the
    // ageing keep the 2 and the 80000 stored before.
    EXPECT_EQ(saved.PRORROGAS, 2);
    EXPECT_EQ(saved.FECHACLAVE, 80000);
    EXPECT_EQ(saved.CLIRAPTIPOCLIENT, "Regimen Especias");
}

// A refused zoom is shown by colour and focus alone, without a message, and the colour has to
// return once a valid value is accepted: 401 turns the text red, 120 restores it.
TEST_F(UsuariosFrmTest, AZoomTheDictionaryRefusesTurnsRedAndKeepsTheFocus) {
    AddFullUser("PEDRO01");
    const auto textColour = [](WindowManager& w) {
        return w.Window().Find(ZOMMRPTDEFAULT)->Widget()->palette().color(QPalette::Text);
    };
    Script& s = user.When("Usuarios_Frm");
    OpenTab(s, TabAccesos)
        .Do([this, textColour](WindowManager& w) {
            normal_ = textColour(w);
            // A value the spin box cannot show: only the record can hold it.
            SEC.ZOMMRPTDEFAULT = 401;
            // Sends the event a control sends when it is accepted, since 401 cannot be typed into
            // the spin box. The effect is checked in the following step, after the posted event
            // has been handled.
            w.Post(Event::Accepted, ZOMMRPTDEFAULT);
        })
        .Do([this, textColour](WindowManager& w) {
            EXPECT_EQ(textColour(w), QColor(Qt::red));
            EXPECT_TRUE(Focused(w, ZOMMRPTDEFAULT));
            EXPECT_TRUE(messages.Messages().empty());
        })
        .Type(ZOMMRPTDEFAULT, "120")
        .Key(Qt::Key_Tab)
        .Do([this, textColour](WindowManager& w) { EXPECT_EQ(textColour(w), normal_); })
        .Press(Aceptar);
    EXPECT_EQ(RunForm(ChangeRecord, "PEDRO01"), RequestCompleted);
    EXPECT_EQ(Stored("PEDRO01").ZOMMRPTDEFAULT, 120);
}

// The cash box carries the same code as the deleted user and must survive, just as the other user
// must.
TEST_F(UsuariosFrmTest, DeletingAUserDeletesOnlyItsRow) {
    AddFullUser("PEDRO01");
    AddFullUser("ANA01");
    CAJAH box;
    box.CODIGO = "PEDRO01";
    ASSERT_EQ(Access<CAJAH>(box).Insert(), Level::Benign);
    // The answer is prepared beforehand because the confirmation appears while the form is
    // running.
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    user.When("Usuarios_Frm").Press(Aceptar);
    EXPECT_EQ(RunForm(DeleteRecord, "PEDRO01"), RequestCompleted);
    EXPECT_FALSE(Exists("PEDRO01"));
    EXPECT_TRUE(Exists("ANA01"));
    CAJAH kept;
    kept.CODIGO = "PEDRO01";
    EXPECT_EQ(Access<CAJAH>(kept).TryFetch(CAJAH::KEYCAJ01), Level::Benign);
}

// A user created later with the same code must not find the old one's private data. The agenda row
// is deleted, while the accounting row stays with its password blank and its level at 0.
TEST_F(UsuariosFrmTest, ADeletedUserLeavesNothingToInheritAndNobodyDeletesHimself) {
    AddFullUser("PEDRO01");
    AddFullUser("ANA01");
    VARAGENDA agenda;
    agenda.CODUSER = "PEDRO01";
    agenda.TEXTOAGENDA = "Recordatorio privado";
    ASSERT_EQ(Access<VARAGENDA>(agenda).Insert(), Level::Benign);
    CWCONUSU contable;
    contable.CODUSER = "PEDRO01";
    contable.CLAVE = "CLAVE123";
    contable.NIVEL = 9;
    ASSERT_EQ(Access<CWCONUSU>(contable).Insert(), Level::Benign);
    // The logged-in user is not the one deleted first; the second run then tries to delete this
    // same user and is refused.
    GLO::CODUSER = "ANA01";
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    user.When("Usuarios_Frm").Press(Aceptar);
    EXPECT_EQ(RunForm(DeleteRecord, "PEDRO01"), RequestCompleted);
    EXPECT_EQ(Access<VARAGENDA>().Records({{"CODUSER", Op::Equal, "PEDRO01"}}), 0);
    // The variable still holds CLAVE123 and 9 from the insert, so the blank and the 0 checked
    // below can only come from the row read here.
    ASSERT_EQ(Access<CWCONUSU>(contable).TryFetch(CWCONUSU::KEYPWD01), Level::Benign);
    EXPECT_TRUE(contable.CLAVE.Blank());
    EXPECT_EQ(contable.NIVEL, 0);

    // The refusal leaves the form open, which is why Cancelar has to follow before the run can
    // end.
    user.When("Usuarios_Frm").Press(Aceptar).Press(Cancelar);
    EXPECT_EQ(RunForm(DeleteRecord, "ANA01"), RequestCancelled);
    EXPECT_TRUE(Exists("ANA01"));
    bool dicho = false;
    // Searches the whole list, because other messages shown during both runs may stand in it too.
    for (const ShownMessage& m : messages.Messages())
        dicho = dicho || m.text == "No puede borrar el usuario con el que ha iniciado la sesión.";
    EXPECT_TRUE(dicho);
}

// Pressing the search button must open nothing when viewing, and Aceptar just ends the form: the
// response is the one for a cancelled form, as there was nothing to save.
TEST_F(UsuariosFrmTest, ViewingWritesNothingAndRunsNoSelector) {
    AddFullUser("PEDRO01");
    Script& s = user.When("Usuarios_Frm");
    OpenTab(s, TabAccesos).Press(BuscaNivel1).Press(Aceptar);
    EXPECT_EQ(RunForm(ViewRecord, "PEDRO01"), RequestCancelled);
    EXPECT_FALSE(user.OpenedWindows().contains("SELECDEPARTAMENTOS"));
}

// "&Accesos" (a tab) and "&Aceptar" share their letter: it goes from one
// to the other and presses neither; Space on the button then accepts.
TEST_F(UsuariosFrmTest, AltAGoesBetweenTheAccesosTabAndAceptarAndSpaceThenAccepts) {
    AddFullUser("PEDRO01", "Pedro Pérez");
    // Waits for the window to be active, since Qt delivers the shortcuts of a window only then.
    user.When("Usuarios_Frm")
        .WaitActive()
        .Key(Qt::ALT | Qt::Key_A)
        .Key(Qt::ALT | Qt::Key_A)
        .Do([](WindowManager& w) {
            // Had the shortcut pressed the button, the form would already be ending with the
            // change saved, and the response alone would not show the difference.
            EXPECT_FALSE(w.Ending()) << "the letter pressed Aceptar";
            EXPECT_TRUE(w.Window().HasFocus(Aceptar)) << "one of the two presses reached the button";
        })
        .Key(Qt::Key_Space);
    // The completed response proves that Space pressed the button that had the focus.
    EXPECT_EQ(RunForm(ChangeRecord, "PEDRO01"), RequestCompleted);
}

}  // namespace
