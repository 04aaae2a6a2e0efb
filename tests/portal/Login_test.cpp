/*
 * Plays scripted sessions against the login window and the language window it opens, and checks
 * the reading of the company on its own. A login test queues steps by window name with user.When
 * and then calls Login(), which runs them and returns 1 when somebody got in and 0 when nobody
 * did. Message boxes are recorded in messages, so texts and counts can be checked during a step or
 * after the call. Results also come back through globals such as GLO, DCT, SEC and PAR, so a test
 * that depends on a starting value sets it first.
 */
#include "portal/Login.h"

#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "portal/AccesosPortal.h"
#include "portal/LeeEmpresaLogin.h"
#include "portal/Update_Idioma.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>

using namespace portal;

namespace {

namespace F = portal::LoginFeq;

// The leading blank is part of the text shown, and the comparison is exact. The full stop is added
// where the text is compared.
const QString kNoRegistrado = " Ud. no está registrado como usuario";

class LoginTest : public WorkstationTest {
protected:
    LoginTest() {
        AddCompany();
        AddUser("ANA", "CLAVE1", "Ana Pérez");
    }

    // Fetches the user into the global SEC, lets cambio alter that record in place and writes it
    // back. A failed ASSERT leaves this helper but not the test that called it.
    void Modifica(const QString& codigo, const std::function<void(SECUSUML&)>& cambio) {
        SEC.CODUSER = codigo;
        ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        cambio(SEC);
        ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    }
    // Returns a copy of SEC, so later fetches do not alter what the caller holds. It uses EXPECT
    // because an ASSERT cannot stand in a function that returns a value; after a failed fetch the
    // copy holds whatever SEC had.
    SECUSUML Lee(const QString& codigo) {
        SEC.CODUSER = codigo;
        EXPECT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        return SEC;
    }
    // Counts exact matches, blanks and punctuation included; the comparison adds 1 or 0 for a
    // message.
    int Cuenta(const QString& texto) {
        int n = 0;
        for (const ShownMessage& m : messages.Messages()) n += m.text == texto;
        return n;
    }
};

TEST_F(LoginTest, TheRightPasswordInAnyCaseLogsInKeepingTheTypedCase) {
    // Starts from the other language, so the 0 found inside the window shows that Login() sets it.
    DCT::LANGUAGE = 1;
    PAR = PARAMEML();   // the company shows as the window reads it
    user.When("Login")
        .Do([](WindowManager& w) {
            EXPECT_EQ(DCT::LANGUAGE, 0);
            EXPECT_EQ(w.Window().TextOf(F::EmpresaPrompt), "Empresa");
            EXPECT_EQ(w.Window().TextOf(F::Nombre).trimmed(), "Comercial Los Andes, C.A.");
            EXPECT_TRUE(w.Window().Hidden(F::InglesUsuario));
            EXPECT_TRUE(w.Window().Hidden(F::Modificar));
        })
        .Type(F::Usuario, "ana")
        .Type(F::Clave, "Clave1")
        .Do([](WindowManager& w) { EXPECT_FALSE(w.Window().Hidden(F::Pregunta)); })
        .Screenshot("portal_login")
        .Press(F::IniciarSesion);
    EXPECT_EQ(Login(), 1);
    // The stored password is CLAVE1: the check ignores case, but the globals keep what was typed,
    // and the main window later hands that text to the programs.
    EXPECT_EQ(GLO::CLAVE.Str(), "Clave1");
    EXPECT_EQ(GLO::CODUSER.Str(), "ana");
    EXPECT_EQ(AccesoAdministrativo, 1);
    EXPECT_EQ(AccesoNomina, 1);
    EXPECT_EQ(AccesoUsuarios, 1);
    EXPECT_TRUE(messages.Messages().empty());
}

// A person at the keyboard: Enter moves on like Tab, from the password to
// "Iniciar sesión" (never to "Olvidé la clave"), and Enter on it logs in.
TEST_F(LoginTest, TypingWithEnterLeadsFromUserToPasswordToIniciarSesion) {
    // Asks the window for its focus widget instead of calling hasFocus(), which in Qt also needs
    // the window to be active.
    auto tieneElFoco = [](WindowManager& w, int feq) { return w.Window().focusWidget() == w.Window().Find(feq)->Widget(); };
    user.When("Login")
        .Type(F::Usuario, "ana")
        .Key(Qt::Key_Return)
        .Do([&](WindowManager& w) { EXPECT_TRUE(tieneElFoco(w, F::Clave)); })
        .Type(F::Clave, "Clave1")
        .Key(Qt::Key_Return)
        .Do([&](WindowManager& w) {
            EXPECT_TRUE(tieneElFoco(w, F::IniciarSesion));
            // Hidden when the window opens, as the first test checks, and visible once user and
            // password are filled in.
            EXPECT_FALSE(w.Window().Hidden(F::Modificar));
            EXPECT_TRUE(messages.Messages().empty());
        })
        .Key(Qt::Key_Return);
    EXPECT_EQ(Login(), 1);
    EXPECT_EQ(GLO::CLAVE.Str(), "Clave1");
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LoginTest, AnUnknownUserIsToldAndStaysOut) {
    user.When("Login")
        .Type(F::Usuario, "NADIE")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& w) {
            // Leaving the field with Tab is enough to raise the message. The ASSERT protects the
            // calls to front() below and ends just this step if it fails.
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().text, kNoRegistrado + ".");
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
            EXPECT_TRUE(w.Window().Find(F::Usuario)->Widget()->hasFocus());
        })
        .Close();
    EXPECT_EQ(Login(), 0);
}

