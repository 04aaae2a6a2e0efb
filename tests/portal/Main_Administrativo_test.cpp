/*
 * Runs the portal from its login to its main window and checks what it shows, which programs it
 * starts and what it prepares on a first run. Main_Administrativo() receives the installation
 * already read, settles the launch codes, has the user log in and then shows the tiles. Scripts
 * are queued by window name before that call, and a second script for "Login" serves a later
 * change of user. A recording launcher stands in for the real one, so a start can be checked by
 * its program, arguments and folder. GLOBALRESPONSE at 3 marks the runs that end for want of a
 * user or a usable start.
 */
#include "portal/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/data/Database.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "platform/ProgramLauncher.h"
#include "portal/AccesosPortal.h"
#include "portal/Login.h"
#include "portal/Update_Idioma.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>

using namespace portal;

namespace {

namespace F = portal::Main_AdministrativoFeq;

namespace L = portal::LoginFeq;

// One recorded start. The fields follow the order of Start()'s parameters, because Start() fills
// them by position.
struct Inicio {
    QString programa;
    QStringList argumentos;
    QString carpeta;
};

// Takes the launcher's place for as long as it lives and records starts without running anything.
// Its destructor installs null, which brings back the real launcher and not one installed earlier,
// so two of these should not overlap.
class LanzadorGrabador final : public ProgramLauncher {
public:
    LanzadorGrabador() { Install(this); }
    ~LanzadorGrabador() override { Install(nullptr); }
    // Reports success, so the portal raises no error message; the last parameter, for the error
    // text, is left untouched.
    bool Start(const QString& program, const QStringList& arguments, const QString& folder, QString*) override {
        inicios.push_back({program, arguments, folder});
        return true;
    }
    // In the order of the starts, which the tests rely on when they index it.
    std::vector<Inicio> inicios;
};

// A station with its launch codes already written and two users: ANA as AddUser creates her, and
// BETO with four rights taken away. The difference between them shows which tiles and lines depend
// on those rights.
class MainPortalTest : public WorkstationTest {
protected:
    MainPortalTest() {
        AddCompany();
        AddUser("ANA", "CLAVE1", "Ana Pérez");
        AddUser("BETO", "beto", "Beto Ruiz");
        SEC.CODUSER = "BETO";
        // The whole record is fetched before the change, so that Update() keeps BETO's other
        // fields. EXPECT is used because a constructor cannot contain an ASSERT.
        EXPECT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        SEC.ACCQORORU = 0;
        SEC.ACCNOMORU = 0;
        SEC.ACCCLIENTES = 0;
        SEC.ACCBANCOS = 0;
        EXPECT_EQ(Access<SECUSUML>().Update(), Level::Benign);
        // Known codes, so the first argument of a start can be compared exactly; without them the
        // portal draws random ones.
        SetStation("Instalacion", "CodigoA", "PRUEBA_A");
        SetStation("Instalacion", "CodigoB", "PRUEBA_B");
        DCT::DRIVER_MYSQL = QString();
    }

    // Only queues the steps: the login takes place when Main_Administrativo() runs. A second call
    // prepares the login that follows Alt+U.
    void Entra(const QString& usuario, const QString& clave) {
        user.When("Login").Type(L::Usuario, usuario).Type(L::Clave, clave).Press(L::IniciarSesion);
    }

