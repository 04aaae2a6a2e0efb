/*
 * Tests the currency selector: its captions in two languages, what a choice leaves behind and how
 * it answers when left without one. A test queues a script under the window's name and then calls
 * admin::CambioMoneda, which plays the script before it returns. The outcome is therefore read
 * afterwards from the globals TMO, DCT and GLOBALRESPONSE.
 */
#include "front/config/catalogues/CambioMoneda.h"

#include "common/data/FileManager.h"
#include "common/data/tables/TIPOSMONEDA.h"
#include "common/globals.h"
#include "common/globals_station.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"

#include <QAbstractItemView>

namespace {

using namespace admin::CambioMonedaFeq;

QString Header(WindowManager& window, int column) {
    auto* view = qobject_cast<QAbstractItemView*>(window.Window().Find(Lista)->Widget());
    return view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

class CambioMonedaTest : public WorkstationTest {
protected:
    CambioMonedaTest() {
        DCT::SIGNOMONEDA = "Bs.";
        DCT::FACTORCAMBIO = Decimal(1);
        // Only the first element spells out std::pair; the braced ones after it take their type
        // from it.
        for (const auto& [sign, factor] : {std::pair{"Bs.", "1"}, {"EUR", "39.80"}, {"US$", "36.52"}}) {
            TMO = TIPOSMONEDA();
            TMO.CODIGO = sign;
            TMO.FACTORCAMBIO = Decimal::Parse(factor).value();
            EXPECT_EQ(Access<TIPOSMONEDA>().Insert(), Level::Benign);
        }
        // The buffer is emptied after the inserts, so a currency found in TMO later must come from
        // the window and not from this setup.
        TMO = TIPOSMONEDA();
    }
};

struct CaptionCase {
    int language;
    const char* title;
    const char* buscar;
    const char* seleccionar;
    const char* salir;
    const char* signo;
    const char* factor;
};

const CaptionCase kCaptions[] = {
    {0, "Tipo moneda", "&Buscar:", "S&eleccionar", "&Salir", "Signo Monetario", "Factor de Cambio"},
    {1, "Currency", "Search:", "Accept", "Cancel", "Currency sign", "Conversion factor"},
};

TEST_F(CambioMonedaTest, CaptionsFollowTheLanguage) {
    for (const CaptionCase& c : kCaptions) {
        DCT::LANGUAGE = c.language;
        user.When("CambioMoneda")
            .Do([c](WindowManager& window) {
                EXPECT_EQ(window.Window().Title(), c.title);
                EXPECT_EQ(window.Window().TextOf(BuscarPrompt), c.buscar);
                EXPECT_EQ(window.Window().TextOf(Seleccionar), c.seleccionar);
                EXPECT_EQ(window.Window().TextOf(Salir), c.salir);
                // Expected in Spanish under both languages, which is why CaptionCase has no field
                // for it.
                EXPECT_EQ(window.Window().TextOf(PorSigno), "&1) Por signo");
                EXPECT_EQ(Header(window, 0), c.signo);
                EXPECT_EQ(Header(window, 1), c.factor);
            })
            .Press(Salir);
        admin::CambioMoneda();
    }
}

// "US" plus Return lands on US$, and Seleccionar copies that row to TMO. The station's own
// currency in DCT must stay at Bs. and 1.00.
TEST_F(CambioMonedaTest, AChoiceLeavesTheCurrencyInTheBufferOnly) {
    user.When("CambioMoneda")
        .Type(Buscar, "US")
        .Key(Qt::Key_Return)
        .Screenshot("CambioMoneda")
        .Press(Seleccionar);
    admin::CambioMoneda();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(TMO.CODIGO.Str(), "US$");
    EXPECT_EQ(TMO.FACTORCAMBIO.Value().ToString(2), "36.52");
    EXPECT_EQ(DCT::SIGNOMONEDA.Str(), "Bs.");
    EXPECT_EQ(DCT::FACTORCAMBIO.Value().ToString(2), "1.00");
}

TEST_F(CambioMonedaTest, SalirCancelsOnlyASelector) {
    for (const auto& [request, response] : {std::pair{0, int(RequestCompleted)}, {int(SelectRecord), int(RequestCancelled)}}) {
        // Set before the window opens: request 0 must end as completed, SelectRecord as cancelled.
        GLOBALREQUEST = request;
        user.When("CambioMoneda").Press(Salir);
        admin::CambioMoneda();
        EXPECT_EQ(GLOBALRESPONSE, response) << "request " << request;
    }
}

}  // namespace
