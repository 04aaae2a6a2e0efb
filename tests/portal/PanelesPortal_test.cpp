// The side panels of the portal's main window, driven as a user does: the
// agenda with its calendar and entry form, the contact list with its search,
// sort and form, and the SMS panel.
#include "portal/Login.h"
#include "portal/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/ProgramObjects.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/data/tables/VARDIRECTORIO.h"
#include "common/globals.h"
#include "common/testing/ScreenFit.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "portal/CalendarioAgenda.h"
#include "portal/PanelSms.h"
#include "portal/Update_DirectorioTLF.h"
#include "portal/Update_VarAgenda.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableView>
#include <cmath>

using namespace portal;

namespace {

namespace F = portal::Main_AdministrativoFeq;
namespace A = portal::Update_VarAgendaFeq;
namespace C = portal::Update_DirectorioTLFFeq;

namespace L = portal::LoginFeq;

// Fixture for the panel tests. Each test first stores its rows, then queues steps with user.When,
// one script for each window by name, and only then calls Main_Administrativo(LeeInstalacion()),
// which plays them. Checks inside Do therefore run during that call, in step order, and checks
// after it see the state left once the window has closed. A script for the main window has to
// finish with w.End(). When a step opens a form, that form's own script plays through before the
// next step of the main window.
class PanelesPortalTest : public WorkstationTest {
protected:
    // The company and the users are added before the program is made and started. CONTADOR and
    // CONTADOR02 share their first eight characters on purpose: a code cut to eight would confuse
    // the two users.
    PanelesPortalTest() {
        AddCompany();
        AddUser("ANA", "CLAVE1", "Ana Pérez");
        AddUser("CONTADOR", "uno", "Contador");
        AddUser("CONTADOR02", "dos", "Segundo contador");
        DCT::DRIVER_MYSQL = QString();
        programa.Make();
        programa.Start(QStringLiteral(".\\Meridan_Oru.INI"));
    }
    // Undoes the constructor in reverse: the program is ended before it is freed.
    ~PanelesPortalTest() override {
        programa.End();
        programa.Free();
    }

    // Queues one pass through the login window; nothing is typed until the program runs. Every
    // start needs its own call, and so does every change of user: two calls before one run serve
    // the first login and then the second.
    void Entra(const QString& usuario, const QString& clave) {
        user.When("Login").Type(L::Usuario, usuario).Type(L::Clave, clave).Press(L::IniciarSesion);
    }

    // Stores an agenda entry directly, without the form, leaving the fields not set here at their
    // defaults. An ASSERT that fails in a helper returns from the helper alone, so the test is
    // marked failed but its body goes on.
    static void Agenda(const QString& usuario, Long fecha, const QString& texto) {
        VARAGENDA fila;
        fila.CODUSER = usuario;
        fila.FECHAAGENDA = fecha;
        fila.TEXTOAGENDA = texto;
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }

    // Stores a contact with a name and a company; telephones and mail keep their defaults.
    static void Contacto(const QString& usuario, const QString& nombre, const QString& empresa) {
        VARDIRECTORIO fila;
        fila.CODUSER = usuario;
        fila.NOMBREDIR = nombre;
        fila.EMPRESADIR = empresa;
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }

    // The control numbered feq must be a table view: for another kind of widget the cast gives
    // null, and the callers use the result at once.
    static QTableView* Lista(WindowManager& w, int feq) {
        return qobject_cast<QTableView*>(w.Window().Find(feq)->Widget());
    }

    // Reads a column from the model, top to bottom, with surrounding blanks removed. Comparing the
    // result with a whole list thus checks the order and the number of rows too, so a row of
    // another user makes the comparison fail.
    static QStringList Columna(WindowManager& w, int feq, int columna) {
        QStringList textos;
        auto* modelo = Lista(w, feq)->model();
        for (int fila = 0; fila < modelo->rowCount(); ++fila)
            textos << modelo->index(fila, columna).data().toString().trimmed();
        return textos;
    }

