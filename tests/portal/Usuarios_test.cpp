/*
 * Scripts a person's work on the portal's users list and checks what the window shows and what
 * stays in the database. Each test stores its users, queues a script per window with user.When,
 * and then makes the call that opens the first window; the scripts run inside that call, so it
 * comes last and the checks on the outcome follow it. GLOBALREQUEST carries the request into the
 * list and GLOBALRESPONSE the answer out. Later tests reach the list through the login and the
 * main window, and one runs while a second SQLite connection holds the database.
 */
#include "portal/Usuarios.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/BrowseView.h"
#include "common/ui/WindowManager.h"
#include "portal/AccesosPortal.h"
#include "portal/Login.h"
#include "portal/Main_Administrativo.h"
#include "portal/Usuarios_Frm.h"

#include <QAbstractItemView>
#include <QColor>
#include <QFile>
#include <QTabWidget>
#include <sqlite3.h>

using namespace portal;
using namespace portal::UsuariosFeq;

namespace {

namespace Frm = portal::Usuarios_FrmFeq;

// The helpers are static so that the script lambdas, which capture no test object, can call them.
class UsuariosTest : public WorkstationTest {
protected:
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
    // user missing.
    static void Usuario(const QString& codigo, const QString& nombre) {
        SECUSUML usuario;
        usuario.CODUSER = codigo;
        usuario.DESCRIP = nombre;
        usuario.CLAVE = "clave1";
        ASSERT_EQ(Access(usuario).Insert(), Level::Benign);
    }
    // The cast is unchecked and so is the result of Find: call this, and the helpers built on it,
    // only from a script of the list window, where Lista exists and is an item view.
    static QAbstractItemView* Vista(WindowManager& w) {
        return static_cast<QAbstractItemView*>(w.Window().Find(Lista)->Widget());
    }
    // Column 0 holds the code and column 1 the name. Trimming keeps padding out of the
    // comparisons.
    static QString Celda(WindowManager& w, int fila, int columna) {
        return Vista(w)->model()->index(fila, columna).data().toString().trimmed();
    }
    // Reads the name whichever column is current. With no current row the index is invalid and the
    // result is an empty string.
    static QString Resaltado(WindowManager& w) {
        return Vista(w)->currentIndex().siblingAtColumn(1).data().toString().trimmed();
    }
    // The control needs its namespace here because this method's own name hides it inside the
    // class.
    static QString Total(WindowManager& w) { return w.Window().TextOf(UsuariosFeq::Total).trimmed(); }

    // Clears the request so that none set earlier reaches the list. Returns only once a script has
    // closed the window, so queue the scripts first.
    static int AbreLista() {
        GLOBALREQUEST = 0;
        Usuarios();
        return GLOBALRESPONSE;
    }
};

TEST_F(UsuariosTest, AnEmptyTableShowsAnEmptyListAndTotalZero) {
    user.When("Usuarios")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().Title(), "Usuarios ");
            auto* hoja = static_cast<QTabWidget*>(w.Window().Find(Hoja)->Widget());
            EXPECT_EQ(hoja->tabText(0), "&1) Por Nombre");
            EXPECT_EQ(Vista(w)->model()->rowCount(), 0);
            EXPECT_EQ(Total(w), "0");
            EXPECT_EQ(w.Window().TextOf(TotalPrompt), "Total:");
        })
        .Press(Cerrar);
    EXPECT_EQ(AbreLista(), RequestCompleted) << "Cerrar answers completed";
}

