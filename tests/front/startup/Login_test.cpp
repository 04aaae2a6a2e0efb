#include "front/startup/Login.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/windows/CambiaClave.h"
#include "common/ui/WindowManager.h"

#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace admin;
using namespace admin::login;

namespace {

namespace F = admin::LoginFeq;
namespace C = CambiaClaveFeq;

const QString kDesconocida = QStringLiteral("Clave desconocida");
const QString kExpirada = QStringLiteral("Su clave de acceso al sistema ha expirado.|Desea Ud. cambiarla ahora.");
const QString kBloqueada = QStringLiteral(
    "Su clave de acceso al sistema ha expirado.|No se permitirá el acceso al sistema.|Desea Ud. cambiarla ahora.");
const QString kExcedido = QStringLiteral(" Número de intentos excedido. Cancelando programa....");

Long Hoy() { return DateOf(2024, 3, 15); }

// Answers like the test's responder, after doing something first when a
// question is asked (another workstation's write, say).
class AlPreguntar final : public MessagePresenter {
public:
    AlPreguntar(MessageResponder& responder, std::function<void()> antes)
        : responder_(responder), antes_(std::move(antes)) {
        MessagePresenter::Install(this);
    }
    ~AlPreguntar() override { MessagePresenter::Install(&responder_); }
    int Present(const MessageRequest& request) override {
        if (request.buttons & Button::Yes) antes_();
        return responder_.Present(request);
    }

private:
    MessageResponder& responder_;
    std::function<void()> antes_;
};

class LoginTest : public WorkstationTest {
protected:
    LoginTest() {
        AddCompany();
        CFI = CONFIGFISCAL();
        CFI.CODIGO = "1";
        EXPECT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        DCT::CODIGOPAIS = "58";
        GLO::CODUSER = "anterior";
    }