    ProgramObjects programa;
};

// Control number of a day's button, where primerBoton is the button, counted from 1, that holds
// day 1. In March 2024 that is button 6, so day 15 gives PrimerDia + 5 + 14 = PrimerDia + 19,
// which is button 20. The callers' 6 holds for that month only; after moving to another month the
// same number stands for another day.
int BotonDelDia(int primerBoton, int dia) { return F::PrimerDia + primerBoton - 1 + dia - 1; }

// The expected values take today to be 15 March 2024. Choosing a day and moving by month both
// change the global fechaagenda, which is why it is checked beside what the window shows.
TEST_F(PanelesPortalTest, TheCalendarShowsTheMonthOfTodayAndMovesAsTheUserAsks) {
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnAgenda)
        .Do([](WindowManager& w) {
            ::Window& v = w.Window();
            EXPECT_FALSE(v.Hidden(F::GrupoAgenda));
            EXPECT_EQ(v.TextOf(F::Mes).trimmed(), "3");
            EXPECT_EQ(v.TextOf(F::Anio).trimmed(), "2024");
            // March 2024 starts on a Friday: buttons 1-5 and 37-42 are blank and off.
            for (int boton : {1, 5, 37, 42}) {
                EXPECT_TRUE(v.TextOf(F::PrimerDia + boton - 1).isEmpty()) << boton;
                EXPECT_FALSE(v.Find(F::PrimerDia + boton - 1)->Enabled()) << boton;
            }
            // Day 1 sits on button 6 and day 31 on button 36, so the offsets from PrimerDia are 5
            // and 35.
            EXPECT_EQ(v.TextOf(F::PrimerDia + 5), "1");
            EXPECT_EQ(v.TextOf(F::PrimerDia + 35), "31");
            EXPECT_TRUE(v.HasFocus(BotonDelDia(6, 15)));
        })
        .Screenshot("portal_agenda")
        .Press(BotonDelDia(6, 20))
        .Do([](WindowManager&) { EXPECT_EQ(fechaagenda, DateOf(2024, 3, 20)); })
        .Press(F::PrevMonth)
        .Press(F::PrevMonth)
        .Press(F::PrevMonth)
        .Do([](WindowManager& w) {
            // Three steps back from March pass February and January and come round to December.
            // The year stays at 2024, because the month buttons turn within the year shown, and
            // the chosen day 20 is kept.
            EXPECT_EQ(w.Window().TextOf(F::Mes).trimmed(), "12");
            EXPECT_EQ(w.Window().TextOf(F::Anio).trimmed(), "2024");
            EXPECT_EQ(fechaagenda, DateOf(2024, 12, 20));
        })
        .Type(F::Mes, "13")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) {
            // A month of 13 has no days to offer, so the whole grid is switched off while the
            // month button stays usable as a way out. The last valid date, 20 December, remains in
            // fechaagenda.
            for (int boton = 0; boton < 42; ++boton) EXPECT_FALSE(w.Window().Find(F::PrimerDia + boton)->Enabled());
            EXPECT_TRUE(w.Window().Find(F::NextMonth)->Enabled());
            EXPECT_EQ(fechaagenda, DateOf(2024, 12, 20));
        })
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
}

// The day pressed is the 20th and not today's 15th, so the date on the form can only have come
// from the calendar. The entry of CONTADOR on the same day must stay out of Ana's list.
TEST_F(PanelesPortalTest, ANewEntryTakesTheCalendarsDayAndTheUserAndShowsInTheList) {
    Agenda("ANA", DateOf(2024, 3, 20), "Cita en el banco");
    Agenda("CONTADOR", DateOf(2024, 3, 20), "De otro usuario");
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnAgenda)
        .Press(BotonDelDia(6, 20))
        .Do([this](WindowManager& w) {
            EXPECT_EQ(Columna(w, F::ListAgenda, 1), QStringList{"Cita en el banco"});
        })
        .Press(F::InsertAgenda)
        .Do([this](WindowManager& w) {
            // This step runs after the form has been accepted: the stored entry and the new one
            // make two rows. Their order is left open by looking for the new text with contains.
            EXPECT_EQ(Columna(w, F::ListAgenda, 0).size(), 2);
            EXPECT_TRUE(Columna(w, F::ListAgenda, 1).contains("Llamar al proveedor"));
        })
        .Do([](WindowManager& w) { w.End(); });
    user.When("Update_VarAgenda")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().Title(), "Mantenimiento agenda");
            EXPECT_EQ(w.Window().TextOf(A::Usuario).trimmed(), "ANA");
            EXPECT_EQ(w.Window().TextOf(A::Fecha), "20/03/2024");
        })
        .Type(A::Mensaje, "Llamar al proveedor")
        .Key(Qt::Key_Tab)
        .Press(A::Notificar)
        .Press(A::Aceptar);
    Main_Administrativo(LeeInstalacion());
    // The table is read back by key from Ana's first possible position on that day. Next fills
    // fila, and the loop stops at the end of the table or at the first row of another user.
    VARAGENDA fila;
    fila.CODUSER = "ANA";
    fila.FECHAAGENDA = DateOf(2024, 3, 20);
    auto agenda = Access(fila);
    ASSERT_EQ(agenda.Set(VARAGENDA::KEYVARAG01), Level::Benign);
    int conAviso = 0;
    while (agenda.Next() == Level::Benign && fila.CODUSER == "ANA") conAviso += fila.NOTIFICAR;
    // NOTIFICAR is summed as a number: the row stored by the helper adds 0 and the one ticked on
    // the form adds 1.
    EXPECT_EQ(conAviso, 1);
}