TEST_F(UsuariosTest, UsersAreInNameOrderWithTheirCodesAndAlternateShading) {
    Usuario("ZETA", "Carla Rojas");
    // By character code "a" (97) follows "C" (67), which would put this name last; the list must
    // show it first, ahead of Beto and Carla, whatever the order of insertion.
    Usuario("ALFA", "ana Díaz");
    Usuario("BETA", "Beto Ruiz");
    user.When("Usuarios")
        .Do([](WindowManager& w) {
            QAbstractItemModel* modelo = Vista(w)->model();
            EXPECT_EQ(modelo->headerData(0, Qt::Horizontal).toString(), "Usuario");
            EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), "Nombre");
            ASSERT_EQ(modelo->rowCount(), 3);
            EXPECT_EQ(Celda(w, 0, 1), "ana Díaz") << "names compare without letter case";
            EXPECT_EQ(Celda(w, 0, 0), "ALFA");
            EXPECT_EQ(Celda(w, 1, 1), "Beto Ruiz");
            EXPECT_EQ(Celda(w, 2, 1), "Carla Rojas");
            // 0xFFF4D9 and 0xFFDFBF are blue-green-red: light blues.
            EXPECT_EQ(modelo->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xD9, 0xF4, 0xFF));
            // Rows 0 and 2 share one shade and row 1 has the other. Reading 0xFFDFBF as blue FF,
            // green DF, red BF gives QColor(0xBF, 0xDF, 0xFF). The checks mix columns 0 and 1
            // because the shade belongs to the whole row.
            EXPECT_EQ(modelo->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xBF, 0xDF, 0xFF));
            EXPECT_EQ(modelo->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xD9, 0xF4, 0xFF));
            EXPECT_EQ(Total(w), "3");
        })
        .Press(Cerrar);
    AbreLista();
}

// "BETO" must find Beto Ruiz and the single letter "c" Carla Rojas. "zzz" sorts after the three
// names, so the highlight rests on the last row.
TEST_F(UsuariosTest, TheNameLocatorIgnoresCaseAndATextBeyondEveryNameStopsAtTheEnd) {
    Usuario("ALFA", "Ana Díaz");
    Usuario("BETA", "Beto Ruiz");
    Usuario("ZETA", "Carla Rojas");
    user.When("Usuarios")
        .Type(Buscar, "BETO")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) { EXPECT_EQ(Resaltado(w), "Beto Ruiz"); })
        .Type(Buscar, "c")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) { EXPECT_EQ(Resaltado(w), "Carla Rojas"); })
        .Type(Buscar, "zzz")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) { EXPECT_EQ(Resaltado(w), "Carla Rojas"); })
        .Press(Cerrar);
    AbreLista();
}

TEST_F(UsuariosTest, AddingAndDeletingAUserChangeTheTotalAtTheNextReload) {
    Usuario("ALFA", "Ana Díaz");
    Usuario("BETA", "Beto Ruiz");
    // The total goes 2, 3, 2. Daniel sorts after Beto, so row 0 is still Ana when it is picked for
    // deletion, and Beto moves up to row 0 once she is gone.
    user.When("Usuarios")
        .Do([](WindowManager& w) { EXPECT_EQ(Total(w), "2"); })
        .Press(Agregar)
        .Do([](WindowManager& w) {
            EXPECT_EQ(Total(w), "3");
            EXPECT_EQ(Resaltado(w), "Daniel Soto") << "the new user is highlighted";
        })
        .Screenshot("portal_usuarios")
        .PickRow(Lista, 0)
        .Press(Borrar)
        .Do([](WindowManager& w) {
            EXPECT_EQ(Total(w), "2");
            EXPECT_EQ(Celda(w, 0, 1), "Beto Ruiz");
        })
        .Press(Cerrar);
    // The form opens twice, and its two scripts serve in the order queued: this one for Agregar,
    // the next for Borrar.
    user.When("Usuarios_Frm")
        .Type(Frm::Codigo, "DANIEL01")
        .Type(Frm::Nombre, "Daniel Soto")
        .Type(Frm::Clave, "daniel1")
        .Press(Frm::Aceptar);
    // Queued ahead because the question comes up while the list is still running.
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    user.When("Usuarios_Frm")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(Frm::Codigo), "ALFA"); })
        .Press(Frm::Aceptar);
    EXPECT_EQ(AbreLista(), RequestCompleted);
    SECUSUML buscado;
    buscado.CODUSER = "ALFA";
    // Anything but Benign means that the key no longer finds the deleted user.
    EXPECT_NE(Access(buscado).TryFetch(SECUSUML::KEYSEC01), Level::Benign);
    // Adding a user through the form must also leave a record under the same code in this second
    // table.
    ZNNOMSEC nomina;
    nomina.CODUSER = "DANIEL01";
    EXPECT_EQ(Access(nomina).TryFetch(ZNNOMSEC::KEYSEC01), Level::Benign);
}

