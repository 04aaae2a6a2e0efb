/*
 * Tests the list of currencies together with the form that adds, changes and deletes them. Scripts
 * for both windows are queued by name before admin::TiposMoneda runs; a button on the list opens
 * the form, whose script plays before the list's next step. Results are read back from the table
 * through StoredFactor, separately from what the windows show.
 */
#include "front/config/catalogues/TiposMoneda.h"

#include "common/data/FileManager.h"
#include "common/data/tables/TIPOSMONEDA.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/BrowseModel.h"
#include "common/ui/Events.h"
#include "common/ui/WindowManager.h"
#include "front/config/catalogues/UpdateTiposMoneda.h"

#include <QAbstractItemView>
#include <QFontMetrics>

namespace {

namespace Lista = admin::TiposMonedaFeq;
namespace Forma = admin::UpdateTiposMonedaFeq;

// Takes the factor as text so that it is stored as an exact decimal, and inserts from a local row
// to leave the global TMO alone.
void AddCurrency(const QString& sign, const char* factor) {
    TIPOSMONEDA row;
    row.CODIGO = sign;
    row.FACTORCAMBIO = Decimal::Parse(factor).value();
    EXPECT_EQ(Access<TIPOSMONEDA>(row).Insert(), Level::Benign);
}

// The stored factor of a currency, as text with its two places; empty when missing.
QString StoredFactor(const QString& sign) {
    TIPOSMONEDA row;
    row.CODIGO = sign;
    // Any result other than Benign counts as missing, which lets a test prove a deletion by
    // expecting an empty text.
    if (Access<TIPOSMONEDA>(row).TryFetch(TIPOSMONEDA::KEYTMO01) != Level::Benign) return {};
    return row.FACTORCAMBIO.Value().ToString(2);
}

QString HighlightedSign(WindowManager& window) {
    // The first Lista is the namespace alias and the second the list control inside it.
    auto* view = qobject_cast<QAbstractItemView*>(window.Window().Find(Lista::Lista)->Widget());
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? view->model()->data(current.siblingAtColumn(0)).toString().trimmed() : QString();
}

// The title bar of a window as wide as this one shows its title whole:
// room for the title in a bold face and for the bar's icon and buttons.
::testing::AssertionResult TitleShowsWhole(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    // The 100 pixels are the allowance for icon and buttons: a title 180 wide in bold needs a
    // window of at least 280.
    const int needed = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 100;
    if (window.width() >= needed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "width " << window.width() << " < " << needed;
}

// Starts with three currencies which the list shows by sign as Bs., EUR and US$, in rows 0, 1 and
// 2.
class TiposMonedaTest : public WorkstationTest {
protected:
    TiposMonedaTest() {
        TMO = TIPOSMONEDA();
        AddCurrency("Bs.", "1.00");
        AddCurrency("EUR", "39.80");
        AddCurrency("US$", "36.52");
    }
};

TEST_F(TiposMonedaTest, ListsBySignAndAddsACurrencyThroughTheForm) {
    user.When("TiposMoneda")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Tipos moneda");
            EXPECT_EQ(HighlightedSign(window), "Bs.");
        })
        .Screenshot("TiposMoneda")
        .Press(Lista::Agregar)
        .Do([](WindowManager& window) { EXPECT_EQ(HighlightedSign(window), "COP"); })
        .Press(Lista::Salir);
    // Plays when Agregar is pressed, so by the list's next step COP is stored and must be the
    // highlighted row.
    user.When("UpdateTiposMoneda")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Moneda - Agregando registro");
            EXPECT_TRUE(TitleShowsWhole(window.Window()));
        })
        .Type(Forma::Signo, "COP")
        .Key(Qt::Key_Tab)
        .Type(Forma::Factor, "12345678901.25")
        .Screenshot("UpdateTiposMoneda")
        .Press(Forma::Aceptar);
    admin::TiposMoneda();
    EXPECT_EQ(StoredFactor("COP"), "12345678901.25");   // beyond 32 bits, kept exact
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
}

// No sign begins with "f", so the search stops at the next one after it, US$. Searching "eur" then
// has to move back up to EUR, which shows that the locator looks through the whole list and not
// just below the highlight.
TEST_F(TiposMonedaTest, TheLocatorMovesToTheFirstSignEqualOrAfter) {
    user.When("TiposMoneda")
        .Type(Lista::Buscar, "f")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_EQ(HighlightedSign(window), "US$"); })
        .Key(Qt::CTRL | Qt::Key_A)   // the search typed before, selected to be replaced
        .TypeKeys("eur")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_EQ(HighlightedSign(window), "EUR"); })
        .Press(Lista::Salir);
    admin::TiposMoneda();
}

TEST_F(TiposMonedaTest, ChangesAndDeletesTheHighlightedCurrency) {
    user.When("TiposMoneda")
        .PickRow(Lista::Lista, 2)
        .Press(Lista::Modificar)
        .PickRow(Lista::Lista, 1)
        .Press(Lista::Borrar)
        .Press(Lista::Salir);
    // The first of two scripts for the form, used for the change of row 2, US$.
    user.When("UpdateTiposMoneda")
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().TextOf(Forma::Signo).trimmed(), "US$"); })
        .Type(Forma::Factor, "40.10")
        .Press(Forma::Aceptar);
    // The second script serves the deletion of row 1, EUR: the form is accepted without typing,
    // and the confirmation is answered with Yes.
    user.When("UpdateTiposMoneda").Press(Forma::Aceptar);
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    admin::TiposMoneda();
    EXPECT_EQ(StoredFactor("US$"), "40.10");
    EXPECT_EQ(StoredFactor("EUR"), "");
    EXPECT_EQ(StoredFactor("Bs."), "1.00");
}

// With a view request the three update buttons must do nothing, so the form is never opened.
TEST_F(TiposMonedaTest, AListOpenedToViewOpensNoForm) {
    GLOBALREQUEST = ViewRecord;
    user.When("TiposMoneda").Press(Lista::Agregar).Press(Lista::Modificar).Press(Lista::Borrar).Press(Lista::Salir);
    admin::TiposMoneda();
    EXPECT_FALSE(user.OpenedWindows().contains("UpdateTiposMoneda"));
}

}  // namespace
