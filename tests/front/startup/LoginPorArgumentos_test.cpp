#include "front/startup/LoginPorArgumentos.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "front/menu/Main_Administrativo.h"
#include "front/startup/LaunchArguments.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Quillon started by the portal, for a user whose users table cannot be
// read: the start ends, and says why.
class ArranquePorPortalTest : public WorkstationTest {
protected:
    ArranquePorPortalTest() {
        AddCompany();
        AddUser("CAJERA01", "Secreta7");
        SetStation("Instalacion", "CodigoA", "K4T9Q2WX");
        SetStation("Instalacion", "ModoPortal", "1");
        DCT::MODOPORTAL = 1;
    }
    ~ArranquePorPortalTest() override { DCT::MODOPORTAL = 0; }
};

TEST_F(ArranquePorPortalTest, AUsersTableThatCannotBeReadEndsTheStartWithItsReason) {
    QSqlQuery otroPrograma(Base().Connection());
    ASSERT_TRUE(otroPrograma.exec(QStringLiteral("ALTER TABLE SECUSUML RENAME TO SECUSUML_APARTE")))
        << otroPrograma.lastError().text().toStdString();
    const QString linea = LeeInstalacion().codigoA + QStringLiteral(" CAJERA01 Secreta7,0,1");
    admin::Main_Administrativo(admin::SplitLaunchArguments(linea.split(QLatin1Char(' '))), LeeInstalacion(),
                               LeeConexion());
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    EXPECT_EQ(GLOBALRESPONSE, 3);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& dicho = messages.Messages().front();
    EXPECT_EQ(dicho.text, "Error leyendo usuario. Error: FileDriver: Error|No existe la tabla SECUSUML");
    EXPECT_EQ(dicho.caption, "Mensaje de Error");
    EXPECT_EQ(dicho.icon, Icon::Stop);
}

// An installation whose launch codes were never written, or were written
// blank, has no code that lets anyone in: a start whose first argument is
// blank ends as one with a wrong code does, though the two "match".
TEST_F(ArranquePorPortalTest, ABlankCodeAdmitsNobodyWhereTheInstallationsCodesAreBlankOrMissing) {
    const struct {
        const char* nombre;
        const char* instalacion;   // the whole [Instalacion] of Meridan.ini
    } instalaciones[] = {
        {"codes missing", "[Instalacion]\nModoPortal=1\n"},
        {"codes blank", "[Instalacion]\nModoPortal=1\nCodigoA=\nCodigoB=\n"},
        {"codes of blanks", "[Instalacion]\nModoPortal=1\nCodigoA=   \nCodigoB=   \n"},
        {"codes quoted empty", "[Instalacion]\nModoPortal=1\nCodigoA=\"\"\nCodigoB=\"\"\n"},
    };
    const struct {
        const char* nombre;
        QString codigo;
    } arranques[] = {{"blank code", QString()}, {"wrong code", QStringLiteral("CODIGOXX")}};
    for (const auto& instalacion : instalaciones) {
        QFile ini(PathOf(QStringLiteral("Meridan.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(instalacion.instalacion);
        ini.close();
        for (const auto& arranque : arranques) {
            SCOPED_TRACE(std::string(instalacion.nombre) + ", " + arranque.nombre);
            GLOBALRESPONSE = 0;
            admin::Main_Administrativo({arranque.codigo, "CAJERA01", "Secreta7", "0", "1"}, LeeInstalacion(),
                                       LeeConexion());
            EXPECT_TRUE(user.OpenedWindows().isEmpty());
            EXPECT_EQ(GLOBALRESPONSE, 3);
        }
    }
    EXPECT_TRUE(messages.Messages().empty());
    // The same user and password with the installation's own code get in.
    SetStation("Instalacion", "CodigoA", "K4T9Q2WX");
    user.When("Main_Administrativo").Press(admin::Main_AdministrativoFeq::Salir);
    admin::Main_Administrativo({"K4T9Q2WX", "CAJERA01", "Secreta7", "0", "1"}, LeeInstalacion(), LeeConexion());
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Main_Administrativo"});
}

}  // namespace