    // A member, so a test begins with an empty list, and the real launcher is back once the
    // fixture is gone.
    LanzadorGrabador lanzador;
};

TEST_F(MainPortalTest, TheThreeTilesStartTheirProgramsForTheLoggedInUser) {
    Entra("ANA", "Clave1");
    user.When("Main_Administrativo")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().Title(), "Fendra Meridan Oru");
            EXPECT_EQ(w.Window().TextOf(F::Nombre), "Comercial Los Andes, C.A.");
            // Holds while the clock the window reads stands on a Friday.
            EXPECT_TRUE(w.Window().StatusText(4).startsWith("Friday, "));
        })
        .Screenshot("portal_main")
        .Press(F::BtnAdministrativo)
        .Press(F::BtnContabilidad)
        .Press(F::BtnNomina)
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    const QString base = QDir::currentPath();
    // An ASSERT, because the indexing below needs three entries.
    ASSERT_EQ(lanzador.inicios.size(), 3u);
    EXPECT_EQ(lanzador.inicios[0].programa, base + "/MQor/Quillon");
    // Launch code, user and a third argument that joins the password, as typed, with two numbers.
    // ANA's stored password is CLAVE1, so "Clave1" here shows that the typed case reaches the
    // program.
    EXPECT_EQ(lanzador.inicios[0].argumentos, (QStringList{"PRUEBA_A", "ANA", "Clave1,0,1"}));
    // The portal's working folder, not the subfolder that holds the program.
    EXPECT_EQ(lanzador.inicios[0].carpeta, base);
    EXPECT_EQ(lanzador.inicios[1].programa, base + "/MCnt/CorvelMeridanContab");
    EXPECT_EQ(lanzador.inicios[1].argumentos, (QStringList{"PRUEBA_B", "ANA", "Clave1,0,1"}));
    EXPECT_EQ(lanzador.inicios[2].programa, base + "/MNom/CorvelMeridanNomina");
    // Payroll shares CodigoA with the administrative program, while accounting takes CodigoB; its
    // third argument carries one number after the password instead of two.
    EXPECT_EQ(lanzador.inicios[2].argumentos, (QStringList{"PRUEBA_A", "ANA", "Clave1,1"}));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MainPortalTest, TilesAndLinesFollowTheUserAndItsChangeWithAltU) {
    // The first script serves the login at the start, the second the one that Alt+U opens.
    Entra("ANA", "CLAVE1");
    Entra("BETO", "beto");
    user.When("Main_Administrativo")
        .Do([](WindowManager& w) {
            ::Window& v = w.Window();
            // ANA's view comes first, so that what is missing after the change can be put down to
            // BETO's rights.
            EXPECT_TRUE(v.Find(F::BtnAdministrativo)->Enabled());
            for (int feq : std::initializer_list<int>{F::LineasAdministrativo, F::LineasAdministrativo + 1, F::LineasAdministrativo + 2,
                                                      F::LineasAdministrativo + 7, F::ImageNomina, F::ImageContabilidad})
                EXPECT_FALSE(v.Hidden(feq)) << feq;
        })
        .Key(Qt::ALT | Qt::Key_U)
        .Do([](WindowManager& w) {
            ::Window& v = w.Window();
            // Without the right the administrative tile stays in view with its title but cannot be
            // pressed. The payroll tile, checked further down, disappears altogether.
            EXPECT_FALSE(v.Find(F::BtnAdministrativo)->Enabled());
            EXPECT_FALSE(v.Hidden(F::TituloAdministrativo));
            EXPECT_TRUE(v.Hidden(F::LineasAdministrativo));
            EXPECT_TRUE(v.Hidden(F::LineasAdministrativo + 1));
            EXPECT_TRUE(v.Hidden(F::LineasAdministrativo + 7));
            EXPECT_FALSE(v.Hidden(F::LineasAdministrativo + 2));
            EXPECT_FALSE(v.Hidden(F::LineasAdministrativo + 3));
            EXPECT_TRUE(v.Hidden(F::ImageNomina));
            EXPECT_TRUE(v.Hidden(F::BtnNomina));
            EXPECT_FALSE(v.Hidden(F::ImageContabilidad));
            // The change of user has to refresh these globals too, or the new user would keep the
            // access of the one before.
            EXPECT_EQ(AccesoAdministrativo, 0);
            EXPECT_EQ(AccesoNomina, 0);
            EXPECT_EQ(AccesoContabilidad, 1);
        })
        .Press(F::BtnContabilidad)
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    ASSERT_EQ(lanzador.inicios.size(), 1u);
    // User and password are those of the second login, not ANA's.
    EXPECT_EQ(lanzador.inicios[0].argumentos, (QStringList{"PRUEBA_B", "BETO", "beto,0,1"}));
}