// No day is pressed here, so the list shows today, 15 March, the very day of CONTADOR's entry. If
// the ten-character code were cut to eight, that entry would show up in the first check and again
// beside the new one in the second.
TEST_F(PanelesPortalTest, AUserWithATenCharacterCodeOwnsHisEntriesWhole) {
    Agenda("CONTADOR", DateOf(2024, 3, 15), "Del contador");
    Entra("CONTADOR02", "dos");
    user.When("Main_Administrativo")
        .Press(F::BtnAgenda)
        .Do([this](WindowManager& w) { EXPECT_TRUE(Columna(w, F::ListAgenda, 1).isEmpty()); })
        .Press(F::InsertAgenda)
        .Do([this](WindowManager& w) { EXPECT_EQ(Columna(w, F::ListAgenda, 1), QStringList{"Propia"}); })
        .Do([](WindowManager& w) { w.End(); });
    user.When("Update_VarAgenda")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(A::Usuario).trimmed(), "CONTADOR02"); })
        .Type(A::Mensaje, "Propia")
        .Press(A::Aceptar);
    Main_Administrativo(LeeInstalacion());
}

// Alberto Ruiz would sort before the three contacts of Ana, so a leak from another user would show
// at the top of the list.
TEST_F(PanelesPortalTest, TheContactListShowsTheUsersOwnAndFindsByName) {
    Contacto("ANA", "Beatriz Lugo", "Lugo y Asociados");
    Contacto("ANA", "Carlos Mata", "Ferretería Mata");
    Contacto("ANA", "Zoila Díaz", "Díaz Hermanos");
    Contacto("CONTADOR", "Alberto Ruiz", "De otro usuario");
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnContactos)
        .Do([this](WindowManager& w) {
            EXPECT_FALSE(w.Window().Hidden(F::GrupoContactos));
            EXPECT_TRUE(w.Window().Hidden(F::GrupoAgenda));
            EXPECT_TRUE(w.Window().HasFocus(F::ListContactos));
            EXPECT_EQ(Columna(w, F::ListContactos, 0),
                      (QStringList{"Beatriz Lugo", "Carlos Mata", "Zoila Díaz"}));
            EXPECT_EQ(Lista(w, F::ListContactos)->model()->columnCount(), 5);
        })
        .Screenshot("portal_contactos")
        .Type(F::Buscar, "car")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) {
            // The search typed as "car" in small letters lands on "Carlos Mata": case is ignored
            // and the beginning of the name is enough. The list's current row moves there.
            EXPECT_EQ(Lista(w, F::ListContactos)->currentIndex().data().toString().trimmed(), "Carlos Mata");
        })
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
}