// Esc in the password, or Up, goes back to the user, and the window stays;
// Esc in the user leaves the login with nobody in.
TEST_F(LoginTest, EscInThePasswordGoesBackToTheUserAndInTheUserLeaves) {
    // Either key, pressed in the password, goes back one field; the Escape after it is then
    // pressed in the user and closes the login. With Escape as the first key, two presses are
    // therefore needed to leave.
    for (const int tecla : {int(Qt::Key_Escape), int(Qt::Key_Up)}) {
        user.When("Login")
            .TypeKeys("ANA")
            .Key(Qt::Key_Tab)
            .TypeKeys("CLA")
            .Key(tecla)
            .Do([](WindowManager& w) {
                EXPECT_TRUE(w.Window().HasFocus(F::Usuario));
                EXPECT_FALSE(w.Ending());
            })
            .Key(Qt::Key_Escape);
        EXPECT_EQ(Login(), 0) << tecla;
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LoginTest, AWrongPasswordIsRefusedAndTheRightOneThenLogsIn) {
    user.When("Login")
        .Type(F::Usuario, "ANA")
        .Type(F::Clave, "otra")
        .Press(F::IniciarSesion)
        .Do([this](WindowManager& w) {
            EXPECT_EQ(Cuenta("Clave desconocida"), 1);
            EXPECT_FALSE(w.Ending());
        })
        .Type(F::Clave, "CLAVE1")
        .Press(F::IniciarSesion);
    EXPECT_EQ(Login(), 1);
    // Still 1, so the accepted password added no refusal.
    EXPECT_EQ(Cuenta("Clave desconocida"), 1);
}

TEST_F(LoginTest, TheFifthWrongPasswordEndsTheLogin) {
    Script& s = user.When("Login").Type(F::Usuario, "ANA");
    // Tries mala0 to mala4. The script has no Close: the fifth refusal has to end the window by
    // itself, with its own message after the fifth "Clave desconocida".
    for (int i = 0; i < 5; ++i) s.Type(F::Clave, QStringLiteral("mala%1").arg(i)).Press(F::IniciarSesion);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(Cuenta("Clave desconocida"), 5);
    EXPECT_EQ(Cuenta(" Número de intentos excedido. Cancelando programa...."), 1);
    // No refused password may stay behind in the global that holds the typed one.
    EXPECT_TRUE(GLO::CLAVE.Blank());
}

TEST_F(LoginTest, EmptyUserOrPasswordIsToldFirst) {
    // The first press finds both fields empty and complains of the user alone; the second finds
    // the user filled in and complains of the password. That is why both counts are 1.
    user.When("Login").Press(F::IniciarSesion).Type(F::Usuario, "ANA").Type(F::Clave, "").Press(F::IniciarSesion).Close();
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(Cuenta("No ha indicado el usuario."), 1);
    EXPECT_EQ(Cuenta("No ha indicado la clave."), 1);
}

TEST_F(LoginTest, AnExpiredPasswordMayBePutOffUntilTheFifthDeferral) {
    Modifica("ANA", [](SECUSUML& s) {
        s.VENCE = 1;
        s.DIASVENCE = 30;
        // Changed 30 days ago with a term of 30 days counts as expired; the next test shows that
        // 29 days does not.
        s.FECHACLAVE = Clock::Today() - 30;
        s.PRORROGAS = 4;
    });
    // The message offers Yes as its default, so putting the change off takes an explicit No.
    messages.AnswerText("Desea Ud. cambiarla ahora.", Button::No);
    user.When("Login").Type(F::Usuario, "ANA").Type(F::Clave, "CLAVE1").Press(F::IniciarSesion);
    EXPECT_EQ(Login(), 1);
    // The deferral is counted in the user's record: 4 becomes 5, and this login still gets in.
    EXPECT_EQ(Lee("ANA").PRORROGAS, 5);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().text, "Su clave de acceso al sistema ha expirado.|Desea Ud. cambiarla ahora.");
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Confirmación");
    EXPECT_EQ(messages.Messages().front().defaultButton, Button::Yes);

    // Forgets the first question, so the size checked below belongs to the second login alone.
    // With 5 deferrals already stored that login is refused, and the script has to close the
    // window.
    messages.Clear();
    user.When("Login").Type(F::Usuario, "ANA").Type(F::Clave, "CLAVE1").Press(F::IniciarSesion).Close();
    EXPECT_EQ(Login(), 0);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages().front().text.contains("No se permitirá el acceso al sistema."));
    EXPECT_EQ(Lee("ANA").PRORROGAS, 5);
}