TEST_F(MainPortalTest, AProgramMissingFromItsFolderIsToldClearly) {
    ProgramLauncher::Install(nullptr);   // the real launcher: nothing is installed in MQor/
    Entra("ANA", "CLAVE1");
    // The window outlives the failed start, so the script has to end it.
    user.When("Main_Administrativo").Press(F::BtnAdministrativo).Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    ASSERT_EQ(messages.Messages().size(), 1u);
    // A reference into the recorded list, good while no message is added or cleared.
    const ShownMessage& m = messages.Messages().front();
    EXPECT_EQ(m.caption, "Mensaje de Error");
    EXPECT_EQ(m.icon, Icon::Stop);
    EXPECT_TRUE(m.text.startsWith("No se pudo iniciar el programa ")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("MQor/Quillon|El programa no existe.")) << m.text.toStdString();
}

TEST_F(MainPortalTest, EscAndAnExitAnsweredNoLeaveTheWindowOpen) {
    Entra("ANA", "CLAVE1");
    // Prepared before the run, because the question comes up while the window is open.
    messages.AnswerText("¿Seguro desea salir de la aplicación?", Button::No);
    user.When("Main_Administrativo")
        .Key(Qt::Key_Escape)
        .Press(F::Panel1)
        .Do([this](WindowManager& w) {
            EXPECT_FALSE(w.Ending());
            // One message after two attempts: Escape asked nothing, and the question came from
            // Panel1.
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().caption, "Pregunta");
            EXPECT_EQ(messages.Messages().front().icon, Icon::Exclamation);
            EXPECT_EQ(messages.Messages().front().defaultButton, Button::No);
            // Ends the window directly, without the exit question.
            w.End();
        });
    Main_Administrativo(LeeInstalacion());
}

TEST_F(MainPortalTest, AnExitAnsweredYesEndsThePortal) {
    Entra("ANA", "CLAVE1");
    messages.AnswerText("¿Seguro desea salir de la aplicación?", Button::Yes);
    // No End() in the script: the answer Yes is what has to close the window, or the run would not
    // finish as the test expects.
    user.When("Main_Administrativo").Press(F::Panel1);
    Main_Administrativo(LeeInstalacion());
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(MainPortalTest, ARefusedLoginEndsThePortalSilently) {
    user.When("Login").Close();
    Main_Administrativo(LeeInstalacion());
    // The caller learns of the refusal from this value alone, as no message is shown.
    EXPECT_EQ(GLOBALRESPONSE, 3);
    EXPECT_FALSE(user.OpenedWindows().contains("Main_Administrativo"));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MainPortalTest, AChangeOfUserWithoutAUserEndsThePortal) {
    Entra("ANA", "CLAVE1");
    // Queued second, so it answers the login opened by Alt+U; the first login has already let ANA
    // in.
    user.When("Login").Close();
    user.When("Main_Administrativo").Key(Qt::ALT | Qt::Key_U);
    Main_Administrativo(LeeInstalacion());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().text, "No seleccionó un nuevo usuario, el programa finalizará.");
    EXPECT_EQ(GLOBALRESPONSE, 3);
}

TEST_F(MainPortalTest, TheAgendaTileOpensItsPanelAndBackClosesIt) {
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Press(F::BtnAgenda)
        .Do([](WindowManager& w) { EXPECT_FALSE(w.Window().Hidden(F::GrupoAgenda)); })
        .Press(F::BtnCierraPanel)
        .Do([](WindowManager& w) {
            EXPECT_TRUE(w.Window().Hidden(F::GrupoAgenda));
            // The button that closes the panel goes away with it.
            EXPECT_TRUE(w.Window().Hidden(F::BtnCierraPanel));
            w.End();
        });
    Main_Administrativo(LeeInstalacion());
}

