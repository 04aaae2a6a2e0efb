/*
 * Drives the currency form with scripted keys and typed text, then checks the response code and
 * the row left in the table. The request goes into GLOBALREQUEST and the steps are queued with
 * user.When before admin::UpdateTiposMoneda() is called, since the checks inside the steps need
 * the form open. When the call returns, the outcome is read from GLOBALRESPONSE and, through the
 * shared TMO record, from TIPOSMONEDA. The fixture starts each test with one currency, EUR at
 * 39.80, which the record counts and the change tests rely on.
 */
#include "front/config/catalogues/UpdateTiposMoneda.h"

#include "common/data/FileManager.h"
#include "common/data/tables/TIPOSMONEDA.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/Events.h"
#include "common/ui/WindowManager.h"

namespace {

using namespace admin::UpdateTiposMonedaFeq;

class UpdateTiposMonedaTest : public WorkstationTest {
protected:
    // The row is fetched again after the insert so that TMO holds EUR as read from the table when
    // a test asks for a change.
    UpdateTiposMonedaTest() {
        TMO = TIPOSMONEDA();
        TMO.CODIGO = "EUR";
        TMO.FACTORCAMBIO = Decimal::Parse("39.80").value();
        EXPECT_EQ(Access<TIPOSMONEDA>().Insert(), Level::Benign);
        EXPECT_EQ(Access<TIPOSMONEDA>().Fetch(TIPOSMONEDA::KEYTMO01), Level::Benign);
    }
    static bool Focused(WindowManager& window, int feq) { return window.Window().HasFocus(feq); }
};

struct BackKeyCase {
    const char* name;
    int request;
    int field;        // where the key is pressed
    int key;
    bool closes;      // otherwise the focus goes back to the sign
};

// From the factor, a change closes at once, while an insert first returns to the sign and closes
// from there.
const BackKeyCase kBackKeys[] = {
    {"ShiftTabOnTheFactorOfAChange", ChangeRecord, Factor, Keys::ShiftTab, true},
    {"UpOnTheFactorOfAChange", ChangeRecord, Factor, Qt::Key_Up, true},
    {"EscOnTheFactorOfAChange", ChangeRecord, Factor, Qt::Key_Escape, true},
    {"ShiftTabOnTheFactorOfAnInsert", InsertRecord, Factor, Keys::ShiftTab, false},
    {"UpOnTheFactorOfAnInsert", InsertRecord, Factor, Qt::Key_Up, false},
    {"EscOnTheFactorOfAnInsert", InsertRecord, Factor, Qt::Key_Escape, false},
    {"ShiftTabOnTheSignOfAnInsert", InsertRecord, Signo, Keys::ShiftTab, true},
    {"EscOnTheSignOfAnInsert", InsertRecord, Signo, Qt::Key_Escape, true},
    {"UpOnTheSignOfAChange", ChangeRecord, Signo, Qt::Key_Up, true},
};

TEST_F(UpdateTiposMonedaTest, KeysThatGoBackCloseOrReturnToTheSign) {
    for (const BackKeyCase& c : kBackKeys) {
        SCOPED_TRACE(c.name);
        GLOBALREQUEST = c.request;
        // The script is kept by reference so that rows which stay open can get two more steps: a
        // focus check and a press on Cancelar, which ends the form.
        Script& script = user.When("UpdateTiposMoneda").Focus(c.field).Key(c.key);
        if (!c.closes) {
            script.Do([](WindowManager& window) { EXPECT_TRUE(Focused(window, Signo)); }).Press(Cancelar);
        }
        admin::UpdateTiposMoneda();
        EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    }
    // Still only EUR: none of the cancelled inserts left a row behind.
    EXPECT_EQ(Access<TIPOSMONEDA>().Records(), 1);
}

TEST_F(UpdateTiposMonedaTest, DownMovesToTheFactorAndEnterSavesAChange) {
    GLOBALREQUEST = ChangeRecord;
    user.When("UpdateTiposMoneda")
        .Focus(Signo)
        .Key(Qt::Key_Down)
        .Do([](WindowManager& window) { EXPECT_TRUE(Focused(window, Factor)); })
        .Type(Factor, "41.05")
        .Key(Qt::Key_Return);
    admin::UpdateTiposMoneda();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    // The row is stored as EUR, so finding it with "eur" shows that the key ignores case. The
    // fetch also reloads TMO, so the rate checked next comes from the table.
    TMO.CODIGO = "eur";
    ASSERT_EQ(Access<TIPOSMONEDA>().Fetch(TIPOSMONEDA::KEYTMO01), Level::Benign);
    EXPECT_EQ(TMO.FACTORCAMBIO.Value().ToString(2), "41.05");
}

// A rate typed with a decimal comma in an entry whose picture puts commas
// between thousands: read as 3655 it would be saved a hundred times too big.
TEST_F(UpdateTiposMonedaTest, AFactorTypedWithADecimalCommaIsRefusedAndNotSaved) {
    GLOBALREQUEST = ChangeRecord;
    // Runs twice, after Tab and after Return. It clears the messages at its end so that the second
    // run again expects exactly one.
    const auto refused = [this](WindowManager& window) {
        EXPECT_FALSE(window.Ending());
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, "El número indicado no es válido.");
        EXPECT_TRUE(Focused(window, Factor));
        EXPECT_EQ(window.Window().TextOf(Factor).trimmed(), "36,55");
        messages.Clear();
    };
    user.When("UpdateTiposMoneda")
        .Focus(Signo)
        .Key(Qt::Key_Tab)
        .TypeKeys("36,55")
        .Key(Qt::Key_Tab)
        .Do(refused)
        .Key(Qt::Key_Return)
        .Do(refused)
        .Press(Cancelar);
    admin::UpdateTiposMoneda();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    // Blanking the record drops what the form left in it, so 39.80 can only come from the stored
    // row.
    TMO = TIPOSMONEDA();
    TMO.CODIGO = "EUR";
    ASSERT_EQ(Access<TIPOSMONEDA>().Fetch(TIPOSMONEDA::KEYTMO01), Level::Benign);
    EXPECT_EQ(TMO.FACTORCAMBIO.Value().ToString(2), "39.80");
}

