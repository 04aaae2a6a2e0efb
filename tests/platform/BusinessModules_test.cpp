#include "platform/BusinessModules.h"

#include "common/globals.h"
#include "common/testing/WindowTest.h"
#include "common/ui/WindowManager.h"

#include <QApplication>
#include <QDialog>
#include <set>

namespace {

class BusinessModulesTest : public WindowTest {
protected:
    BusinessModulesTest() { BusinessCalls().clear(); }
    ~BusinessModulesTest() override {
        GLO::MOVIMIENTO = GLO::TIPSALIDA = GLO::TIPCOMPRA = GLO::TIPREG = DCT::COMPRAVENTA = 0;
    }
};

TEST_F(BusinessModulesTest, AStandInNamesItsWindowAndRecordsTheDocumentAsItWasAtTheCall) {
    GLO::MOVIMIENTO = 3;
    GLO::TIPSALIDA = 1;
    GLO::TIPCOMPRA = 0;
    GLO::TIPREG = 1;
    DCT::COMPRAVENTA = 1;
    user.When("DEVOLUCIONCOMPRAVENTAS_FORM")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Devolución de notas de entrega");
            GLO::MOVIMIENTO = 7;   // what the window does later is not the call's
        })
        .Press(StandIn::FEQ_CERRAR);
    QORVENTAS::DEVOLUCIONCOMPRAVENTAS_FORM();
    ASSERT_EQ(BusinessCalls().size(), 1u);
    const BusinessCall& call = BusinessCalls()[0];
    EXPECT_EQ(call.library, "QORVENTAS");
    EXPECT_EQ(call.name, "DEVOLUCIONCOMPRAVENTAS_FORM");
    EXPECT_EQ(call.movimiento, 3);
    EXPECT_EQ(call.tipSalida, 1);
    EXPECT_EQ(call.tipCompra, 0);
    EXPECT_EQ(call.tipReg, 1);
    EXPECT_EQ(call.compraVenta, 1);
}

TEST_F(BusinessModulesTest, TheCashOpeningAnswersWhetherItWasDone) {
    user.When("APERTURARCERRARCAJA").Press(StandIn::FEQ_ACEPTAR);
    user.When("APERTURARCERRARCAJA").Press(StandIn::FEQ_CERRAR);
    EXPECT_EQ(QORGLOBAL::APERTURARCERRARCAJA("APE", "CAJERA01"), 1);
    EXPECT_EQ(QORGLOBAL::APERTURARCERRARCAJA("APE", "CAJERA01"), 0);
    ASSERT_EQ(BusinessCalls().size(), 2u);
    EXPECT_EQ(BusinessCalls()[0].arguments, (QStringList{"APE", "CAJERA01"}));
    EXPECT_EQ(BusinessCalls()[0].library, "QORGLOBAL");
}

// Esc closes a stand-in as "&Cerrar" does: nothing was done there.
TEST_F(BusinessModulesTest, EscClosesAStandInAsCerrarDoes) {
    user.When("DEVOLUCIONCOMPRAVENTAS_FORM").Key(Qt::Key_Escape);
    QORVENTAS::DEVOLUCIONCOMPRAVENTAS_FORM();
    user.When("APERTURARCERRARCAJA").Key(Qt::Key_Escape);
    EXPECT_EQ(QORGLOBAL::APERTURARCERRARCAJA("APE", "CAJERA01"), 0);
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"DEVOLUCIONCOMPRAVENTAS_FORM", "APERTURARCERRARCAJA"}));
    EXPECT_EQ(WindowManager::Top(), nullptr);
}

TEST_F(BusinessModulesTest, TheServicesEnquiryOpensBesideTheCallerAndReturnsAtOnce) {
    QORCONSULTAS::CONSULTASERVICIOS();
    QORCONSULTAS::CONSULTASERVICIOS();
    QList<QDialog*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "CONSULTASERVICIOS" && w->isVisible()) open << static_cast<QDialog*>(w);
    EXPECT_EQ(open.size(), 2) << "two choices, two independent enquiries";
    for (QDialog* d : open) {
        EXPECT_FALSE(d->isModal());
        d->close();
    }
    EXPECT_EQ(BusinessCalls().size(), 2u);
}

TEST(BusinessModules, EachPublishedNameIsOneProcedureOfOneLibrary) {
    const QStringList names = BusinessProcedureNames();
    std::set<QString> unique;
    for (const QString& name : names) EXPECT_TRUE(unique.insert(name.section('.', 1)).second) << name.toStdString();
    EXPECT_EQ(BusinessWindowTitle("CLIENTES_BRW"), "Clientes");
    EXPECT_EQ(BusinessWindowTitle("NO_EXISTE"), "");
}

}  // namespace