// Where the mouse lands on a tile, on its title, on one of its lines or on
// its empty part, the tile responds.
TEST_F(MainPortalTest, AClickOnATilesTextPressesTheTile) {
    Entra("ANA", "CLAVE1");
    // Click goes to a place in the window, as a mouse does, so it shows whether the text over a
    // tile lets the click through to it.
    user.When("Main_Administrativo")
        .Click(F::TituloContactos)   // "Contactos"
        .Do([](WindowManager& w) { EXPECT_FALSE(w.Window().Hidden(F::GrupoContactos)); })
        .Click(F::PromptFecha)   // "fecha:" on the agenda tile
        .Do([](WindowManager& w) {
            EXPECT_FALSE(w.Window().Hidden(F::GrupoAgenda));
            // Opening one side panel closes the other.
            EXPECT_TRUE(w.Window().Hidden(F::GrupoContactos));
        })
        .Click(F::LineasAdministrativo + 6)   // "productos y servicios"
        .Click(F::TituloContabilidad)     // "Contabilidad"
        .Click(F::ImageNomina)    // the payroll tile itself
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    // The last three clicks, in order; the two before them opened panels and started nothing.
    ASSERT_EQ(lanzador.inicios.size(), 3u);
    EXPECT_TRUE(lanzador.inicios[0].programa.endsWith("/MQor/Quillon"));
    EXPECT_TRUE(lanzador.inicios[1].programa.endsWith("/MCnt/CorvelMeridanContab"));
    EXPECT_TRUE(lanzador.inicios[2].programa.endsWith("/MNom/CorvelMeridanNomina"));
}

// Pixels of a control that change when it takes the focus: a focus a
// person can see changes a whole frame of them, not a shade.
int PixelsChangedByFocus(WindowManager& w, int feq) {
    // Leaves the control holding the focus, which matters to a caller that goes on with the same
    // window.
    QWidget* control = w.Window().Find(feq)->Widget();
    control->clearFocus();
    // Grabbed through the parent, so that whatever shows behind the control is in both pictures.
    const QImage sin = control->parentWidget()->grab(control->geometry()).toImage();
    control->setFocus(Qt::TabFocusReason);
    const QImage con = control->parentWidget()->grab(control->geometry()).toImage();
    int changed = 0;
    for (int y = 0; y < sin.height(); ++y)
        for (int x = 0; x < sin.width(); ++x) {
            const QColor a = sin.pixelColor(x, y), b = con.pixelColor(x, y);
            // Adds up the differences of the three colours and counts the pixel when they pass
            // 120. A shade 20 apart in each colour gives 60 and does not count; 50 apart gives 150
            // and does. The comparison is evaluated before the +=, so a pixel adds 1 at most.
            changed += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 120;
        }
    return changed;
}

TEST_F(MainPortalTest, TheFocusOnATileShowsAsAFrame) {
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo")
        .Do([](WindowManager& w) {
            for (int boton : {F::BtnAdministrativo, F::BtnAgenda, F::BtnContactos}) {
                QWidget* tile = w.Window().Find(boton)->Widget();
                // About half the perimeter: a tile of 200 by 100 needs 300 changed pixels, and a
                // whole frame one pixel thick has 596.
                EXPECT_GE(PixelsChangedByFocus(w, boton), tile->width() + tile->height()) << boton;
            }
        })
        .Focus(F::BtnAgenda)
        .Screenshot("portal_main_foco")
        .Key(Qt::Key_Space)
        .Do([](WindowManager& w) {
            EXPECT_FALSE(w.Window().Hidden(F::GrupoAgenda));
            w.End();
        });
    Main_Administrativo(LeeInstalacion());
}

