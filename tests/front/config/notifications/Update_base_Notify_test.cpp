/*
 * Drives the form that shows a notification event and checks who gets it and what it lets them do.
 * The fixture stores one SECUSUBNOTIFY row and reads it back into the global SECB, then Pide sets
 * the user and request globals and calls the procedure. Where a window is expected, a scripted
 * user works it; the other tests look for an empty window list. The maintainer's name has to be in
 * the station settings before Pide runs, because they are read at that call.
 */
#include "front/config/notifications/Update_base_Notify.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUBNOTIFY.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"

#include <QLineEdit>

namespace {

namespace Forma = admin::Update_base_NotifyFeq;

class UpdateBaseNotifyTest : public WorkstationTest {
protected:
    UpdateBaseNotifyTest() {
        AddUser("MANT", "x1");
        AddUser("OTRO", "x2");
        SECB = SECUSUBNOTIFY();
        SECB.TIPOMODULO = "BANCOS";
        SECB.NROSUSCRIPCION = 5;
        SECB.EVENTOSUSCRIPCION = "Cheque devuelto";
        SECB.POR_MAS_MENOS = 2;
        SECB.MONTOAVALIDAR = Decimal::FromText("12345678901234.50");
        // The row must be stored before it can be fetched by key, and the fetch leaves SECB on the
        // record the form is to show.
        EXPECT_EQ(Access<SECUSUBNOTIFY>().Insert(), Level::Benign);
        EXPECT_EQ(Access<SECUSUBNOTIFY>().Fetch(SECUSUBNOTIFY::KEYSECB01), Level::Benign);
        GLOBALRESPONSE = 0;
    }

    // The user and the request travel through globals, so both are set before the call; only the
    // settings are passed as an argument.
    void Pide(int pedido, const QString& usuario) {
        GLO::CODUSER = usuario;
        GLOBALREQUEST = pedido;
        admin::Update_base_Notify(LeeInstalacion());
    }

    // Counts through a record of its own, so SECB keeps the row it holds.
    static long long Eventos() {
        SECUSUBNOTIFY cuenta;
        return Access(cuenta).Records();
    }
};

TEST_F(UpdateBaseNotifyTest, WithNoMaintainerSetTheFormNeverOpens) {
    Pide(ViewRecord, "MANT");
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(GLOBALREQUEST, NoRequest);
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(UpdateBaseNotifyTest, OnlyTheMaintainerWhoExistsGetsTheForm) {
    SetStation("Instalacion", "MantenedorNotificaciones", "mant");
    // OTRO is a user but not the maintainer, and FANTASMA is named maintainer but was not added as
    // a user. Either failing alone is enough to keep the form shut, without a message.
    Pide(ViewRecord, "OTRO");
    SetStation("Instalacion", "MantenedorNotificaciones", "FANTASMA");
    Pide(ViewRecord, "FANTASMA");
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(UpdateBaseNotifyTest, TheMaintainerSeesTheEventReadOnly) {
    SetStation("Instalacion", "MantenedorNotificaciones", "MANT");
    user.When("Update_base_Notify")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "View Record");
            EXPECT_EQ(window.Window().TextOf(Forma::General), "&1) General");
            EXPECT_EQ(window.Window().TextOf(Forma::Evento), "Cheque devuelto");
            EXPECT_EQ(window.Window().TextOf(Forma::Monto).trimmed(), "12,345,678,901,234.50");
            for (int feq : {Forma::TipoModulo, Forma::Nro, Forma::Evento, Forma::Monto})
                EXPECT_TRUE(qobject_cast<QLineEdit*>(window.Window().Find(feq)->Widget())->isReadOnly()) << feq;
            EXPECT_TRUE(window.Window().Find(Forma::PorMas)->Enabled());
        })
        .Focus(Forma::TipoModulo)
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) {
            EXPECT_TRUE(window.Window().HasFocus(Forma::Nro)) << "Enter moves on whatever GLO::ENTER says";
        })
        .Screenshot("Update_base_Notify")
        .Press(Forma::PorMas)
        .Press(Forma::Ok);
    // The setting says MANT and the user is mant, so the comparison has to ignore case.
    Pide(ViewRecord, "mant");
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    // Read into a fresh record, so the 2 comes from the table and not from what the form left in
    // SECB after PorMas was pressed.
    SECUSUBNOTIFY guardado;
    guardado.TIPOMODULO = "BANCOS";
    guardado.NROSUSCRIPCION = 5;
    ASSERT_EQ(Access(guardado).Fetch(SECUSUBNOTIFY::KEYSECB01), Level::Benign);
    EXPECT_EQ(guardado.POR_MAS_MENOS, 2) << "viewing writes nothing";
}

TEST_F(UpdateBaseNotifyTest, TheMaintainerIsRefusedEveryChangeOfTheCatalogue) {
    SetStation("Instalacion", "MantenedorNotificaciones", "MANT");
    Pide(InsertRecord, "MANT");
    Pide(ChangeRecord, "MANT");
    Pide(DeleteRecord, "MANT");
    ASSERT_EQ(messages.Messages().size(), 3u);
    EXPECT_EQ(messages.Messages()[0].text, "Este procedimiento no permite agregar registros.");
    EXPECT_EQ(messages.Messages()[1].text, "Este procedimiento no permite modificar registros.");
    EXPECT_EQ(messages.Messages()[2].text, "Este procedimiento no permite borrar registros.");
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    // Still the one row of the fixture, so nothing was added or deleted.
    EXPECT_EQ(Eventos(), 1);
}

}  // namespace