    // The ageing fields of a user already added.
    void Envejece(const QString& codigo, Byte vence, Long fechaClave, Byte prorrogas = 0, Byte dias = 30) {
        ASEC.CODUSER = codigo;
        ASSERT_EQ(Access(ASEC).Fetch(SECUSUML::KEYSEC01), Level::Benign);
        ASEC.VENCE = vence;
        ASEC.DIASVENCE = dias;
        ASEC.PRORROGAS = prorrogas;
        ASEC.FECHACLAVE = fechaClave;
        ASSERT_EQ(Access(ASEC).Update(), Level::Benign);
    }
    SECUSUML Guardado(const QString& codigo = QStringLiteral("ADMIN")) {
        ASEC.CODUSER = codigo;
        EXPECT_EQ(Access(ASEC).Fetch(SECUSUML::KEYSEC01), Level::Benign);
        return ASEC;
    }
    std::vector<QString> Textos() const {
        std::vector<QString> textos;
        for (const ShownMessage& m : messages.Messages()) textos.push_back(m.text);
        return textos;
    }
    int Veces(const QString& texto) const {
        const std::vector<QString> textos = Textos();
        return static_cast<int>(std::count(textos.begin(), textos.end(), texto));
    }
    static bool TieneElFoco(WindowManager& window, int feq) {
        return window.Window().focusWidget() == window.Window().Find(feq)->Widget();
    }
    static bool Visible(WindowManager& window, int feq) { return !window.Window().Hidden(feq); }
    // User and password typed, then "Aceptar".
    static Script& Entra(Script& script, const QString& usuario, const QString& clave) {
        return script.Type(F::Usuario, usuario).Type(F::Clave, clave).Press(F::Aceptar);
    }
};

// ---- the rules ----

TEST(LoginReglas, AKeyGoesInAtTheCaret) {
    struct Caso {
        const char* campo;
        int posicion;
        const char* tecla;
        int tamano;
        const char* resultado;
    };
    for (const Caso& c : {
             Caso{"", 1, "A", 19, "A"},
             Caso{"DMIN", 1, "A", 19, "ADMIN"},
             Caso{"ADMN", 4, "I", 19, "ADMIN"},
             Caso{"ADMI", 5, "N", 19, "ADMIN"},
             Caso{"ADMI", 40, "N", 19, "ADMIN"},
             Caso{"AB", 2, " ", 19, "AB"},
             Caso{"   ", 3, "Ñ", 19, "Ñ"},
             Caso{"0123456789", 1, "X", 10, "X012345678"},
             Caso{"0123456789", 11, "X", 10, "0123456789"},
         }) {
        SCOPED_TRACE(std::string(c.campo) + " @" + std::to_string(c.posicion) + " " + c.tecla);
        EXPECT_EQ(InsertaTecla(QString::fromUtf8(c.campo), c.posicion, QString::fromUtf8(c.tecla), c.tamano),
                  QString::fromUtf8(c.resultado));
    }
}

TEST(LoginReglas, TheFlagFollowsTheCountryCode) {
    EXPECT_EQ(BanderaDelPais("58"), 61);
    EXPECT_EQ(ImagenDeBandera(61), "..\\Imagenes\\Venezuela.JPG");
    EXPECT_EQ(BanderaDelPais("34  "), 80);
    EXPECT_EQ(ImagenDeBandera(80), "..\\Imagenes\\Espania.JPG");
    EXPECT_EQ(ImagenDeBandera(BanderaDelPais("506")), "..\\Imagenes\\Costarica.JPG");
    EXPECT_EQ(BanderaDelPais("1"), 0);
    EXPECT_EQ(BanderaDelPais("5"), 0);
    EXPECT_EQ(BanderaDelPais(""), 0);
}

// ---- the window ----

TEST_F(LoginTest, OpensWithTheCompanyAndTheFlagAndTheFocusOnTheUser) {
    user.When("Login")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(F::Nombre), "Comercial Los Andes, C.A.");
            EXPECT_EQ(window.Window().TextOf(F::NumFiscal), "J-30123456-7");
            EXPECT_EQ(window.Window().TextOf(F::Usuario), "");
            for (int bandera = 61; bandera <= 80; ++bandera)
                EXPECT_EQ(Visible(window, bandera), bandera == 61) << bandera;
            EXPECT_FALSE(Visible(window, F::Olvido));
            EXPECT_FALSE(Visible(window, F::Cambiar));
            EXPECT_FALSE(Visible(window, F::GrupoTeclado));
            EXPECT_TRUE(TieneElFoco(window, F::Usuario));
            EXPECT_EQ(static_cast<QLineEdit*>(window.Window().Find(F::Clave)->Widget())->echoMode(), QLineEdit::Password);
            EXPECT_EQ(GLO::ENTER, 1);
            EXPECT_EQ(DCT::FECHAPROCESO, Hoy());
        })
        .Type(F::Usuario, "admin")
        .Type(F::Clave, "Clave123")
        .Screenshot("login")
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(GLO::CODUSER, "admin") << "after a 0 the code typed stays";
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LoginTest, ACountryWithoutFlagShowsNone) {
    DCT::CODIGOPAIS = "1";
    user.When("Login")
        .Do([](WindowManager& window) {
            for (int bandera = 61; bandera <= 80; ++bandera) EXPECT_FALSE(Visible(window, bandera)) << bandera;
        })
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
}

TEST_F(LoginTest, TheRightPasswordLogsInWhateverItsCaseAndTrailingBlanks) {
    for (const QString& clave : {QStringLiteral("Clave123"), QStringLiteral("CLAVE123"), QStringLiteral("clave123  ")}) {
        SCOPED_TRACE(clave.toStdString());
        DCT::ACTCLIENTE = 0;
        Entra(user.When("Login"), "admin", clave);
        EXPECT_EQ(Login(), 1);
        EXPECT_EQ(GLO::CODUSER, "admin") << "the code as typed";
        EXPECT_EQ(SEC.CODUSER, "ADMIN") << "the user's record in the buffer";
        EXPECT_EQ(DCT::ACTCLIENTE, 1) << "the user's rights loaded";
        EXPECT_TRUE(messages.Messages().empty());
    }
}

