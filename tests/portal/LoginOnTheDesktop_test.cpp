// The portal's login as a person meets it on a desktop (scripts/test runs
// these on Xvfb with a window manager): the messages it shows take the
// keyboard from it for a moment, and the focus comes back as the desktop
// gives it back.
#include "portal/Login.h"

#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace portal;

namespace {

namespace F = portal::LoginFeq;

// The program's own message boxes on the screen, each taking the keyboard
// from its window as on a person's desktop, and answered with its default
// button once the desktop has made it the active window.
class AvisosEnPantalla {
public:
    explicit AvisosEnPantalla(MessagePresenter& responder) : responder_(responder) {
        MessagePresenter::Install(nullptr);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Responde(); });
        reloj_.start(50);
    }
    ~AvisosEnPantalla() { MessagePresenter::Install(&responder_); }
    int Cuenta(const QString& texto) const { return int(textos_.count(texto)); }

private:
    void Responde() {
        auto* aviso = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!aviso || !aviso->isActiveWindow()) return;
        textos_ << aviso->text();
        if (QPushButton* boton = aviso->defaultButton()) boton->click();
        else aviso->accept();
    }

    MessagePresenter& responder_;
    QTimer reloj_;
    QStringList textos_;
};

class LoginOnTheDesktop : public WorkstationTest {
protected:
    LoginOnTheDesktop() {
        AddCompany();
        AddUser(QStringLiteral("ANA"), QStringLiteral("CLAVE1"), QStringLiteral("Ana Pérez"));
    }
    void SetUp() override { SkipUnlessOnARealDesktop(); }

    AvisosEnPantalla avisos{messages};
};

// "Olvidé la clave" stands beside the password whenever the password has
// the focus for a user who exists: reached by Tab, and back there after a
// wrong password, whether Tab or a click on "Iniciar sesión" tried it.
TEST_F(LoginOnTheDesktop, ForgotThePasswordShowsWheneverThePasswordHasTheFocus) {
    const auto alLado = [](WindowManager& w) {
        EXPECT_TRUE(w.Window().HasFocus(F::Clave));
        EXPECT_FALSE(w.Window().Hidden(F::Pregunta));
    };
    user.When("Login")
        .WaitActive()
        .TypeKeys(QStringLiteral("ANA"))
        .Key(Qt::Key_Tab)
        .Do(alLado)
        .TypeKeys(QStringLiteral("otra"))
        .Key(Qt::Key_Tab)
        .WaitActive()
        .Do(alLado)
        .TypeKeys(QStringLiteral("mala"))
        .Click(F::IniciarSesion)
        .WaitActive()
        .Do(alLado)
        .Close();
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(avisos.Cuenta(QStringLiteral("Clave desconocida")), 2);
}

}  // namespace
