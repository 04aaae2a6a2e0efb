#include "common/LoginRules.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/testing/WorkstationTest.h"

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

}  // namespace