TEST_F(LoginTest, AnUnknownUserIsToldOnceWhenTheUserEntryIsLeft) {
    user.When("Login")
        .Type(F::Usuario, "NADIE")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(Textos(), std::vector<QString>{" Ud. no está registrado como usuario."});
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
            EXPECT_EQ(messages.Messages().front().icon, Icon::Exclamation);
            EXPECT_TRUE(TieneElFoco(window, F::Usuario));
            EXPECT_FALSE(Visible(window, F::Olvido));
        })
        .Key(Qt::Key_Tab)   // unchanged: only the password entry's look-up runs
        .Do([this](WindowManager& window) {
            EXPECT_EQ(Textos().back(), " Ud. no está registrado como usuario");
            EXPECT_TRUE(TieneElFoco(window, F::Usuario));
        })
        // Sent back to the user entry, the person cannot type a password:
        // Aceptar asks for it, and the password entry's look-up tells the
        // unknown user once more and sends the focus back.
        .Do([this](WindowManager&) { messages.Clear(); })
        .Press(F::Aceptar)
        .Do([this](WindowManager& window) {
            EXPECT_EQ(Textos(), (std::vector<QString>{"No ha indicado la clave.", " Ud. no está registrado como usuario"}));
            EXPECT_TRUE(TieneElFoco(window, F::Usuario));
        })
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
}

TEST_F(LoginTest, AKnownUserShowsTheForgotButtonWhileThePasswordIsEntered) {
    user.When("Login")
        .Type(F::Usuario, "admin")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            EXPECT_TRUE(TieneElFoco(window, F::Clave));
            EXPECT_TRUE(Visible(window, F::Olvido));
        })
        .Key(Qt::Key_Up)
        .Do([](WindowManager& window) {
            EXPECT_TRUE(TieneElFoco(window, F::Usuario)) << "Up in the password goes back to the user";
            EXPECT_FALSE(Visible(window, F::Olvido));
        })
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
}

TEST_F(LoginTest, EmptyUserOrPasswordIsToldOnAceptar) {
    user.When("Login")
        .Press(F::Aceptar)
        .Do([this](WindowManager& window) {
            EXPECT_EQ(Textos(), std::vector<QString>{"No ha indicado el usuario."});
            EXPECT_TRUE(TieneElFoco(window, F::Usuario));
        })
        .Type(F::Usuario, "admin")
        .Press(F::Aceptar)
        .Do([this](WindowManager& window) {
            EXPECT_EQ(Textos().back(), "No ha indicado la clave.");
            EXPECT_TRUE(TieneElFoco(window, F::Clave));
        })
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(messages.Messages().size(), 2u) << "one message per press, not one per check run";
}

TEST_F(LoginTest, FourWrongPasswordsLeaveTheUserARetry) {
    Script& script = user.When("Login").Type(F::Usuario, "admin");
    for (int i = 0; i < 4; ++i) {
        script.Type(F::Clave, "mala").Press(F::Aceptar).Do([](WindowManager& window) {
            EXPECT_TRUE(TieneElFoco(window, F::Clave));
        });
    }
    script.Type(F::Clave, "Clave123").Press(F::Aceptar);
    EXPECT_EQ(Login(), 1);
    EXPECT_EQ(Textos(), std::vector<QString>(4, kDesconocida));
    EXPECT_EQ(messages.Messages().front().icon, Icon::Exclamation);
}

TEST_F(LoginTest, TheFifthWrongPasswordEndsTheLogin) {
    Script& script = user.When("Login").Type(F::Usuario, "admin");
    for (int i = 0; i < 5; ++i) script.Type(F::Clave, "mala").Press(F::Aceptar);
    EXPECT_EQ(Login(), 0);
    std::vector<QString> esperados(5, kDesconocida);
    esperados.push_back(kExcedido);
    EXPECT_EQ(Textos(), esperados);
}

TEST_F(LoginTest, TheFocusReachingAceptarCountsAnAttempt) {
    Script& script = user.When("Login").Type(F::Usuario, "admin");
    for (int i = 0; i < 3; ++i) {
        script.Type(F::Clave, "mala").Key(Qt::Key_Tab).Do([i, this](WindowManager& window) {
            EXPECT_EQ(Veces(kDesconocida), i + 1);
            EXPECT_TRUE(TieneElFoco(window, F::Clave)) << "a wrong password can't keep the focus on Aceptar";
        });
    }
    script.Type(F::Clave, "mala").Focus(F::Aceptar);
    script.Type(F::Clave, "mala").Press(F::Aceptar);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(Veces(kDesconocida), 5);
    EXPECT_EQ(Textos().back(), kExcedido);
}

