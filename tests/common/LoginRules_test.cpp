#include "common/LoginRules.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/testing/WorkstationTest.h"

#include <QSqlError>
#include <QSqlQuery>
#include <vector>

namespace {

const QString kExpirada = QStringLiteral("Su clave de acceso al sistema ha expirado.|Desea Ud. cambiarla ahora.");
const QString kBloqueada = QStringLiteral(
    "Su clave de acceso al sistema ha expirado.|No se permitirá el acceso al sistema.|Desea Ud. cambiarla ahora.");

TEST(LoginReglas, PasswordsCompareWithoutCaseAndTrailingBlanks) {
    struct Caso {
        const char* tecleada;
        const char* guardada;
        bool coincide;
    };
    for (const Caso& c : {Caso{"Clave123", "Clave123", true}, Caso{"CLAVE123", "clave123", true},
                          Caso{"clave123   ", "CLAVE123", true}, Caso{"clave123", "clave123  ", true},
                          Caso{" clave123", "clave123", false}, Caso{"clave12", "clave123", false},
                          Caso{"", "", false}, Caso{"  ", "", false}}) {
        SCOPED_TRACE(std::string(c.tecleada) + " / " + c.guardada);
        EXPECT_EQ(ClaveCoincide(c.tecleada, c.guardada), c.coincide);
    }
}

TEST(LoginReglas, AgeingLooksAtTheDeferralsBeforeTheDate) {
    struct Caso {
        Byte vence, prorrogas, dias;
        Long fechaClave;
        EstadoClave estado;
    };
    const Long hoy = DateOf(2024, 3, 15);
    for (const Caso& c : {
             Caso{0, 9, 30, 0, EstadoClave::Vigente},
             Caso{1, 0, 30, hoy - 29, EstadoClave::Vigente},
             Caso{1, 0, 30, hoy - 30, EstadoClave::Expirada},
             Caso{1, 4, 30, hoy - 31, EstadoClave::Expirada},
             Caso{1, 0, 30, 0, EstadoClave::Expirada},
             Caso{1, 5, 30, hoy, EstadoClave::Bloqueada},
             Caso{1, 6, 30, hoy - 60, EstadoClave::Bloqueada},
             Caso{1, 0, 0, hoy, EstadoClave::Expirada},
         }) {
        SECUSUML usuario;
        usuario.VENCE = c.vence;
        usuario.PRORROGAS = c.prorrogas;
        usuario.DIASVENCE = c.dias;
        usuario.FECHACLAVE = c.fechaClave;
        EXPECT_EQ(EstadoDeLaClave(usuario, hoy), c.estado)
            << int(c.vence) << " " << int(c.prorrogas) << " " << (hoy - c.fechaClave);
    }
}

class VencimientoTest : public WorkstationTest {
protected:
    VencimientoTest() { AddUser(QStringLiteral("ANA"), QStringLiteral("CLAVE1")); }

