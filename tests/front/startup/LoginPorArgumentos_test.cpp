#include "front/startup/LoginPorArgumentos.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "front/menu/Main_Administrativo.h"
#include "front/startup/LaunchArguments.h"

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
    EXPECT_EQ(dicho.text, "Error leyendo usuario. Error: FileDriver: Error|no such table: SECUSUML");
    EXPECT_EQ(dicho.caption, "Mensaje de Error");
    EXPECT_EQ(dicho.icon, Icon::Stop);
}

}  // namespace
