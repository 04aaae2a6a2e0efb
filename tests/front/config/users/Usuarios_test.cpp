/*
 * Drives the user list and its copy dialog with scripted input, then checks the screens, the
 * messages shown and the rows left in SECUSUML and CAJAH. Tests that open a window queue a script
 * under its name with user.When first, because admin::Usuarios returns only when its window has
 * ended. A dialog opened from the list has its own script, which runs between the list's Copiar
 * and Salir. The global buffer SEC is shared with the code under test, so the helpers that look up
 * results use local rows. One test calls NuevoUsuarioCopia directly, without windows or tables.
 */
#include "front/config/users/Usuarios.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CAJAH.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/config/users/CopiaUsuario.h"
#include "front/config/users/Pideususario_copia.h"
#include "front/config/users/Usuarios_Frm.h"
#include "front/startup/Login.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>

namespace {

namespace Lista = admin::UsuariosFeq;
namespace Copia = admin::Pideususario_copiaFeq;

// The fields a copy does not take from the user copied.
const QStringList kNoCopiados = {"CODUSER", "DESCRIP",     "CLAVE",    "ACCNOMORU",
                                 "ACCPRE",  "ACCRES",      "USUARIO_SMS", "CLAVE_SMS"};

// Fetches by key into a local row, so asking does not disturb SEC. Any result other than Benign
// counts as missing, a read error included.
bool Exists(const QString& code) {
    SECUSUML row;
    row.CODUSER = code;
    return Access<SECUSUML>(row).TryFetch(SECUSUML::KEYSEC01) == Level::Benign;
}

// Uses EXPECT_EQ because gtest's ASSERT macros cannot be used in a function that returns a value.
// When the user is missing the test is marked failed but goes on with the row returned.
SECUSUML Stored(const QString& code) {
    SECUSUML row;
    row.CODUSER = code;
    EXPECT_EQ(Access<SECUSUML>(row).TryFetch(SECUSUML::KEYSEC01), Level::Benign) << code.toStdString();
    return row;
}

// A cash register belongs to a user through its code: CODIGO holds the same text as CODUSER.
bool HasCashRegister(const QString& code) {
    CAJAH row;
    row.CODIGO = code;
    return Access<CAJAH>(row).TryFetch(CAJAH::KEYCAJ01) == Level::Benign;
}

// The helpers below go through this cast, which yields null if the Lista control is not an item
// view.
QAbstractItemView* ListOf(WindowManager& w) {
    return qobject_cast<QAbstractItemView*>(w.Window().Find(Lista::Lista)->Widget());
}

// Column 0 holds the code and column 1 the name. The text is trimmed so that padding does not
// affect the comparisons.
QString Cell(WindowManager& w, int row, int column) {
    QAbstractItemView* view = ListOf(w);
    return view->model()->data(view->model()->index(row, column)).toString().trimmed();
}

// Gives an empty string when no row is current, which then fails a comparison with a real code.
QString HighlightedCode(WindowManager& w) {
    const QModelIndex current = ListOf(w)->currentIndex();
    return current.isValid() ? Cell(w, current.row(), 0) : QString();
}

class UsuariosListTest : public WorkstationTest {
protected:
    // A user with rights, options, secrets and the portal's bytes set.
    void AddRichUser(const QString& code, const QString& name, Byte cashier) {
        AddUser(code, QStringLiteral("Secreta7"), name);
        // The whole row is loaded into SEC before the fields are changed, since the Update below
        // takes no row and works on SEC. Without this load it would write over what AddUser
        // stored.
        SEC = Stored(code);
        SEC.ACTUALIZACAJA = cashier;
        SEC.ACCNOMORU = 1;
        SEC.ACCPRE = "Nombre de mi mascota";
        SEC.ACCRES = "Firulais";
        SEC.USUARIO_SMS = "maria.sms";
        SEC.CLAVE_SMS = "SmsClave9";
        SEC.CLAVEANT = "Vieja12";
        SEC.VALNIVEL1 = "01";
        SEC.CLIRAPMTOCREDI = Decimal::Parse("98765432109.50").value();   // beyond 32 bits
        SEC.ZOMMRPTDEFAULT = 120;
        SEC.FECHACLAVE = 80123;
        SEC.PERFIL = "Cajero";
        EXPECT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    }
};

// The users are added in the order Pedro, Ana, María but expected as Ana, María, Pedro, so the
// order comes from the list and not from insertion. Rows 0 and 1 have different backgrounds.
// Typing "ped" and Enter must move the highlight to Pedro Pérez, whatever the case of the letters.
TEST_F(UsuariosListTest, ListsTheUsersByNameShadedWithALocatorOnTheName) {
    AddRichUser("PEDRO01", "Pedro Pérez", 0);
    AddRichUser("ANA01", "Ana Rojas", 0);
    AddRichUser("MARIA01", "María Fernández", 0);
    user.When("Usuarios")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().Title(), "Usuarios");
            EXPECT_EQ(Cell(w, 0, 0), "ANA01");
            EXPECT_EQ(Cell(w, 1, 1), "María Fernández");
            EXPECT_EQ(Cell(w, 2, 0), "PEDRO01");
            const QAbstractItemModel* model = ListOf(w)->model();
            EXPECT_EQ(model->data(model->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xD9, 0xF4, 0xFF));
            EXPECT_EQ(model->data(model->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(0xBF, 0xDF, 0xFF));
            EXPECT_EQ(w.Window().Find(Lista::Copiar)->Widget()->toolTip(),
                      "Permite copiar ususario existente en uno nuevo.");
        })
        .Screenshot("Usuarios")
        .Type(Lista::Buscar, "ped")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) { EXPECT_EQ(HighlightedCode(w), "PEDRO01"); })
        .Press(Lista::Salir);
    admin::Usuarios();
}