// Alt+A presses "Aceptar" as a click does: the focus reaches the button
// first, so a wrong password is told once and the right one logs in.
TEST_F(LoginTest, AltAPressesAceptarAsAClickDoes) {
    user.When("Login")
        .Type(F::Usuario, "admin")
        .Type(F::Clave, "mala")
        .Key(Qt::ALT | Qt::Key_A)
        .Do([this](WindowManager& window) {
            // Qt shows the press for a moment before the button acts.
            EXPECT_TRUE(QTest::qWaitFor([this] { return Veces(kDesconocida) > 0; }, 2000));
            EXPECT_TRUE(TieneElFoco(window, F::Clave));
        })
        .Type(F::Clave, "Clave123")
        .Key(Qt::ALT | Qt::Key_A);
    EXPECT_EQ(Login(), 1);
    EXPECT_EQ(Textos(), std::vector<QString>{kDesconocida}) << "one attempt per press";
}

// A person at the keyboard: Enter moves on like Tab, and Enter on the
// button presses it.
TEST_F(LoginTest, TypingWithEnterLeadsFromUserToPasswordToAceptar) {
    user.When("Login")
        .Type(F::Usuario, "admin")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneElFoco(window, F::Clave)); })
        .Type(F::Clave, "Clave123")
        .Key(Qt::Key_Return)
        .Do([this](WindowManager& window) {
            EXPECT_TRUE(TieneElFoco(window, F::Aceptar));
            EXPECT_TRUE(messages.Messages().empty());
        })
        .Key(Qt::Key_Return);
    EXPECT_EQ(Login(), 1);
    EXPECT_EQ(GLO::CODUSER, "admin");
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LoginTest, TheRightPasswordReachingAceptarShowsTheChangeButton) {
    user.When("Login")
        .Type(F::Usuario, "admin")
        .Type(F::Clave, "clave123")
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& window) {
            EXPECT_TRUE(TieneElFoco(window, F::Aceptar));
            EXPECT_TRUE(Visible(window, F::Cambiar));
            EXPECT_FALSE(Visible(window, F::Olvido));
        })
        .Key(Qt::Key_Return);   // Enter on a button presses it
    EXPECT_EQ(Login(), 1);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LoginTest, AUserWithoutPasswordNeverLogsInAndSpendsNoAttempts) {
    AddUser(QStringLiteral("NUEVO"), QString());
    Script& script = user.When("Login");
    for (int i = 0; i < 6; ++i) script.Type(F::Usuario, "nuevo").Type(F::Clave, "cualquiera").Press(F::Aceptar);
    script.Do([this](WindowManager& window) {
              EXPECT_EQ(Veces("El usuario no tiene clave asignada.|Consulte al administrador del sistema."), 6);
              EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
              EXPECT_EQ(messages.Messages().front().icon, Icon::Exclamation);
              EXPECT_TRUE(TieneElFoco(window, F::Usuario));
          })
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(Veces(kDesconocida), 0);
}

TEST_F(LoginTest, AgeingAsksOnlyOnceThePasswordHasExpired) {
    struct Caso {
        Byte vence;
        Long fechaClave;
        Byte prorrogas;
        bool pregunta;
    };
    for (const Caso& c : {Caso{1, Hoy() - 30, 0, true}, Caso{1, Hoy() - 29, 0, false}, Caso{1, 0, 2, true},
                          Caso{0, 0, 9, false}}) {
        SCOPED_TRACE(std::to_string(c.vence) + " " + std::to_string(Hoy() - c.fechaClave));
        messages.Clear();
        Envejece("ADMIN", c.vence, c.fechaClave, c.prorrogas);
        messages.AnswerText(kExpirada, Button::No);
        Entra(user.When("Login"), "admin", "Clave123");
        EXPECT_EQ(Login(), 1);
        if (c.pregunta) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            const ShownMessage& m = messages.Messages().front();
            EXPECT_EQ(m.text, kExpirada);
            EXPECT_EQ(m.caption, "Mensaje de Confirmación");
            EXPECT_EQ(m.icon, Icon::Question);
            EXPECT_EQ(m.buttons, Button::Yes | Button::No);
            EXPECT_EQ(m.defaultButton, Button::Yes);
            EXPECT_EQ(Guardado().PRORROGAS, c.prorrogas + 1) << "the deferral is written";
        } else {
            EXPECT_TRUE(messages.Messages().empty());
            EXPECT_EQ(Guardado().PRORROGAS, c.prorrogas);
        }
    }
}