// A change of user shows every panel for the new user at once, whichever
// way it goes: the contacts, the agenda and the SMS account are the new
// user's, nothing the previous user typed stays, and Eliminar reaches only
// the new user's contacts.
TEST_F(PanelesPortalTest, AChangeOfUserShowsEveryPanelForTheNewUserAtOnce) {
    // What is stored for a user and what the panels must show once that user is in.
    struct Usuario {
        QString codigo, clave, contacto, cita, cuentaSms;
    };
    const Usuario ana{"ANA", "CLAVE1", "Beatriz Lugo", "Cita de Ana", "ana.sms"};
    const Usuario contador{"CONTADOR", "uno", "Alberto Ruiz", "Cita del contador", "contador.sms"};
    for (const Usuario& u : {ana, contador}) {
        Contacto(u.codigo, u.contacto, "Privado");
        Agenda(u.codigo, DateOf(2024, 3, 15), u.cita);
        // SEC is the shared record that Access<SECUSUML>() works on. The code is set as the key
        // and the row fetched before the account is changed, so the update starts from the stored
        // user.
        SEC.CODUSER = u.codigo;
        ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        SEC.USUARIO_SMS = u.cuentaSms;
        ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    }
    // Both directions are tried, so neither user passes merely by being the first or the last one
    // stored.
    const struct {
        Usuario antes, despues;
    } cambios[] = {{ana, contador}, {contador, ana}};
    for (const auto& cambio : cambios) {
        SCOPED_TRACE(cambio.antes.codigo.toStdString() + " -> " + cambio.despues.codigo.toStdString());
        const Usuario& antes = cambio.antes;
        const Usuario& despues = cambio.despues;
        // Comparing with lists of one element also proves that nothing of the other user is left
        // in either list.
        const auto muestra = [this](WindowManager& w, const Usuario& u) {
            EXPECT_EQ(Columna(w, F::ListContactos, 0), QStringList{u.contacto});
            EXPECT_EQ(Columna(w, F::ListAgenda, 1), QStringList{u.cita});
            EXPECT_EQ(w.Window().TextOf(F::UsuarioSms).trimmed(), u.cuentaSms);
        };
        // The first login is used at the start of the program and the second by the login window
        // that Alt+U opens. Their order here is the order in which they are played.
        Entra(antes.codigo, antes.clave);
        Entra(despues.codigo, despues.clave);
        // The lambdas may hold references to the loop's variables because the program is run
        // before this iteration ends.
        user.When("Main_Administrativo")
            .Press(F::BtnSms)
            .Type(F::TextoSms, "Mensaje de " + antes.codigo)
            .Press(F::BtnContactos)
            .Do([&](WindowManager& w) { muestra(w, antes); })
            .Key(Qt::ALT | Qt::Key_U)
            .Do([&](WindowManager& w) {
                // No panel button is pressed between the change of user and this check, so the
                // panels must have been refreshed by the change itself.
                muestra(w, despues);
                EXPECT_TRUE(w.Window().TextOf(F::TextoSms).isEmpty());
            })
            .PickRow(F::ListContactos, 0)
            .Press(F::DeleteContacto)
            .Do([](WindowManager& w) { w.End(); });
        // The form opened for row 0 must name the new user's contact. Cancelling keeps the contact
        // in the table, and the second round needs it there.
        user.When("Update_DirectorioTLF")
            .Do([&](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(C::Nombre).trimmed(), despues.contacto); })
            .Press(C::Cancelar);
        Main_Administrativo(LeeInstalacion());
    }
}

// The companies are chosen so that the two sorts differ: by name Beatriz comes first, by company
// "Abasto Mata" puts Carlos first. The default order cannot pass for the chosen one.
TEST_F(PanelesPortalTest, TheColumnSortChosenIsKeptForTheNextStart) {
    Contacto("ANA", "Beatriz Lugo", "Zapatería Lugo");
    Contacto("ANA", "Carlos Mata", "Abasto Mata");
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnContactos)
        .Do([](WindowManager& w) { emit Lista(w, F::ListContactos)->horizontalHeader()->sectionClicked(1); })
        .Do([this](WindowManager& w) {
            EXPECT_EQ(Columna(w, F::ListContactos, 0), (QStringList{"Carlos Mata", "Beatriz Lugo"}));
        })
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    // The choice is kept in the program's settings under a name that carries the list's control
    // number, so it belongs to this list alone.
    EXPECT_EQ(programa.Settings().Fetch("Main_Administrativo", QStringLiteral("Orden%1").arg(F::ListContactos)), "1");

    // A second start within the same test, with a login of its own. The heading is not clicked
    // this time, so the order can only come from the stored setting.
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnContactos)
        .Do([this](WindowManager& w) {
            EXPECT_EQ(Columna(w, F::ListContactos, 0), (QStringList{"Carlos Mata", "Beatriz Lugo"}));
        })
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
}