TEST_F(UsuariosListTest, ModifyOpensTheUserFormOnTheHighlightedUser) {
    AddRichUser("ANA01", "Ana Rojas", 0);
    AddRichUser("PEDRO01", "Pedro Pérez", 0);
    // Row 1 is PEDRO01, as Ana Rojas sorts first. Picking a row other than the first shows that
    // the form follows the highlight.
    user.When("Usuarios").PickRow(Lista::Lista, 1).Press(Lista::Modificar).Press(Lista::Salir);
    user.When("Usuarios_Frm")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().TextOf(admin::Usuarios_FrmFeq::CODUSER).trimmed(), "PEDRO01");
            EXPECT_EQ(w.Request(), ChangeRecord);
        })
        .Press(admin::Usuarios_FrmFeq::Cancelar);
    admin::Usuarios();
}

TEST_F(UsuariosListTest, ACopyTakesEveryRightButNoneOfTheSecrets) {
    struct Case {
        QString name;
        QString expected;
    };
    // The prefix "Copia de " takes 9 characters, so a 60-character name keeps its first 51 and the
    // result is 60 long. Using ñ shows that the cut counts characters, not encoded bytes.
    const QString sixty = QString(60, QChar(u'ñ'));
    const std::vector<Case> cases = {
        {"Ana Rojas", "Copia de Ana Rojas"},
        {sixty, "Copia de " + sixty.left(51)},
        {"", "Copia de "},
    };
    for (const Case& c : cases) {
        SECUSUML original;
        original.CODUSER = "ANA01";
        original.DESCRIP = c.name;
        original.CLAVE = "Secreta7";
        original.ACCNOMORU = 1;
        // Set like ACCNOMORU above, but this one must reach the copy: it is not in kNoCopiados, so
        // the loop over the fields compares it.
        original.ACCQORORU = 1;
        original.ACCPRE = "Color";
        original.ACCRES = "Azul";
        original.USUARIO_SMS = "ana";
        original.CLAVE_SMS = "sms";
        original.CLAVEANT = "Vieja12";
        original.ACCEUSU = 1;
        original.CLIRAPMTOCREDI = Decimal::Parse("98765432109.50").value();
        const SECUSUML copy = admin::NuevoUsuarioCopia(original, "NUEVO01");
        EXPECT_EQ(copy.CODUSER, "NUEVO01");
        EXPECT_EQ(copy.DESCRIP.Str(), c.expected);
        EXPECT_TRUE(copy.CLAVE.Blank());
        EXPECT_EQ(copy.ACCNOMORU, 0);
        EXPECT_TRUE(copy.ACCPRE.Blank());
        EXPECT_TRUE(copy.ACCRES.Blank());
        EXPECT_TRUE(copy.USUARIO_SMS.Blank());
        EXPECT_TRUE(copy.CLAVE_SMS.Blank());
        // Walks the table definition instead of a fixed list, so a field added to SECUSUML is
        // expected to be copied unless it is named in kNoCopiados. CLAVEANT is compared here too.
        for (const FieldDef& f : SECUSUML::Def().Fields()) {
            if (kNoCopiados.contains(f.name)) continue;
            EXPECT_EQ(f.get(&copy), f.get(&original)) << f.name.toStdString();
        }
    }
}