TEST_F(LoginTest, TheFifthDeferralLogsInAndTheSixthLoginIsRefused) {
    Envejece("ADMIN", 1, Hoy() - 45, 4);
    messages.AnswerText(kExpirada, Button::No);
    messages.AnswerText(kBloqueada, Button::No);
    Entra(user.When("Login"), "admin", "Clave123");
    EXPECT_EQ(Login(), 1);
    EXPECT_EQ(Guardado().PRORROGAS, 5);

    messages.Clear();
    Entra(user.When("Login"), "admin", "Clave123")
        .Do([this](WindowManager& window) {
            EXPECT_EQ(Textos(), std::vector<QString>{kBloqueada});
            EXPECT_TRUE(TieneElFoco(window, F::Aceptar));
        })
        .Press(F::Aceptar)
        .Do([this](WindowManager&) { EXPECT_EQ(Veces(kBloqueada), 2) << "No keeps the user out every time"; })
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(Guardado().PRORROGAS, 5);
}

TEST_F(LoginTest, FiveDeferralsBlockEvenAPasswordChangedToday) {
    Envejece("ADMIN", 1, Hoy(), 5);
    messages.AnswerText(kBloqueada, Button::No);
    Entra(user.When("Login"), "admin", "Clave123").Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(Textos(), std::vector<QString>{kBloqueada});
}

TEST_F(LoginTest, ADeferralThatCannotBeWrittenIsShownAndLetsNobodyIn) {
    Envejece("ADMIN", 1, Hoy() - 40, 1);
    messages.AnswerText(kExpirada, Button::No);
    AlPreguntar otraEstacion(messages, [this] { Envejece("ADMIN", 1, Hoy() - 40, 2); });
    Entra(user.When("Login"), "admin", "Clave123")
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 2u);
            const ShownMessage& error = messages.Messages().back();
            EXPECT_EQ(error.text, "Error: actualizando usuario. Error: El registro fue modificado desde otra terminal");
            EXPECT_EQ(error.caption, "Mensaje de Error");
            EXPECT_EQ(error.icon, Icon::Stop);
            EXPECT_TRUE(TieneElFoco(window, F::Aceptar));
        })
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(Guardado().PRORROGAS, 2) << "the other workstation's write stands";
}

TEST_F(LoginTest, ChangingAnExpiredPasswordLogsIn) {
    Envejece("ADMIN", 1, Hoy() - 40, 5);
    messages.AnswerText(kBloqueada, Button::Yes);
    Entra(user.When("Login"), "admin", "Clave123");
    user.When("CambiaClave").Type(C::Clave1, "Nueva99").Type(C::Clave2, "Nueva99").Press(C::Aceptar);
    EXPECT_EQ(Login(), 1);
    const SECUSUML guardado = Guardado();
    EXPECT_EQ(guardado.CLAVE, "Nueva99");
    EXPECT_EQ(guardado.PRORROGAS, 0);
    EXPECT_EQ(guardado.FECHACLAVE, Hoy());
    EXPECT_EQ(Textos(), std::vector<QString>{kBloqueada});
}

TEST_F(LoginTest, ACancelledChangeLeavesTheUserOut) {
    Envejece("ADMIN", 1, Hoy() - 40, 0);
    messages.AnswerText(kExpirada, Button::Yes);
    Entra(user.When("Login"), "admin", "Clave123")
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneElFoco(window, F::Aceptar)); })
        .Press(F::Cancelar);
    user.When("CambiaClave").Type(C::Clave1, "Nueva99").Type(C::Clave2, "Nueva99").Press(C::Cancelar);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(Guardado().CLAVE, "Clave123");
    EXPECT_EQ(Guardado().PRORROGAS, 0);
}