// The language is set between typing the password and pressing the button, so it is already in
// force when the main window is built.
TEST_F(PanelesPortalTest, InEnglishTheContactListShowsTheNameAlone) {
    // The language chosen on the login window.
    user.When("Login")
        .Type(L::Usuario, "ANA")
        .Type(L::Clave, "CLAVE1")
        .Do([](WindowManager&) { DCT::LANGUAGE = 1; })
        .Press(L::IniciarSesion);
    user.When("Main_Administrativo")
        .Press(F::BtnContactos)
        .Do([](WindowManager& w) {
            auto* modelo = Lista(w, F::ListContactos)->model();
            // The count is asserted before the heading of column 0 is read. A failure leaves only
            // this lambda, and the step that closes the window is a separate one.
            ASSERT_EQ(modelo->columnCount(), 1);
            EXPECT_EQ(modelo->headerData(0, Qt::Horizontal).toString().trimmed(), "Name");
            EXPECT_EQ(w.Window().TextOf(F::DiaSemana), "Sun");
        })
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
}

// The form's script ends with Return in the telephone field and never presses Aceptar. The new row
// in the list therefore shows that Return accepts the form while GLO::ENTER is 1.
TEST_F(PanelesPortalTest, ANewContactBelongsToTheUserAndEnterKeepsItsMeaning) {
    GLO::ENTER = 1;
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnContactos)
        .Press(F::InsertContacto)
        .Do([this](WindowManager& w) { EXPECT_EQ(Columna(w, F::ListContactos, 0), QStringList{"Diana Rojas"}); })
        .Do([](WindowManager& w) { w.End(); });
    user.When("Update_DirectorioTLF")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().Title(), "Mantenimirnto directorio");
            EXPECT_EQ(w.Window().TextOf(C::Usuario).trimmed(), "ANA");
        })
        .Type(C::Nombre, "Diana Rojas")
        .Key(Qt::Key_Tab)
        .Type(C::Telf1, "0414-5551234")
        .Key(Qt::Key_Return);
    Main_Administrativo(LeeInstalacion());
    VARDIRECTORIO fila;
    fila.CODUSER = "ANA";
    fila.NOMBREDIR = "Diana Rojas";
    // The contact is fetched by user code and name together, so finding it proves whose it is. The
    // telephone was the field being edited when Return was pressed, and its text must have been
    // stored too.
    ASSERT_EQ(Access(fila).Fetch(VARDIRECTORIO::KEYVARDI01), Level::Benign);
    EXPECT_EQ(fila.TELF_DIR1, "0414-5551234");
}

// Tab runs through each panel in the order a person reads it: the
// calendar's last day, then the list, then its buttons; the search, then
// the contact list, then its buttons.
TEST_F(PanelesPortalTest, TabGoesFromTheCalendarOrTheSearchToTheListAndOnToItsButtons) {
    Entra("ANA", "CLAVE1");
    // Day 31 is on button 36, and buttons 37 to 42 are disabled in March 2024. Qt passes over
    // disabled widgets, so Tab goes straight to the list.
    user.When("Main_Administrativo")
        .Press(F::BtnAgenda)
        .Focus(BotonDelDia(6, 31))
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().HasFocus(F::ListAgenda)); })
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().HasFocus(F::InsertAgenda)); })
        .Press(F::BtnContactos)
        .Focus(F::Buscar)
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().HasFocus(F::ListContactos)); })
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) {
            EXPECT_TRUE(w.Window().HasFocus(F::InsertContacto));
            w.End();
        });
    Main_Administrativo(LeeInstalacion());
}

// The day whose entries the list shows stays marked when the focus goes
// elsewhere, and only in its own month.
TEST_F(PanelesPortalTest, TheAgendaDayStaysMarkedWhenTheFocusLeavesTheGrid) {
    // Collects the day numbers on the checked buttons and not the buttons' positions. The 20th is
    // on button 25 in March 2024 and on button 21 in April, yet both give 20.
    const auto marcados = [](WindowManager& w) {
        QList<int> dias;
        for (int boton = 0; boton < 42; ++boton)
            if (qobject_cast<QAbstractButton*>(w.Window().Find(F::PrimerDia + boton)->Widget())->isChecked())
                dias << w.Window().TextOf(F::PrimerDia + boton).toInt();
        return dias;
    };
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnAgenda)
        .Press(BotonDelDia(6, 20))
        .Focus(F::ListAgenda)
        .Do([&](WindowManager& w) { EXPECT_EQ(marcados(w), QList<int>{20}); })
        .Screenshot("portal_agenda_dia")
        .Press(F::NextYear)
        .Do([&](WindowManager& w) { EXPECT_TRUE(marcados(w).isEmpty()); })
        .Press(F::PrevYear)
        .Press(F::NextMonth)
        .Do([&](WindowManager& w) {
            // Stepping the month carries the chosen day along, from 20 March to 20 April, and the
            // mark goes with it. Stepping the year left no day marked, since the chosen one was
            // not in the month on view.
            EXPECT_EQ(fechaagenda, DateOf(2024, 4, 20));
            EXPECT_EQ(marcados(w), QList<int>{20});
            w.End();
        });
    Main_Administrativo(LeeInstalacion());
}