// On the agenda and contacts tiles each value stands apart from its prompt
// by at least a blank, so "usuario:" and the user never read as one word.
TEST_F(MainPortalTest, TheTilesValuesStandApartFromTheirPrompts) {
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo").Do([](WindowManager& w) {
        // Each prompt with the value that stands beside it.
        const std::pair<int, int> pares[] = {{F::PromptUsuario, F::Usuario},
                                             {F::PromptFecha, F::Fecha},
                                             {F::PromptHora, F::Hora},
                                             {F::PromptUsuarioContactos, F::UsuarioContactos}};
        for (const auto& [prompt, valor] : pares) {
            auto* etiqueta = qobject_cast<QLabel*>(w.Window().Find(prompt)->Widget());
            QWidget* dato = w.Window().Find(valor)->Widget();
            // Where the text ends, measured from the label's left edge, since the label itself may
            // be wider than its text. Both positions are mapped to the window because prompt and
            // value may have different parents.
            const int finDelPrompt = etiqueta->mapTo(&w.Window(), QPoint(0, 0)).x() +
                                     etiqueta->fontMetrics().horizontalAdvance(etiqueta->text());
            const int inicioDelDato = dato->mapTo(&w.Window(), QPoint(0, 0)).x();
            // With a prompt at 10, a text 50 wide and a blank 4 wide, the value has to begin at 64
            // or further right.
            EXPECT_GE(inicioDelDato - finDelPrompt, etiqueta->fontMetrics().horizontalAdvance(QLatin1Char(' ')))
                << etiqueta->text().toStdString() << " / " << w.Window().TextOf(valor).toStdString();
        }
        w.End();
    });
    Main_Administrativo(LeeInstalacion());
}

TEST_F(MainPortalTest, EnglishChosenAtLoginGivesEnglishTiles) {
    user.When("Login")
        .Press(L::Translate)
        .Type(L::Usuario, "ANA")
        .Type(L::Clave, "CLAVE1")
        .Press(L::IniciarSesion);
    // Played when the login's first step presses the globe; the language chosen there must still
    // hold when the main window opens.
    user.When("Update_Idioma").Press(Update_IdiomaFeq::Ingles);
    user.When("Main_Administrativo")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(F::TituloAdministrativo), "Invoice Management"); })
        .Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
}

TEST_F(MainPortalTest, AnEmptyInstallationIsSeededBeforeTheLogin) {
    Entra("ANA", "CLAVE1");
    user.When("Main_Administrativo").Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    // The fixture adds no record to this table, so the one found comes from the portal's start.
    EXPECT_EQ(Access<ZNNOMSEC>().Records(), 1);
    // Still ANA and BETO: where users exist, no first user is added.
    EXPECT_EQ(Access<SECUSUML>().Records(), 2);
}

// The first run of an installation that did not write its launch codes.
class PrimeraEjecucionPortalTest : public WorkstationTest {
protected:
    // Adds no company, user or launch code, so the portal's start has to provide them.
    PrimeraEjecucionPortalTest() {
        DCT::DRIVER_MYSQL = QString();
        DCT::LANGUAGE = 0;
    }
    // Opens the file anew at each call, so it gives what is written at that moment and not what
    // the portal holds in memory.
    QString Codigo(const char* clave) { return IniFile(PathOf("Meridan.ini")).Read("Instalacion", clave).trimmed(); }
    LanzadorGrabador lanzador;
};