TEST_F(UsuariosListTest, CopyingFromTheListAddsTheUserAndACashRegisterOnlyWhenMissing) {
    struct Case {
        const char* name;
        Byte cashier;
        bool registerBefore;
        bool registerAfter;
    };
    const std::vector<Case> cases = {
        {"not a cashier", 0, false, false},
        {"a cashier without a register", 1, false, true},
        {"a cashier whose register exists", 1, true, true},
    };
    // Keeps codes distinct between passes, since rows from earlier ones stay in the tables. The
    // increment happens while nuevo is built, so the first pass uses ORIG0 and NUEVO0 with the
    // name "Zulay Original 1"; the expected name below reads the same n.
    int n = 0;
    for (const Case& c : cases) {
        const QString original = QStringLiteral("ORIG%1").arg(n);
        const QString nuevo = QStringLiteral("NUEVO%1").arg(n++);
        AddRichUser(original, QStringLiteral("Zulay Original %1").arg(n), c.cashier);
        if (c.registerBefore) {
            CAJAH box;
            box.CODIGO = nuevo;
            ASSERT_EQ(Access<CAJAH>(box).Insert(), Level::Benign);
        }
        messages.Clear();
        user.When("Usuarios")
            .Do([original](WindowManager& w) {
                // The row is searched by code because earlier originals and copies are also
                // listed, so its position changes from pass to pass.
                for (int row = 0; row < ListOf(w)->model()->rowCount(); ++row)
                    if (Cell(w, row, 0) == original) ListOf(w)->setCurrentIndex(ListOf(w)->model()->index(row, 0));
            })
            .Press(Lista::Copiar)
            .Press(Lista::Salir);
        user.When("Pideususario_copia")
            .Do([](WindowManager& w) { EXPECT_EQ(w.Window().Title(), "Indique nuevo usuario"); })
            .Type(Copia::NuevoUsuario, nuevo)
            .Press(Copia::Aceptar);
        admin::Usuarios();
        // A successful copy is silent; a message here means that it was refused or failed.
        EXPECT_TRUE(messages.Messages().empty()) << c.name;
        const SECUSUML copy = Stored(nuevo);
        EXPECT_EQ(copy.DESCRIP.Str(), QStringLiteral("Copia de Zulay Original %1").arg(n)) << c.name;
        EXPECT_EQ(copy.CLIRAPMTOCREDI.Value().ToString(2), "98765432109.50") << c.name;
        EXPECT_EQ(copy.CLAVEANT, "Vieja12") << c.name;
        EXPECT_TRUE(copy.ACCPRE.Blank()) << c.name;
        EXPECT_EQ(HasCashRegister(nuevo), c.registerAfter) << c.name;
        CAJAH all;
        // At most the registers of NUEVO1 and NUEVO2 may exist after the last pass. A third would
        // mean a duplicate, or one made for somebody else.
        EXPECT_LE(Access<CAJAH>(all).Records(), 2) << c.name;
    }
}

TEST_F(UsuariosListTest, AbandoningTheDialogOrAnExistingCodeAddsNothing) {
    // Ana is a cashier, so a successful copy of her would create a register. That gives the
    // register check at the end its meaning.
    AddRichUser("ANA01", "Ana Rojas", 1);
    AddRichUser("PEDRO01", "Pedro Pérez", 1);
    struct Case {
        const char* name;
        std::function<void(Script&)> dialog;
        QString message;
        QString caption;
    };
    // The first two cases type a usable code but leave without Aceptar, so the typed text alone
    // must not count. The last types "pedro01" in lower case and must still collide with PEDRO01.
    const std::vector<Case> cases = {
        {"Salir after typing", [](Script& s) { s.Type(Copia::NuevoUsuario, "NUEVO01").Press(Copia::Salir); },
         "No se indicó el nuevo usuario.", "Mensaje de Advertencia"},
        {"the close box after typing", [](Script& s) { s.Type(Copia::NuevoUsuario, "NUEVO01").Close(); },
         "No se indicó el nuevo usuario.", "Mensaje de Advertencia"},
        {"Aceptar with nothing typed", [](Script& s) { s.Press(Copia::Aceptar); }, "No se indicó el nuevo usuario.",
         "Mensaje de Advertencia"},
        {"an existing code, told with its error",
         [](Script& s) { s.Type(Copia::NuevoUsuario, "pedro01").Press(Copia::Aceptar); },
         "Error agregando usuario. Error: ", "Mensaje de Error"},
    };
    for (const Case& c : cases) {
        messages.Clear();
        user.When("Usuarios").PickRow(Lista::Lista, 0).Press(Lista::Copiar).Press(Lista::Salir);
        // The case receives the queued script by reference and appends its own steps, which run
        // once Copiar opens the dialog.
        c.dialog(user.When("Pideususario_copia"));
        admin::Usuarios();
        ASSERT_EQ(messages.Messages().size(), 1u) << c.name;
        // Only the start is compared, because the error's own text follows "Error: " in the last
        // case.
        EXPECT_TRUE(messages.Messages()[0].text.startsWith(c.message)) << c.name;
        EXPECT_EQ(messages.Messages()[0].caption, c.caption) << c.name;
        EXPECT_FALSE(Exists("NUEVO01")) << c.name;
        // The unchanged name shows that the refused copy did not overwrite the existing user.
        EXPECT_EQ(Stored("PEDRO01").DESCRIP, "Pedro Pérez") << c.name;
        EXPECT_FALSE(HasCashRegister("PEDRO01")) << c.name << ": no register for a copy that was not added";
    }
}

