/*
 * Tests the date-range window whose two fields are bound to the global dates GLO::FECHADESDE and
 * GLO::FECHAHASTA. The fixture sets both globals before the window opens, the script edits the
 * fields, and the test reads the globals again after the window closes. Cancelar closes the window
 * but does not undo the edits.
 */
#include "front/specialops/SeniatTXT_Win.h"

#include "common/globals.h"
#include "common/testing/WindowTest.h"
#include "common/ui/WindowManager.h"

namespace {

namespace Feq = admin::SeniatTXT_WinFeq;

class SeniatTXT_WinTest : public WindowTest {
protected:
    SeniatTXT_WinTest() {
        // Globals outlive a test, so the starting range is set here for the texts expected below.
        GLO::FECHADESDE = DateOf(2024, 1, 1);
        GLO::FECHAHASTA = DateOf(2024, 1, 31);
    }
};

TEST_F(SeniatTXT_WinTest, ShowsTheLastRangeAndCancelKeepsTheNewDates) {
    user.When("SeniatTXT_Win")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Indique fechas");
            EXPECT_EQ(window.Window().TextOf(Feq::PromptDesde), "Fecha Desde:");
            EXPECT_EQ(window.Window().TextOf(Feq::PromptHasta), "Fecha Hasta:");
            EXPECT_EQ(window.Window().TextOf(Feq::FechaDesde), "01/01/2024");
            EXPECT_EQ(window.Window().TextOf(Feq::FechaHasta), "31/01/2024");
            EXPECT_EQ(GLO::ENTER, 1);
        })
        .Screenshot("SeniatTXT_Win")
        .Type(Feq::FechaDesde, "01/02/2024")
        .Key(Qt::Key_Return)
        .Type(Feq::FechaHasta, "29/02/2024")
        .Press(Feq::Aceptar)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().isVisible()) << "Aceptar leaves it open"; })
        .Press(Feq::Cancelar);
    admin::SeniatTXT_Win();
    EXPECT_EQ(GLO::FECHADESDE, DateOf(2024, 2, 1));
    // 2024 is a leap year, so 29/02 is a real date.
    EXPECT_EQ(GLO::FECHAHASTA, DateOf(2024, 2, 29));
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