TEST_F(PrimeraEjecucionPortalTest, TheFirstRunWritesRandomLaunchCodesThatTheProgramsReceive) {
    // This user was not added by the test: the seeding creates it when the installation names no
    // other.
    user.When("Login").Type(L::Usuario, "ADMIN").Type(L::Clave, "ADMIN").Press(L::IniciarSesion);
    user.When("Main_Administrativo").Press(F::BtnAdministrativo).Press(F::BtnContabilidad).Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    // Exactly eight characters, capital letters or digits; the anchors rule out anything before or
    // after them.
    const QRegularExpression forma(QStringLiteral("^[A-Z0-9]{8}$"));
    const QString codigoA = Codigo("CodigoA"), codigoB = Codigo("CodigoB");
    EXPECT_TRUE(forma.match(codigoA).hasMatch()) << codigoA.toStdString();
    EXPECT_TRUE(forma.match(codigoB).hasMatch()) << codigoB.toStdString();
    EXPECT_NE(codigoA, "QRL7X2M9") << "never the code written in the source";
    // The file holds the launch codes, so neither the group nor other users may read it. The mask
    // keeps just those two permissions, and the result must be empty.
    EXPECT_EQ(QFile::permissions(PathOf("Meridan.ini")) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
    ASSERT_EQ(lanzador.inicios.size(), 2u);
    // value(0) gives an empty string for an empty list, so a missing argument fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(lanzador.inicios[0].argumentos.value(0), codigoA);
    EXPECT_EQ(lanzador.inicios[1].argumentos.value(0), codigoB);
}

// A workstation set up by hand on a database another station seeded: the
// portal's first start there gives it codes of its own all the same.
TEST_F(PrimeraEjecucionPortalTest, AStationOnASeededDatabaseGetsCodesOfItsOwn) {
    // Stands for the work of the other station: the database is filled, but this station's file
    // has no codes.
    AddCompany();
    AddUser("ANA", "CLAVE1", "Ana Pérez");
    user.When("Login").Type(L::Usuario, "ANA").Type(L::Clave, "CLAVE1").Press(L::IniciarSesion);
    user.When("Main_Administrativo").Press(F::BtnAdministrativo).Do([](WindowManager& w) { w.End(); });
    Main_Administrativo(LeeInstalacion());
    const QRegularExpression forma(QStringLiteral("^[A-Z0-9]{8}$"));
    const QString codigoA = Codigo("CodigoA");
    EXPECT_TRUE(forma.match(codigoA).hasMatch()) << codigoA.toStdString();
    EXPECT_TRUE(forma.match(Codigo("CodigoB")).hasMatch());
    ASSERT_EQ(lanzador.inicios.size(), 1u);
    EXPECT_EQ(lanzador.inicios[0].argumentos.value(0), codigoA) << "Quillon gets the code written here";
}

TEST_F(PrimeraEjecucionPortalTest, AStartThatCannotWriteTheCodesStopsWithTheReason) {
    AddCompany();
    AddUser("ANA", "CLAVE1", "Ana Pérez");
    // A folder where Meridan.ini should be: no rewrite can replace it.
    QFile::remove(PathOf("Meridan.ini"));
    // mkdir fails while a file has that name, hence the removal first.
    ASSERT_TRUE(QDir(Folder()).mkdir("Meridan.ini"));
    Main_Administrativo(LeeInstalacion());
    // The codes are settled before the login, so a failure there means that no window opens at
    // all.
    EXPECT_TRUE(user.OpenedWindows().isEmpty()) << "nobody logs in to start programs without their codes";
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Error");
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error: grabando los códigos de arranque en Meridan.ini.|"))
        << messages.Messages()[0].text.toStdString();
    EXPECT_EQ(GLOBALRESPONSE, 3);
    EXPECT_TRUE(lanzador.inicios.empty());
}

// The window seeds the database and starts the programs with the
// installation the portal's start read and passed on, not with a second
// reading of the file: what the file says by then does not count.
TEST_F(PrimeraEjecucionPortalTest, TheWindowSeedsAndStartsWithTheInstallationItIsGiven) {
    SetStation("Instalacion", "UsuarioInicial", "PRIMERO");
    SetStation("Instalacion", "ClaveInicial", "Inicial9");
    SetStation("Instalacion", "CodigoA", "LEIDO_A1");
    // The copy to be used from here on. It has CodigoA but no CodigoB, so the second code will
    // have to be drawn.
    const Installation leida = LeeInstalacion();
    // Changes the file after the reading. If the window read it again, the user OTRO or the code
    // CAMBIADO would turn up in the checks below.
    SetStation("Instalacion", "UsuarioInicial", "OTRO");
    SetStation("Instalacion", "ClaveInicial", "Otra1");
    SetStation("Instalacion", "CodigoA", "CAMBIADO");
    user.When("Login").Type(L::Usuario, "PRIMERO").Type(L::Clave, "Inicial9").Press(L::IniciarSesion);
    user.When("Main_Administrativo").Press(F::BtnAdministrativo).Press(F::BtnContabilidad).Do([](WindowManager& w) {
        w.End();
    });
    Main_Administrativo(leida);
    // The text after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text.toStdString();
    SEC.CODUSER = "PRIMERO";
    EXPECT_EQ(Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01), Level::Benign) << "the first user given";
    SEC.CODUSER = "OTRO";
    // The user named in the later file must not exist, so this search is expected to find nothing.
    EXPECT_NE(Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01), Level::Benign);
    ASSERT_EQ(lanzador.inicios.size(), 2u);
    EXPECT_EQ(lanzador.inicios[0].argumentos, (QStringList{"LEIDO_A1", "PRIMERO", "Inicial9,0,1"}));
    // The code the given installation lacked is drawn, written and passed on.
    const QString codigoB = lanzador.inicios[1].argumentos.value(0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z0-9]{8}$")).match(codigoB).hasMatch()) << codigoB.toStdString();
    // The program and the file must agree on the drawn code.
    EXPECT_EQ(Codigo("CodigoB"), codigoB);
}