TEST_F(UsuariosTest, ModificarOpensTheHighlightedUser) {
    Usuario("ALFA", "Ana Díaz");
    Usuario("BETA", "Beto Ruiz");
    // "Roberto Ruiz" still sorts after "Ana Díaz", so the renamed user stays on row 1, where the
    // open list must show the new name.
    user.When("Usuarios")
        .PickRow(Lista, 1)
        .Press(Modificar)
        .Do([](WindowManager& w) { EXPECT_EQ(Celda(w, 1, 1), "Roberto Ruiz"); })
        .Press(Cerrar);
    user.When("Usuarios_Frm")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(Frm::Codigo), "BETA"); })
        .Type(Frm::Nombre, "Roberto Ruiz")
        .Press(Frm::Aceptar);
    AbreLista();
}

TEST_F(UsuariosTest, EnglishCaptionsWhenTheProgramRunsInEnglish) {
    DCT::LANGUAGE = 1;
    // Scripts are matched by the window's name, not its title: this one still runs although the
    // title is now "Users".
    user.When("Usuarios")
        .Do([](WindowManager& w) {
            ::Window& v = w.Window();
            EXPECT_EQ(v.Title(), "Users");
            EXPECT_EQ(Vista(w)->model()->headerData(0, Qt::Horizontal).toString(), "User");
            EXPECT_EQ(Vista(w)->model()->headerData(1, Qt::Horizontal).toString(), "Name");
            EXPECT_EQ(v.TextOf(BuscarPrompt), "Search by name:");
            EXPECT_EQ(v.TextOf(Agregar), "Add");
            EXPECT_EQ(v.TextOf(Modificar), "Modify");
            EXPECT_EQ(v.TextOf(Borrar), "Delete");
            EXPECT_EQ(v.TextOf(Cerrar), "Cancel");
        })
        .Press(Cerrar);
    AbreLista();
}

// Another program that holds the company database whole, as a tool in
// exclusive mode does, until it lets go: nobody else can read it meanwhile.
class BaseRetenida {
public:
    explicit BaseRetenida(const QString& archivo) {
        // Without a create flag a wrong path fails here instead of making a new empty database.
        // These are EXPECT checks because a constructor cannot use ASSERT.
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(archivo).constData(), &otro_, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        // BEGIN EXCLUSIVE takes the lock at once instead of at the first write. In WAL mode it
        // would still let others read; the exclusive locking mode shuts them out there too.
        EXPECT_EQ(sqlite3_exec(otro_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(otro_);
    }
    ~BaseRetenida() { Suelta(); }
    // A copy would close the same connection a second time.
    BaseRetenida(const BaseRetenida&) = delete;
    BaseRetenida& operator=(const BaseRetenida&) = delete;
    // Closing rolls back the open transaction and frees the file. The null pointer makes a second
    // call harmless, as when the destructor follows a release made by the script.
    void Suelta() {
        sqlite3_close(otro_);
        otro_ = nullptr;
    }

private:
    sqlite3* otro_ = nullptr;
};

// The list opens while another program holds the database, so neither its
// rows nor their count can be read; once the program lets go, a search
// reads the rows again, and the total beside them counts them.
TEST_F(UsuariosTest, AfterAFailedReadTheTotalCountsTheRowsReadAgain) {
    Usuario("ALFA", "Ana Díaz");
    Usuario("BETA", "Beto Ruiz");
    // The inserts' connection is closed first, so that it has no lock that would keep the other
    // program from taking the file.
    Base().CloseThreadConnection();
    BaseRetenida otroPrograma(Base().FilePath());
    // The script holds otroPrograma by reference, which is sound because it runs inside AbreLista,
    // while that object is still alive.
    user.When("Usuarios")
        .Do([&otroPrograma](WindowManager& w) {
            EXPECT_EQ(Vista(w)->model()->rowCount(), 0);
            EXPECT_EQ(Total(w), "0");
            otroPrograma.Suelta();
        })
        .Type(Buscar, "b")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) {
            // The search for "b" must bring back both rows, not just the match, and the total must
            // follow.
            EXPECT_EQ(Vista(w)->model()->rowCount(), 2);
            EXPECT_EQ(Resaltado(w), "Beto Ruiz");
            EXPECT_EQ(Total(w), "2");
        })
        .Press(Cerrar);
    AbreLista();
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages().front().text, "Error leyendo registros. Error: El archivo aun esta LOCKeado");
}