    static Long Hoy() { return DateOf(2024, 3, 15); }
    // Ana's ageing as another workstation writes it; SEC is left unread.
    static void Envejece(Long fechaClave, Byte prorrogas) {
        ASEC.CODUSER = "ANA";
        ASSERT_EQ(Access(ASEC).Fetch(SECUSUML::KEYSEC01), Level::Benign);
        ASEC.VENCE = 1;
        ASEC.DIASVENCE = 30;
        ASEC.FECHACLAVE = fechaClave;
        ASEC.PRORROGAS = prorrogas;
        ASSERT_EQ(Access(ASEC).Update(), Level::Benign);
    }
    static int ProrrogasGuardadas() {
        ASEC.CODUSER = "ANA";
        EXPECT_EQ(Access(ASEC).Fetch(SECUSUML::KEYSEC01), Level::Benign);
        return ASEC.PRORROGAS;
    }
    // Answers every question with `si` and keeps what was asked.
    PasoTrasVencimiento Resuelve(bool si) {
        return ResuelveVencimiento(Hoy(), [this, si](const QString& texto) {
            preguntas.push_back(texto);
            return si;
        });
    }
    std::vector<QString> preguntas;
};

TEST_F(VencimientoTest, EachAgeingAndAnswerLeadsToItsStep) {
    struct Caso {
        Long fechaClave;
        Byte prorrogas;
        bool si;
        PasoTrasVencimiento paso;
        std::vector<QString> preguntas;
        int prorrogasGuardadas;
    };
    for (const Caso& c : {
             Caso{Hoy() - 29, 0, true, PasoTrasVencimiento::Entrar, {}, 0},
             Caso{Hoy() - 30, 2, true, PasoTrasVencimiento::CambiarClave, {kExpirada}, 2},
             Caso{Hoy() - 30, 2, false, PasoTrasVencimiento::Entrar, {kExpirada}, 3},
             Caso{Hoy() - 30, 4, false, PasoTrasVencimiento::Entrar, {kExpirada}, 5},
             Caso{Hoy(), 5, true, PasoTrasVencimiento::CambiarClave, {kBloqueada}, 5},
             Caso{Hoy(), 5, false, PasoTrasVencimiento::Quedarse, {kBloqueada}, 5},
         }) {
        SCOPED_TRACE(std::to_string(Hoy() - c.fechaClave) + " " + std::to_string(c.prorrogas) + " " +
                     std::to_string(c.si));
        preguntas.clear();
        Envejece(c.fechaClave, c.prorrogas);
        ASSERT_TRUE(LeeUsuario(QStringLiteral("ana")));
        EXPECT_EQ(Resuelve(c.si), c.paso);
        EXPECT_EQ(preguntas, c.preguntas);
        EXPECT_EQ(ProrrogasGuardadas(), c.prorrogasGuardadas);
        EXPECT_EQ(SEC.PRORROGAS, c.prorrogasGuardadas) << "the buffer holds what the record holds";
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(VencimientoTest, ADeferralThatCannotBeWrittenIsShownAndKeepsTheUserOut) {
    Envejece(Hoy() - 40, 1);
    ASSERT_TRUE(LeeUsuario(QStringLiteral("ANA")));
    Envejece(Hoy() - 40, 2);   // another workstation, meanwhile
    EXPECT_EQ(Resuelve(false), PasoTrasVencimiento::Quedarse);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& error = messages.Messages().front();
    EXPECT_EQ(error.text, "Error: actualizando usuario. Error: El registro fue modificado desde otra terminal");
    EXPECT_EQ(error.caption, "Mensaje de Error");
    EXPECT_EQ(error.icon, Icon::Stop);
    EXPECT_EQ(SEC.PRORROGAS, 1) << "the buffer keeps the record as it was read";
    EXPECT_EQ(ProrrogasGuardadas(), 2) << "the other workstation's write stands";
}

TEST_F(VencimientoTest, AUserIsFoundByCodeInAnyCaseAndAnUnknownCodeFindsNone) {
    EXPECT_TRUE(LeeUsuario(QStringLiteral("ana")));
    EXPECT_EQ(SEC.CLAVE.Clipped(), "CLAVE1");
    EXPECT_FALSE(LeeUsuario(QStringLiteral("BEATRIZ")));
}

// The check sequence as a login window drives it: what it says, with the
// window's icon, and where it sends the focus.
class ControlAccesoTest : public VencimientoTest {
protected:
    ControlAcceso Control() {
        return ControlAcceso({Icon::Information, Icon::Exclamation, [this] { movimientos.push_back("usuario"); },
                              [this] { movimientos.push_back("clave"); }, [this] { movimientos.push_back("fin"); }});
    }
    std::vector<QString> Textos() const {
        std::vector<QString> textos;
        for (const ShownMessage& m : messages.Messages()) textos.push_back(m.text);
        return textos;
    }
    std::vector<std::string> movimientos;
};

TEST_F(ControlAccesoTest, TheChecksRunInOrderAndTheFirstThatFailsIsTold) {
    AddUser(QStringLiteral("COPIA"), QString());
    struct Caso {
        const char* usuario;
        const char* clave;
        bool aceptada;
        std::vector<QString> textos;
        std::vector<std::string> movimientos;
    };
    for (const Caso& c : {
             Caso{"", "", false, {"No ha indicado el usuario."}, {"usuario"}},
             Caso{"   ", "CLAVE1", false, {"No ha indicado el usuario."}, {"usuario"}},
             Caso{"ANA", "  ", false, {"No ha indicado la clave."}, {"clave"}},
             Caso{"NADIE", "x", false, {" Ud. no está registrado como usuario"}, {"usuario"}},
             Caso{"COPIA", "x", false,
                  {"El usuario no tiene clave asignada.|Consulte al administrador del sistema."}, {"usuario"}},
             Caso{"ANA", "otra", false, {"Clave desconocida"}, {"clave"}},
             Caso{"ana", "clave1  ", true, {}, {}},
         }) {
        SCOPED_TRACE(std::string(c.usuario) + " / " + c.clave);
        messages.Clear();
        movimientos.clear();
        ControlAcceso control = Control();
        EXPECT_EQ(control.CompruebaClave(c.usuario, c.clave), c.aceptada);
        EXPECT_EQ(Textos(), c.textos);
        EXPECT_EQ(movimientos, c.movimientos);
        for (const ShownMessage& m : messages.Messages()) {
            EXPECT_EQ(m.caption, "Mensaje de Advertencia");
            EXPECT_EQ(m.icon, Icon::Information);
        }
    }
    EXPECT_EQ(SEC.CODUSER.Clipped(), "ANA") << "an accepted check leaves the user in the buffer";
}

TEST_F(ControlAccesoTest, OnlyWrongPasswordsCountAndTheFifthEndsTheLogin) {
    ControlAcceso control = Control();
    control.CompruebaClave(QStringLiteral("ANA"), QString());
    control.CompruebaClave(QStringLiteral("NADIE"), QStringLiteral("x"));
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(control.CompruebaClave(QStringLiteral("ANA"), QStringLiteral("mala")));
    EXPECT_EQ(control.Intentos(), 4);
    EXPECT_EQ(movimientos.back(), "clave") << "the fourth still lets the user retry";
    messages.Clear();
    movimientos.clear();
    EXPECT_FALSE(control.CompruebaClave(QStringLiteral("ANA"), QStringLiteral("mala")));
    EXPECT_EQ(Textos(), (std::vector<QString>{"Clave desconocida",
                                              " Número de intentos excedido. Cancelando programa...."}));
    EXPECT_EQ(movimientos, std::vector<std::string>{"fin"});
}

TEST_F(ControlAccesoTest, LeavingTheUserEntrySaysItWithAFullStop) {
    ControlAcceso control = Control();
    EXPECT_FALSE(control.BuscaUsuario(QStringLiteral("NADIE"), ControlAcceso::Momento::AlDejarUsuario));
    EXPECT_FALSE(control.BuscaUsuario(QStringLiteral("NADIE"), ControlAcceso::Momento::AlEntrarClave));
    EXPECT_TRUE(control.BuscaUsuario(QStringLiteral("ana"), ControlAcceso::Momento::AlEntrarClave));
    EXPECT_EQ(Textos(), (std::vector<QString>{" Ud. no está registrado como usuario.",
                                              " Ud. no está registrado como usuario"}));
    EXPECT_EQ(movimientos, (std::vector<std::string>{"usuario", "usuario"}));
}

TEST_F(ControlAccesoTest, TheAgeingQuestionsCarryTheWindowsIconAndDefaultToYes) {
    Envejece(Hoy() - 30, 0);
    ASSERT_TRUE(LeeUsuario(QStringLiteral("ANA")));
    messages.AnswerText(kExpirada, Button::Yes);
    EXPECT_EQ(Control().Vencimiento(Hoy()), PasoTrasVencimiento::CambiarClave);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Confirmación");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Exclamation);
    EXPECT_EQ(messages.Messages()[0].defaultButton, Button::Yes);
}

// A users table that cannot be read is no unknown user: both checks say
// what happened, with the database's reason, and count no attempt.
TEST_F(ControlAccesoTest, AUsersTableThatCannotBeReadIsToldAsSuch) {
    QSqlQuery otroPrograma(Base().Connection());
    ASSERT_TRUE(otroPrograma.exec(QStringLiteral("ALTER TABLE SECUSUML RENAME TO SECUSUML_APARTE")))
        << otroPrograma.lastError().text().toStdString();
    ControlAcceso control = Control();
    EXPECT_FALSE(control.BuscaUsuario(QStringLiteral("ANA"), ControlAcceso::Momento::AlDejarUsuario));
    EXPECT_FALSE(control.CompruebaClave(QStringLiteral("ANA"), QStringLiteral("CLAVE1")));
    EXPECT_EQ(control.Intentos(), 0);
    ASSERT_EQ(messages.Messages().size(), 2u);
    for (const ShownMessage& m : messages.Messages()) {
        EXPECT_EQ(m.text, "Error leyendo usuario. Error: FileDriver: Error|No existe la tabla SECUSUML");
        EXPECT_EQ(m.caption, "Mensaje de Error");
        EXPECT_EQ(m.icon, Icon::Stop);
    }
    EXPECT_EQ(movimientos, (std::vector<std::string>{"usuario", "usuario"}));
}

}  // namespace