// Whole as QLineEdit paints it: the text fits the entry's contents less its
// text margins and the two pixels it keeps on each side.
bool ShowsWhole(const QLineEdit& entry) {
    // The option is filled by hand because QLineEdit keeps its own initStyleOption protected. With
    // it the style can tell where the text area lies inside the frame.
    QStyleOptionFrame frame;
    frame.initFrom(&entry);
    frame.rect = entry.rect();
    frame.lineWidth = entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &entry);
    const QRect contents =
        entry.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &entry).marginsRemoved(entry.textMargins());
    // The text's width is rounded up, so a part of a pixel counts as a whole one. With contents
    // 100 pixels wide 96 are usable: a text of 95.2 becomes 96 and fits, one of 96.1 becomes 97
    // and does not.
    return std::ceil(QFontMetricsF(entry.font()).horizontalAdvance(entry.text())) <= contents.width() - 4;
}

// The agenda's message shows whole at its full sixty characters, digits or
// the widest capitals, and the form still fits the smallest screen.
TEST_F(PanelesPortalTest, TheAgendaMessageShowsWholeAtItsFullLength) {
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo").Press(F::BtnAgenda).Press(F::InsertAgenda).Do([](WindowManager& w) { w.End(); });
    // The reference is kept so that the loop can go on adding steps to the same form script.
    // Nothing is played until the main window runs at the end of the test.
    Script& formulario = user.When("Update_VarAgenda");
    // Ten digits six times over make sixty characters, the same length as the rows of W and M.
    // Each lambda copies its message, because the loop variable is gone by the time the step runs.
    for (const QString& mensaje : {QStringLiteral("0123456789").repeated(6), QString(60, QLatin1Char('W')),
                                   QString(60, QLatin1Char('M'))}) {
        // Each message typed over the one before, all of it chosen first.
        formulario.Focus(A::Mensaje).Key(Qt::CTRL | Qt::Key_A).TypeKeys(mensaje).Do([mensaje](WindowManager& w) {
            auto* entrada = qobject_cast<QLineEdit*>(w.Window().Find(A::Mensaje)->Widget());
            // The text is compared before it is measured: an entry that cut the message short
            // would otherwise pass as showing it whole.
            EXPECT_EQ(entrada->text(), mensaje);
            EXPECT_TRUE(ShowsWhole(*entrada)) << mensaje.left(1).toStdString() << " in " << entrada->width() << " px";
            EXPECT_TRUE(FitsSmallScreen(w.Window()));
        });
    }
    // The digits are typed once more so that the screenshot shows them and not the row of M left
    // by the loop. The form is then cancelled and nothing is stored.
    formulario.Key(Qt::CTRL | Qt::Key_A)
        .TypeKeys(QStringLiteral("0123456789").repeated(6))
        .Screenshot("portal_agenda_frm_mensaje")
        .Press(A::Cancelar);
    Main_Administrativo(LeeInstalacion());
}