TEST_F(LoginTest, APasswordStillValidLogsInWithoutAQuestion) {
    Modifica("ANA", [](SECUSUML& s) {
        s.VENCE = 1;
        s.DIASVENCE = 30;
        // One day short of the 30-day term.
        s.FECHACLAVE = Clock::Today() - 29;
    });
    user.When("Login").Type(F::Usuario, "ANA").Type(F::Clave, "CLAVE1").Press(F::IniciarSesion);
    EXPECT_EQ(Login(), 1);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LoginTest, ForgottenPasswordWithoutSecretQuestionIsToldAndClearsThePassword) {
    user.When("Login")
        .Type(F::Usuario, "ANA")
        .Type(F::Clave, "CLAVE1")
        .Press(F::Pregunta)
        .Do([this](WindowManager& w) {
            EXPECT_EQ(Cuenta("El usuario indicado no posee pregunta secreta."), 1);
            // The password typed was the right one, yet asking for help empties the field and
            // leaves the focus there.
            EXPECT_EQ(w.Window().TextOf(F::Clave), "");
            EXPECT_TRUE(w.Window().Find(F::Clave)->Widget()->hasFocus());
        })
        .Close();
    EXPECT_EQ(Login(), 0);
}

TEST_F(LoginTest, TheGlobeChoosesEnglishCaptions) {
    user.When("Login").Press(F::Translate).Do([](WindowManager& w) {
        EXPECT_EQ(w.Window().TextOf(F::EmpresaPrompt), "Company");
        EXPECT_EQ(w.Window().TextOf(F::IniciarSesion), "Login");
        EXPECT_FALSE(w.Window().Hidden(F::InglesUsuario));
    }).Close();
    // Queued after the login's script but played in the middle of it, when the globe opens this
    // window. The login's next step runs once a language has been chosen.
    user.When("Update_Idioma").Press(Update_IdiomaFeq::Ingles);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(DCT::LANGUAGE, 1);
}