TEST_F(UsuariosListTest, TheCopysCodeMeetsTheFormsRulesAndTheCopyCannotLogInWithoutAPassword) {
    AddRichUser("ANA01", "Ana Rojas", 0);
    const QString kCorto = QStringLiteral("El usuario debe contener mínimo (4) caracteres.");
    // One press of Copiar is enough for all three attempts, as a refused code leaves the dialog
    // open. Type replaces the entry's text, so the last attempt is "abcd" and not the pieces
    // joined.
    user.When("Usuarios").PickRow(Lista::Lista, 0).Press(Lista::Copiar).Press(Lista::Salir);
    user.When("Pideususario_copia")
        .Type(Copia::NuevoUsuario, "ab")
        .Press(Copia::Aceptar)
        .Type(Copia::NuevoUsuario, "abc")   // the last length refused
        .Press(Copia::Aceptar)
        .Do([this, kCorto](WindowManager& w) {
            // Checked between the attempts: two refusals, one message each, with the dialog still
            // open and the cursor back in the entry.
            EXPECT_FALSE(w.Ending());
            EXPECT_EQ(QApplication::focusWidget(), w.Window().Find(Copia::NuevoUsuario)->Widget());
            ASSERT_EQ(messages.Messages().size(), 2u);
            for (const ShownMessage& m : messages.Messages()) {
                EXPECT_EQ(m.text, kCorto);
                EXPECT_EQ(m.caption, "Mensaje de Advertencia");
                EXPECT_EQ(m.icon, Icon::Exclamation);
            }
        })
        .Type(Copia::NuevoUsuario, "abcd")   // the first length taken
        .Press(Copia::Aceptar);
    admin::Usuarios();
    EXPECT_FALSE(Exists("ab"));
    EXPECT_FALSE(Exists("abc"));
    // Typed as "abcd" and found as "ABCD"; the next line finds the same row in lower case.
    ASSERT_TRUE(Exists("ABCD"));
    EXPECT_TRUE(Stored("abcd").CLAVE.Blank());

    // The copy has no password: it cannot log in until it is given one.
    AddCompany();
    CFI = CONFIGFISCAL();
    CFI.CODIGO = "1";
    ASSERT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);
    // Drops the two refusals from the dialog, so the messages checked below come from the login.
    messages.Clear();
    namespace L = admin::LoginFeq;
    // Aceptar is refused and leaves the login open, so Cancelar is needed to end it; Login then
    // returns 0.
    user.When("Login").Type(L::Usuario, "abcd").Type(L::Clave, "cualquiera").Press(L::Aceptar).Press(L::Cancelar);
    EXPECT_EQ(admin::Login(), 0);
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages().back().text,
              "El usuario no tiene clave asignada.|Consulte al administrador del sistema.");
}

TEST_F(UsuariosListTest, CopyingFromAnEmptyListToldAndNothingAsked) {
    // Copiar must read the highlighted row, not whatever SEC holds. With no row it reports the
    // failed read and stops before asking for a new code.
    SEC = SECUSUML{};
    SEC.CODUSER = "FANTASMA";   // left in the buffer by someone else: not a row of the list
    user.When("Usuarios").Press(Lista::Copiar).Press(Lista::Salir);
    admin::Usuarios();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Error leyendo usuario. Error: El registro no se encuentra");
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de error");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
    EXPECT_FALSE(user.OpenedWindows().contains("Pideususario_copia"));
}

TEST_F(UsuariosListTest, AListOpenedToViewOffersNoChange) {
    AddRichUser("ANA01", "Ana Rojas", 0);
    // Set just before the call because the list takes its mode from this global; in view mode the
    // four buttons that change users are hidden.
    GLOBALREQUEST = ViewRecord;
    user.When("Usuarios").Do([](WindowManager& w) {
        for (int feq : {Lista::Agregar, Lista::Modificar, Lista::Borrar, Lista::Copiar})
            EXPECT_TRUE(w.Window().Hidden(feq)) << feq;
    }).Press(Lista::Salir);
    admin::Usuarios();
}

}  // namespace