TEST_F(PrimeraEjecucionPortalTest, CodesTheInstallationWroteStay) {
    SetStation("Instalacion", "CodigoA", "INSTAL01");
    SetStation("Instalacion", "CodigoB", "INSTAL02");
    // The login is refused straight away: the codes are dealt with before it, so this is enough to
    // see whether they were replaced.
    user.When("Login").Close();
    Main_Administrativo(LeeInstalacion());
    EXPECT_EQ(Codigo("CodigoA"), "INSTAL01");
    EXPECT_EQ(Codigo("CodigoB"), "INSTAL02");
}

// A working folder whose company database the portal has not opened.
class PortalSinBaseTest : public WindowTest {
protected:
    // Moves the process to a temporary folder and clears the database settings. The old values are
    // saved in the initialisers, before the body changes them, because the working folder and
    // these globals belong to the whole process and later tests use them.
    PortalSinBaseTest()
        : anterior_(QDir::currentPath()), rutaAnterior_(GLO::RUTAPROG), driverAnterior_(DCT::DRIVER_MYSQL.Str()),
          baseAnterior_(DCT::DATABASE_MYSQL.Str()) {
        QDir::setCurrent(carpeta_.path());
        GLO::RUTAPROG = carpeta_.path();
        DCT::DRIVER_MYSQL = QString();
        DCT::DATABASE_MYSQL = QString();
    }
    ~PortalSinBaseTest() override {
        // Runs before the members are destroyed, so the process has left the temporary folder by
        // the time carpeta_ deletes it.
        QDir::setCurrent(anterior_);
        GLO::RUTAPROG = rutaAnterior_;
        DCT::DRIVER_MYSQL = driverAnterior_;
        DCT::DATABASE_MYSQL = baseAnterior_;
    }
    // Declared first, so it exists before the others are filled and is destroyed after them.
    QTemporaryDir carpeta_;
    QString anterior_, rutaAnterior_, driverAnterior_, baseAnterior_;
};

// The portal seeds only the database it creates itself: a company file
// found empty (a truncated one among them) is named and left as it is, and
// nobody logs in with the first user's default password.
TEST_F(PortalSinBaseTest, AnEmptyDatabaseFileIsNamedAndNeitherBuiltNorSeeded) {
    // A database left open by an earlier test would make the portal skip the path tested here.
    ASSERT_EQ(Database::Current(), nullptr);
    const QString archivo = QDir(carpeta_.path()).absoluteFilePath("Meridan.db");
    // Opening for writing and closing at once leaves a file of 0 bytes.
    QFile vacio(archivo);
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    vacio.close();
    Main_Administrativo(LeeInstalacion());
    EXPECT_TRUE(user.OpenedWindows().isEmpty()) << "no login on a database that is not there";
    EXPECT_EQ(GLOBALRESPONSE, 3);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& aviso = messages.Messages().front();
    EXPECT_EQ(aviso.caption, "Mensaje de Error");
    EXPECT_EQ(aviso.icon, Icon::Stop);
    // The message gives the full path with the platform's separators, so the expected text is
    // built in the same way. What follows the bar is not compared.
    EXPECT_TRUE(aviso.text.startsWith("La base de datos de la empresa " + QDir::toNativeSeparators(archivo) +
                                      " no ha sido preparada.|"))
        << aviso.text.toStdString();
    // Made after the run, so it reads the size the portal left behind.
    EXPECT_EQ(QFileInfo(archivo).size(), 0) << "the portal wrote nothing into it";
    // The refused file must not stay behind as the open database either.
    EXPECT_EQ(Database::Current(), nullptr);
}

}  // namespace