// The calendar's month and year show whole however small the user makes the
// window: a two-digit month and a four-digit year.
TEST_F(PanelesPortalTest, TheMonthAndYearShowWholeInTheSmallestWindow) {
    Entra("ANA", "CLAVE1");
    // Three steps back from March lead to December, which gives the month entry two digits to
    // show.
    user.When("Main_Administrativo")
        .Press(F::BtnAgenda)
        .Press(F::PrevMonth)
        .Press(F::PrevMonth)
        .Press(F::PrevMonth)
        .Do([](WindowManager& w) {
            // The window is brought down to the smallest size its layout asks for, and waiting
            // events are handled so that the entries have their final widths before they are
            // measured.
            w.Window().resize(w.Window().minimumSizeHint());
            QApplication::processEvents();
            for (int feq : {F::Mes, F::Anio}) {
                auto* entry = qobject_cast<QLineEdit*>(w.Window().Find(feq)->Widget());
                EXPECT_TRUE(ShowsWhole(*entry)) << entry->text().toStdString() << " in " << entry->width() << " px";
            }
            // Confirms that the entries held the long values while being measured, since an empty
            // or one-digit entry would fit easily.
            EXPECT_EQ(w.Window().TextOf(F::Mes).trimmed(), "12");
            EXPECT_EQ(w.Window().TextOf(F::Anio).trimmed(), "2024");
            w.End();
        });
    Main_Administrativo(LeeInstalacion());
}

// Every column of the contact list shows whole, its heading too, with no
// part of the list out of sight.
TEST_F(PanelesPortalTest, TheContactListShowsEveryColumnWhole) {
    Contacto("ANA", "Beatriz Lugo", "Lugo y Asociados");
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnContactos)
        .Do([](WindowManager& w) {
            QTableView* lista = Lista(w, F::ListContactos);
            const QStringList cabeceras{"Nombre", "Empresa", "Telf 1", "Telf 2", "Correo"};
            ASSERT_EQ(lista->model()->columnCount(), cabeceras.size());
            for (int c = 0; c < cabeceras.size(); ++c) {
                EXPECT_EQ(lista->model()->headerData(c, Qt::Horizontal).toString(), cabeceras[c]);
                // The heading's text needs 8 pixels to spare, so a column exactly as wide as its
                // text fails.
                EXPECT_GE(lista->columnWidth(c), lista->fontMetrics().horizontalAdvance(cabeceras[c]) + 8) << c;
                // The column's right edge, its left position in the viewport plus its width, may
                // reach the viewport's edge but not pass it.
                EXPECT_LE(lista->columnViewportPosition(c) + lista->columnWidth(c), lista->viewport()->width()) << c;
            }
            EXPECT_FALSE(lista->horizontalScrollBar()->isVisible());
            EXPECT_TRUE(FitsSmallScreen(w.Window()));
            w.End();
        });
    Main_Administrativo(LeeInstalacion());
}

// "&Usuario:" of both forms names the owner, who is only shown: its key
// leads to the first field, so no ampersand shows.
TEST_F(PanelesPortalTest, TheOwnersPromptLeadsToTheFirstFieldOfBothForms) {
    Entra("ANA", "CLAVE1");
    // Both forms are opened from one run of the main window, the agenda's first, and each is
    // cancelled by its own script.
    user.When("Main_Administrativo")
        .Press(F::BtnAgenda)
        .Press(F::InsertAgenda)
        .Press(F::BtnContactos)
        .Press(F::InsertContacto)
        .Do([](WindowManager& w) { w.End(); });
    user.When("Update_VarAgenda")
        .Do([](WindowManager& w) {
            auto* usuario = qobject_cast<QLabel*>(w.Window().Find(A::PromptUsuario)->Widget());
            // QLabel takes the ampersand as a shortcut only when it has a buddy, and the shortcut
            // moves the focus to that buddy. The agenda's first field is the date; in the contact
            // form it is the name.
            EXPECT_EQ(usuario->buddy(), w.Window().Find(A::Fecha)->Widget());
        })
        .Screenshot("portal_agenda_frm")
        .Press(A::Cancelar);
    user.When("Update_DirectorioTLF")
        .Do([](WindowManager& w) {
            auto* usuario = qobject_cast<QLabel*>(w.Window().Find(C::PromptUsuario)->Widget());
            EXPECT_EQ(usuario->buddy(), w.Window().Find(C::Nombre)->Widget());
        })
        .Press(C::Cancelar);
    Main_Administrativo(LeeInstalacion());
}