// --- From the portal's users tile.

constexpr int kBotonAdm = Main_AdministrativoFeq::BtnAdministrativo, kBotonUsuarios = Main_AdministrativoFeq::BtnUsuarios;

// Queues the login that comes before the main window, so each test adds just the scripts that
// follow it. The user is stored as "ANA" and typed as "ana".
class UsuariosDesdePortalTest : public UsuariosTest {
protected:
    UsuariosDesdePortalTest() {
        AddCompany();
        AddUser("ANA", "CLAVE1", "Ana Pérez");
        SetStation("Instalacion", "CodigoA", "PRUEBA_A");
        SetStation("Instalacion", "CodigoB", "PRUEBA_B");
        DCT::DRIVER_MYSQL = QString();
        user.When("Login").Type(LoginFeq::Usuario, "ana").Type(LoginFeq::Clave, "CLAVE1").Press(LoginFeq::IniciarSesion);
    }
};

// Ana takes away her own access to the administrative program: its tile
// refuses her as soon as the list closes.
TEST_F(UsuariosDesdePortalTest, TheUsersTileOpensTheListAndOwnChangesTakeEffectAtOnce) {
    // Pressing the users tile returns to this script after the list has closed, so the checks
    // after it see the rights as the form left them.
    user.When("Main_Administrativo")
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().Find(kBotonAdm)->Enabled()); })
        .Press(kBotonUsuarios)
        .Do([](WindowManager& w) {
            EXPECT_EQ(AccesoAdministrativo, 0);
            EXPECT_FALSE(w.Window().Find(kBotonAdm)->Enabled());
            w.End();
        });
    user.When("Usuarios").PickRow(Lista, 0).Press(Modificar).Press(Cerrar);
    // The box starts checked, as the enabled tile shows, so one press takes the right away.
    user.When("Usuarios_Frm").Press(Frm::CajaAdministrativo).Press(Frm::Aceptar);
    Main_Administrativo(LeeInstalacion());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(UsuariosDesdePortalTest, AUserWhoMayNotMaintainUsersIsToldSoAndTheListStaysClosed) {
    SEC.CODUSER = "ANA";
    // Fetching first fills the shared record, so the update changes this one right and keeps Ana's
    // other fields.
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    SEC.ACCEUSU = 0;
    ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    user.When("Main_Administrativo").Press(kBotonUsuarios).Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    EXPECT_FALSE(user.OpenedWindows().contains("Usuarios"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().text, "Ud. no tiene acceso al mantenimiento de usuarios.");
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje al Usuario");
    EXPECT_EQ(messages.Messages().front().icon, Icon::Information);
}

// Enter on a row opens the user as a double click does; Esc closes the list.
TEST_F(UsuariosTest, EnterOnARowOpensTheUserAndEscClosesTheList) {
    Usuario("ALFA", "Ana Díaz");
    Usuario("BETA", "Beto Ruiz");
    // Both values of GLO::ENTER must give the same result. Esc leaves the form without saving, so
    // the second pass meets the same two users, and each pass queues its scripts anew.
    for (const int enter : {0, 1}) {
        SCOPED_TRACE(enter);
        GLO::ENTER = enter;
        // Enter opens the form, whose own script closes it with Esc; the Esc queued here then
        // reaches the list.
        user.When("Usuarios").WaitActive().PickRow(Lista, 1).Key(Qt::Key_Return).Key(Qt::Key_Escape);
        user.When("Usuarios_Frm")
            .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(Frm::Codigo), "BETA"); })
            .Key(Qt::Key_Escape);
        AbreLista();
    }
}

}  // namespace
