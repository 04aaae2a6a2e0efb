#include "front/config/notifications/Update_Detalle_DNotify.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

namespace Forma = admin::Update_Detalle_DNotifyFeq;

std::optional<SECUSUDNOTIFY> Suscripcion(const QString& usuario, const QString& modulo, long numero) {
    SECUSUDNOTIFY fila;
    fila.CODUSER = usuario;
    fila.TIPOMODULO = modulo;
    fila.NROSUSCRIPCION = static_cast<Long>(numero);
    if (Access(fila).TryFetch(SECUSUDNOTIFY::KEYSECD01) != Level::Benign) return std::nullopt;
    return fila;
}

class UpdateDetalleDNotifyTest : public WorkstationTest {
protected:
    UpdateDetalleDNotifyTest() {
        SECD = SECUSUDNOTIFY();
        SECD.CODUSER = "ANA";
        SECD.TIPOMODULO = "CXC";
        SECD.NROSUSCRIPCION = 3;
        SECD.EVENTOSUSCRIPCION = "Cobro recibido";
        EXPECT_EQ(Access<SECUSUDNOTIFY>().Insert(), Level::Benign);
        EXPECT_EQ(Access<SECUSUDNOTIFY>().Fetch(SECUSUDNOTIFY::KEYSECD01), Level::Benign);
        GLOBALRESPONSE = 0;
    }

    void Pide(int pedido) {
        GLOBALREQUEST = pedido;
        admin::Update_Detalle_DNotify();
    }
};

TEST_F(UpdateDetalleDNotifyTest, AnInsertIsRefusedAndAddsNothing) {
    Pide(InsertRecord);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Este procedimiento no permite agregar registros.");
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    SECUSUDNOTIFY cuenta;
    EXPECT_EQ(Access(cuenta).Records(), 1);
}

TEST_F(UpdateDetalleDNotifyTest, ANewSubscriptionShowsNoValidationAndABlankAmount) {
    user.When("Update_Detalle_DNotify")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Modificando");
            EXPECT_TRUE(window.Window().TextOf(Forma::Monto).trimmed().isEmpty());
            EXPECT_TRUE(qobject_cast<QRadioButton*>(window.Window().Find(Forma::NoValida)->Widget())->isChecked());
        })
        .Screenshot("Update_Detalle_DNotify")
        .Press(Forma::Cancelar);
    Pide(ChangeRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(UpdateDetalleDNotifyTest, AChangeOfModuleAndNumberRekeysTheSubscription) {
    user.When("Update_Detalle_DNotify")
        .Type(Forma::Tipo, "BANCOS")
        .Type(Forma::Nro, "5")
        .Press(Forma::PorMenos)
        .Type(Forma::Monto, "1500.75")
        .Press(Forma::Aceptar);
    Pide(ChangeRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_FALSE(Suscripcion("ANA", "CXC", 3));
    const auto movida = Suscripcion("ANA", "BANCOS", 5);
    ASSERT_TRUE(movida);
    EXPECT_EQ(movida->EVENTOSUSCRIPCION.Str(), "Cobro recibido");
    EXPECT_EQ(movida->POR_MAS_MENOS, 2);
    EXPECT_EQ(movida->MONTOAVALIDAR.Value(), Decimal::FromText("1500.75"));
}

TEST_F(UpdateDetalleDNotifyTest, AnyChoiceAndAmountAreStoredUnchecked) {
    user.When("Update_Detalle_DNotify").Type(Forma::Monto, "99").Press(Forma::Aceptar);
    Pide(ChangeRecord);
    EXPECT_EQ(Suscripcion("ANA", "CXC", 3)->POR_MAS_MENOS, 0);
    EXPECT_EQ(Suscripcion("ANA", "CXC", 3)->MONTOAVALIDAR.Value(), Decimal(99));
}

TEST_F(UpdateDetalleDNotifyTest, ADeleteRemovesTheRowAndAViewWritesNothing) {
    user.When("Update_Detalle_DNotify")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "View Record");
            for (int feq : {Forma::Usuario, Forma::Tipo, Forma::Nro, Forma::Evento, Forma::Monto})
                EXPECT_TRUE(qobject_cast<QLineEdit*>(window.Window().Find(feq)->Widget())->isReadOnly()) << feq;
        })
        .Press(Forma::PorMas)
        .Press(Forma::Aceptar);
    Pide(ViewRecord);
    EXPECT_EQ(Suscripcion("ANA", "CXC", 3)->POR_MAS_MENOS, 0);

    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    user.When("Update_Detalle_DNotify")
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().Title(), ""); })
        .Press(Forma::Aceptar);
    Pide(DeleteRecord);
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_FALSE(Suscripcion("ANA", "CXC", 3));
}

TEST_F(UpdateDetalleDNotifyTest, ControlHPutsBackTheAmountOfTheSubscriptionSavedLast) {
    user.When("Update_Detalle_DNotify").Type(Forma::Monto, "250").Press(Forma::Aceptar);
    Pide(ChangeRecord);
    SECD = SECUSUDNOTIFY();
    SECD.CODUSER = "LUIS";
    SECD.TIPOMODULO = "CXP";
    SECD.NROSUSCRIPCION = 4;
    ASSERT_EQ(Access<SECUSUDNOTIFY>().Insert(), Level::Benign);
    ASSERT_EQ(Access<SECUSUDNOTIFY>().Fetch(SECUSUDNOTIFY::KEYSECD01), Level::Benign);
    user.When("Update_Detalle_DNotify")
        .Focus(Forma::Monto)
        .Key(Qt::CTRL | Qt::Key_H)
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::Monto).trimmed(), "250.00"); })
        .Press(Forma::Aceptar);
    Pide(ChangeRecord);
    EXPECT_EQ(Suscripcion("LUIS", "CXP", 4)->MONTOAVALIDAR.Value(), Decimal(250));
}

}  // namespace