// A contact about to be deleted is shown, not offered for editing: its
// entries take nothing and are drawn on the window's colour, and the
// keyboard waits on the buttons.
TEST_F(PanelesPortalTest, DeletingAContactShowsItsFieldsClosed) {
    Contacto("ANA", "Beatriz Lugo", "Lugo y Asociados");
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnContactos)
        .PickRow(F::ListContactos, 0)
        .Press(F::DeleteContacto)
        .Do([this](WindowManager& w) {
            // Runs after the form was cancelled, so the contact must still be in the list.
            EXPECT_EQ(Columna(w, F::ListContactos, 0), QStringList{"Beatriz Lugo"});
            w.End();
        });
    user.When("Update_DirectorioTLF")
        .Do([](WindowManager& w) {
            for (int campo : {C::Nombre, C::Empresa, C::Telf1, C::Telf2, C::Correo}) {
                auto* entrada = qobject_cast<QLineEdit*>(w.Window().Find(campo)->Widget());
                EXPECT_TRUE(entrada->isReadOnly()) << campo;
                // Base is the colour an entry paints behind its text and Window the background of
                // the form. Being equal, they make the entry look like plain text.
                EXPECT_EQ(entrada->palette().color(QPalette::Base), entrada->palette().color(QPalette::Window))
                    << campo;
                EXPECT_NE(w.Window().focusWidget(), entrada) << campo;
            }
            EXPECT_TRUE(w.Window().HasFocus(C::Aceptar));
            EXPECT_EQ(w.Window().TextOf(C::Nombre).trimmed(), "Beatriz Lugo");
        })
        .Screenshot("portal_contacto_borrar")
        .Press(C::Cancelar);
    Main_Administrativo(LeeInstalacion());
}

TEST_F(PanelesPortalTest, TheSmsPanelShowsTheUsersAccountAndNeverClaimsASending) {
    // Gives Ana an SMS account through the shared SEC record, before the program starts and she
    // logs in.
    SEC.CODUSER = "ANA";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    SEC.USUARIO_SMS = "ana.sms";
    ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    // The answer to the confirmation is set beforehand, because the message appears while the
    // script is running.
    messages.AnswerCaption("Mensaje de confirmación", Button::Yes);
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Do([](WindowManager&) {
            // The shared record is overwritten after the login and before the panel is opened. The
            // panel must still show "ana.sms", so it cannot rely on what SEC happens to hold.
            SEC = SECUSUML();
            SEC.USUARIO_SMS = "otro.usuario";   // the buffer left by another window
        })
        .Press(F::BtnSms)
        .Do([](WindowManager& w) {
            ::Window& v = w.Window();
            EXPECT_FALSE(v.Hidden(F::GrupoSms));
            EXPECT_EQ(v.TextOf(F::UsuarioSms).trimmed(), "ana.sms");
            auto* prefijos = qobject_cast<QComboBox*>(v.Find(F::PrefijoMovil)->Widget());
            // With 57 prefixes the last index is 56. The count is asserted first so that both ends
            // of the list exist when they are read.
            ASSERT_EQ(prefijos->count(), 57);
            EXPECT_EQ(prefijos->itemText(0), "414");
            EXPECT_EQ(prefijos->itemText(56), "294");
            EXPECT_EQ(prefijos->currentText(), "414");
            EXPECT_TRUE(v.HasFocus(F::PrefijoMovil));
        })
        .Screenshot("portal_sms")
        .Press(F::EnviarSms)
        .Do([this](WindowManager& w) {
            // With no text there is just the one message, without any question to confirm, and the
            // focus goes to the field that has to be filled.
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "No indicó ningún mensaje para enviar..");
            EXPECT_TRUE(w.Window().HasFocus(F::TextoSms));
        })
        .Type(F::NumeroMovil, "5551234")
        .Type(F::TextoSms, "Su pedido está listo")
        .Press(F::EnviarSms)
        .Do([this](WindowManager& w) {
            // The messages add up over the run: the earlier one, the confirmation and the notice
            // make three, so the new ones are at 1 and 2.
            ASSERT_EQ(messages.Messages().size(), 3u);
            EXPECT_EQ(messages.Messages()[1].text, "Esta seguro de enviar mensaje de texto al numero indicado ?");
            EXPECT_TRUE(messages.Messages()[2].text.contains("no está disponible"));
            // The notice names the number it was meant for: the prefix selected from the start, a
            // blank and the number typed.
            EXPECT_TRUE(messages.Messages()[2].text.contains("414 5551234"));
            // The text stays in place after the notice, since nothing was sent, and goes only when
            // the user presses LimpiarSms.
            EXPECT_EQ(w.Window().TextOf(F::TextoSms), "Su pedido está listo");
        })
        .Press(F::LimpiarSms)
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().TextOf(F::TextoSms).isEmpty()); })
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
}

}  // namespace
