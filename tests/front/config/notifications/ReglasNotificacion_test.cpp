#include "front/config/notifications/ReglasNotificacion.h"

#include "common/SuscripcionesUsuario.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/testing/WorkstationTest.h"

namespace {

using admin::Operacion;

void Suscribe(const QString& usuario, const QString& modulo, long numero) {
    SECUSUDNOTIFY fila;
    fila.CODUSER = usuario;
    fila.TIPOMODULO = modulo;
    fila.NROSUSCRIPCION = static_cast<Long>(numero);
    fila.EVENTOSUSCRIPCION = QStringLiteral("Evento %1").arg(numero);
    ASSERT_EQ(Access(fila).Insert(), Level::Benign);
}

class ReglasNotificacionTest : public WorkstationTest {};

TEST_F(ReglasNotificacionTest, TheProfileListsModulesInTextOrderThenNumbers) {
    Suscribe("ANA", "CXC", 12);
    Suscribe("ANA", "CXC", 3);
    Suscribe("ANA", "BANCOS", 5);
    Suscribe("ANAB", "BANCOS", 1);   // a code that starts the same is another user
    Suscribe("ALBA", "COMPRAS", 7);
    EXPECT_EQ(admin::PerfilUsuario("ANA"), "5|3|12");
    EXPECT_EQ(admin::PerfilUsuario("ana"), "5|3|12") << "codes compare without letter case";
    EXPECT_EQ(admin::PerfilUsuario("PEDRO"), "");
}

TEST_F(ReglasNotificacionTest, TheSameNumberInTwoModulesIsListedTwice) {
    Suscribe("ANA", "VENTAS", 4);
    Suscribe("ANA", "COMPRAS", 4);
    EXPECT_EQ(admin::PerfilUsuario("ANA"), "4|4");
}

TEST_F(ReglasNotificacionTest, AProfileIsCutToItsFirstHundredCharacters) {
    // 25 numbers of three digits: 25 * 3 + 24 separators = 99 characters.
    std::vector<long> numeros(25, 100);
    EXPECT_EQ(admin::ArmaPerfil(numeros).size(), 99);
    numeros.push_back(7);   // 101 characters: the last one goes
    const QString perfil = admin::ArmaPerfil(numeros);
    EXPECT_EQ(perfil.size(), 100);
    EXPECT_TRUE(perfil.endsWith("100|"));
    numeros.back() = 2147483647;
    EXPECT_EQ(admin::ArmaPerfil(numeros).size(), 100);
    EXPECT_EQ(admin::ArmaPerfil({}), "");
    EXPECT_EQ(admin::ArmaPerfil({9}), "9");
}

TEST_F(ReglasNotificacionTest, ALongSubscriptionListIsReadWholeBeforeTheCut) {
    for (long n = 1; n <= 120; ++n) Suscribe("ANA", "TABLAS", n);
    EXPECT_EQ(admin::NumerosSuscritos("ANA").size(), 120u);
    const QString perfil = admin::PerfilUsuario("ANA");
    EXPECT_EQ(perfil.size(), 100);
    EXPECT_TRUE(perfil.startsWith("1|2|3|"));
}

TEST_F(ReglasNotificacionTest, ASessionIsOpenOnlyWithATokenOtherThanZero) {
    const struct {
        const char* token;
        bool abierta;
    } casos[] = {{"", false}, {"   ", false}, {"0", false}, {" 0 ", false}, {"00", true}, {"A1B2", true}};
    for (const auto& caso : casos) EXPECT_EQ(admin::SesionAbierta(caso.token), caso.abierta) << caso.token;
}

TEST_F(ReglasNotificacionTest, TheStateWarningsHoldEachOnItsOwn) {
    EXPECT_EQ(admin::AvisosServicio(0, 0, "", Operacion::Registro),
              (QStringList{"Dravik no activado", "Dravik no registrado", "Dravik sin incio de sesión"}));
    EXPECT_EQ(admin::AvisosServicio(1, 0, "0", Operacion::Eliminacion),
              (QStringList{"Dravik no registrado", "Dravik sin incio de sesión"}));
    EXPECT_EQ(admin::AvisosServicio(1, 8, "", Operacion::Actualizacion), (QStringList{"Dravik sin inicio de sesión"}));
    EXPECT_EQ(admin::AvisosServicio(0, 8, "T", Operacion::Actualizacion), (QStringList{"Dravik no activado"}));
    EXPECT_TRUE(admin::AvisosServicio(1, 8, "T", Operacion::Registro).isEmpty());
}

TEST_F(ReglasNotificacionTest, RemovingSubscriptionsTakesOnlyThatUsers) {
    for (long n = 1; n <= 60; ++n) Suscribe("ANA", "CXP", n);
    Suscribe("ANAB", "CXP", 1);
    Suscribe("AN", "CXP", 2);
    EXPECT_EQ(BorraSuscripciones("ANA"), Level::Benign);
    SECUSUDNOTIFY cuenta;
    EXPECT_EQ(Access(cuenta).Records(), 2);
    EXPECT_EQ(admin::PerfilUsuario("ANAB"), "1");
    EXPECT_EQ(admin::PerfilUsuario("AN"), "2");
}

}  // namespace