TEST_F(UpdateTiposMonedaTest, ASignAlreadyThereIsRefusedAndTheFormStaysOpen) {
    GLOBALREQUEST = InsertRecord;
    // "eur" collides with the fixture's EUR because the key ignores case. Cancelar can still be
    // pressed afterwards, so the refused save did not close the form.
    user.When("UpdateTiposMoneda")
        .Type(Signo, "eur")
        .Type(Factor, "1")
        .Press(Aceptar)
        .Do([this](WindowManager&) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
        })
        .Press(Cancelar);
    admin::UpdateTiposMoneda();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(Access<TIPOSMONEDA>().Records(), 1);
}

TEST_F(UpdateTiposMonedaTest, ANewCurrencyNeedsItsSignAndAFactorThatIsNotNegative) {
    GLOBALREQUEST = InsertRecord;
    user.When("UpdateTiposMoneda")
        .Type(Factor, "-5")
        .Key(Qt::Key_Tab)
        .Do([this](WindowManager& window) {
            // The negative factor is refused on leaving the field, before any attempt to save.
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "El número indicado no puede ser negativo.");
            EXPECT_TRUE(Focused(window, Factor));
            messages.Clear();
        })
        .Type(Factor, "0")   // the last value that is not negative
        .Press(Aceptar)
        .Do([this](WindowManager& window) {
            // Zero passes as a factor, so the one message waiting here is about the missing sign.
            EXPECT_FALSE(window.Ending());
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "No ha indicado el signo monetario.");
            EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Advertencia");
            EXPECT_TRUE(Focused(window, Signo));
        })
        .Type(Signo, "COP")
        .Type(Factor, "0.01")
        .Press(Aceptar);
    admin::UpdateTiposMoneda();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    TMO = TIPOSMONEDA();
    TMO.CODIGO = "COP";
    ASSERT_EQ(Access<TIPOSMONEDA>().Fetch(TIPOSMONEDA::KEYTMO01), Level::Benign);
    EXPECT_EQ(TMO.FACTORCAMBIO.Value().ToString(2), "0.01");
    // EUR from the fixture plus the new COP.
    EXPECT_EQ(Access<TIPOSMONEDA>().Records(), 2);
}

}  // namespace