TEST_F(LoginTest, TheChangeButtonChangesThePasswordAndLogsIn) {
    user.When("Login")
        .Type(F::Usuario, "admin")
        .Type(F::Clave, "Clave123")
        .Focus(F::Aceptar)
        .Press(F::Cambiar);
    user.When("CambiaClave").Type(C::Clave1, "otra1234").Type(C::Clave2, "otra1234").Press(C::Aceptar);
    EXPECT_EQ(Login(), 1);
    EXPECT_EQ(Guardado().CLAVE, "otra1234");
    EXPECT_EQ(Guardado().CLAVEANT, "Clave123");
    EXPECT_EQ(GLO::CLAVE, "otra1234");
}

TEST_F(LoginTest, TheOnScreenKeyboardTypesWhereTheCaretIs) {
    QSize sinTeclado;
    Script& script = user.When("Login")
        .Do([&sinTeclado](WindowManager& window) { sinTeclado = window.Window().size(); })
        .Press(F::Teclado)
        .Do([&sinTeclado](WindowManager& window) {
            EXPECT_TRUE(Visible(window, F::GrupoTeclado));
            EXPECT_GT(window.Window().height(), sinTeclado.height()) << "the window grows to show the keyboard";
        })
        .Screenshot("login-teclado")
        .Type(F::Usuario, "DMIN")
        .Do([](WindowManager& window) {
            static_cast<QLineEdit*>(window.Window().Find(F::Usuario)->Widget())->setCursorPosition(0);
        })
        .Press(ControlDeTecla("A"))
        .Press(ControlDeTecla(" "))
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(F::Usuario), "ADMIN") << "in front of the text; a space adds nothing";
            EXPECT_EQ(GLO::CODUSER, "ADMIN");
            EXPECT_TRUE(TieneElFoco(window, F::Usuario)) << "the keys never take the focus";
        })
        .Press(F::TeclaEntrar)
        .Do([](WindowManager& window) { EXPECT_TRUE(TieneElFoco(window, F::Clave)); })
        .Press(ControlDeTecla("9"))
        .Press(ControlDeTecla("Ñ"))
        .Press(F::TeclaBorrar)
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(F::Clave), "");
            EXPECT_TRUE(TieneElFoco(window, F::Clave));
        });
    for (const char* tecla : {"C", "L", "A", "V", "E", "1", "2", "3"}) script.Press(ControlDeTecla(tecla));
    script
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().TextOf(F::Clave), "CLAVE123") << "keys read in the order pressed";
        })
        .Press(F::TeclaEntrar)
        .Do([](WindowManager& window) {
            EXPECT_TRUE(TieneElFoco(window, F::Aceptar));
            EXPECT_TRUE(Visible(window, F::Cambiar)) << "the password checked as the focus reached Aceptar";
        })
        .Press(F::Teclado)
        .Do([&sinTeclado](WindowManager& window) {
            EXPECT_FALSE(Visible(window, F::GrupoTeclado));
            EXPECT_EQ(window.Window().size(), sinTeclado) << "pressed twice, the window is as it opened";
        })
        .Press(F::Aceptar);
    EXPECT_EQ(Login(), 1);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(LoginTest, TheKeyboardsEnterLooksTheUserUp) {
    user.When("Login")
        .Press(F::Teclado)
        .Type(F::Usuario, "NADIE")
        .Press(F::TeclaEntrar)
        .Do([this](WindowManager& window) {
            EXPECT_EQ(Textos(), std::vector<QString>{" Ud. no está registrado como usuario."});
            EXPECT_TRUE(TieneElFoco(window, F::Usuario));
        })
        .Press(F::Cancelar);
    EXPECT_EQ(Login(), 0);
}

TEST_F(LoginTest, AnUnreadableCompanyIsShownAndEndsTheLogin) {
    ASSERT_EQ(Access<PARAMEML>().Delete(), Level::Benign);
    EXPECT_EQ(Login(), 0);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().text,
              "Error: leyendo archivo de Empresa 01. Error : El registro no se encuentra");
    EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Advertencia");
    EXPECT_EQ(messages.Messages().front().icon, Icon::Exclamation);
    EXPECT_TRUE(user.OpenedWindows().isEmpty()) << "the window ends before anyone can use it";
}

// Esc in the user entry leaves as Cancel does, with result 0.
TEST_F(LoginTest, EscInTheUserEntryLeavesWithResultZero) {
    user.When("Login").WaitActive().TypeKeys("admin").Key(Qt::Key_Escape);
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(GLO::CODUSER, "admin");
}

}  // namespace