// Chosen with the keyboard alone: the globe, then a language; the focus
// comes back to the user field, ready for typing, and the globe shows its
// focus as a frame on the dark band.
TEST_F(LoginTest, ALanguageChosenByKeyboardLeavesTheFocusOnTheUser) {
    for (int idioma : {Update_IdiomaFeq::Ingles, Update_IdiomaFeq::Espanol}) {
        user.When("Login")
            .Focus(F::Translate)
            .Do([](WindowManager& w) {
                // The globe as it shows on its band.
                QWidget* globo = w.Window().Find(F::Translate)->Widget();
                // Takes the focus away first, so the two pictures differ by the focus alone. Both
                // are grabbed through the parent to include the band behind the globe.
                globo->clearFocus();
                const QImage sin = globo->parentWidget()->grab(globo->geometry()).toImage();
                // Tells Qt that the focus came from the keyboard, which a style may require before
                // it draws a focus frame.
                globo->setFocus(Qt::TabFocusReason);
                const QImage con = globo->parentWidget()->grab(globo->geometry()).toImage();
                int blancos = 0;
                // Counts pixels that turn from darker than 200 to lighter than 230; the gap
                // between the limits leaves out slight changes of shade.
                for (int y = 0; y < con.height(); ++y)
                    for (int x = 0; x < con.width(); ++x)
                        blancos += con.pixelColor(x, y).lightness() > 230 && sin.pixelColor(x, y).lightness() < 200;
                // Half the perimeter, roughly: a 32 by 32 globe needs 64 pixels, and a full frame
                // one pixel thick has 124.
                EXPECT_GE(blancos, globo->width() + globo->height());
            })
            .Screenshot("login_globo_foco")
            .Key(Qt::Key_Space)
            .Do([](WindowManager& w) {
                EXPECT_TRUE(w.Window().HasFocus(F::Usuario));
                // Ends the window with nobody logged in, so the result of Login() below is not
                // checked.
                w.End();
            });
        user.When("Update_Idioma").Focus(idioma).Key(Qt::Key_Space);
        Login();
        EXPECT_EQ(DCT::LANGUAGE, idioma == Update_IdiomaFeq::Ingles ? 1 : 0);
    }
}

// Qt's own dialogs follow the language chosen at the login.
TEST_F(LoginTest, StandardDialogsSpeakTheLanguageChosen) {
    // Builds a step for the script. It runs later, so it captures the two pointers by value; they
    // point to literals, which last as long as the program.
    const auto dialogos = [](const char* buscarEn, const char* imprimir) {
        return [=](WindowManager&) {
            QFileDialog archivos;
            // A native dialog would have no Qt label to read.
            archivos.setOption(QFileDialog::DontUseNativeDialog);
            EXPECT_EQ(archivos.findChild<QLabel*>("lookInLabel")->text(), QString::fromUtf8(buscarEn));
            // Asks the installed translation directly, without opening a print dialog.
            EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QString::fromUtf8(imprimir));
        };
    };
    user.When("Login")
        .Do(dialogos("Ver en:", "Imprimir"))
        .Press(F::Translate)
        .Do(dialogos("Look in:", "Print"))
        .Press(F::Translate)
        .Do(dialogos("Ver en:", "Imprimir"))
        .Close();
    // Two scripts for one window are used in the order queued: the first press of the globe gets
    // English, the second Spanish.
    user.When("Update_Idioma").Press(Update_IdiomaFeq::Ingles);
    user.When("Update_Idioma").Press(Update_IdiomaFeq::Espanol);
    Login();
}

TEST(TextosInglesLogin, SevenCaptionsInWindowOrder) {
    EXPECT_EQ(login::TextosInglesLogin(), (QStringList{"Company", "User", "Password", "Change password",
                                                        "Forgot password?", "Login", "Version"}));
}

// Adds no company by itself, so a test can run without one.
class LeeEmpresaLoginTest : public WorkstationTest {};

TEST_F(LeeEmpresaLoginTest, BlankDefaultsAreFilledAndWritten) {
    AddCompany();
    SetStation("Sistemas", "Reportes", "/srv/reportes");
    ASSERT_TRUE(LeeEmpresaLogin());
    // Empties the record in memory, so the values checked come from the table and not from what
    // LeeEmpresaLogin() left in PAR.
    PAR = PARAMEML();
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
    EXPECT_EQ(PAR.MASKDECCANT.Str(), "@n-15.2");
    EXPECT_EQ(PAR.PRECIOVENTAD, 3);
    // The station's report folder followed by the logo's file name.
    EXPECT_EQ(PAR.LOGOEMPRESA.Str(), "/srv/reportes/LogoEmpre.gif");
    EXPECT_EQ(DCT::MASKCANT.Str(), "@n-15.2");
}

TEST_F(LeeEmpresaLoginTest, AMissingCompanyIsToldAndFails) {
    EXPECT_FALSE(LeeEmpresaLogin());
    ASSERT_EQ(messages.Messages().size(), 1u);
    // Just the start is compared, because the cause of the failure follows it.
    EXPECT_TRUE(messages.Messages().front().text.startsWith("Error: leyendo archivo de Empresa 01. Error : "));
}

}  // namespace
