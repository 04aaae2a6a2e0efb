/*
 * Drives the zone browse with a scripted user, once as a lookup that hands a row back to its
 * caller and once as a plain list. The fixture stores the zones, and a test scripts the window
 * before it sets GLOBALREQUEST and calls the procedure. The outcome is read from GLOBALRESPONSE,
 * the ZON buffer and the journal of business calls.
 */
#include "platform/ZONAS_BRW.h"

#include "common/data/FileManager.h"
#include "common/data/tables/ZONAS.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "platform/BusinessModules.h"

#include <QAbstractItemView>

namespace {

class ZonasBrwTest : public WorkstationTest {
protected:
    ZonasBrwTest() {
        for (const auto& [code, name] : {std::pair{"01", "UNICA"}, std::pair{"07", "Oriente"},
                                         std::pair{"12", "Occidente"}}) {
            ZONAS z;
            z.CODIGO = code;
            z.NOMBRE = name;
            EXPECT_EQ(Access<ZONAS>(z).Insert(), Level::Benign);
        }
        // Empties the journal before the test body runs, so that the single call counted there is
        // the browse's own.
        BusinessCalls().clear();
    }
};

TEST_F(ZonasBrwTest, ChoosingAZoneLeavesItInTheBufferAndTheCallIsJournalled) {
    user.When("ZONAS_BRW")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().Title(), "Zonas");
            auto* view = qobject_cast<QAbstractItemView*>(w.Window().Find(1)->Widget());
            EXPECT_EQ(view->model()->data(view->currentIndex().siblingAtColumn(1)).toString().trimmed(), "Oriente");
        })
        .PickRow(1, 2)
        .Press(StandIn::FEQ_ACEPTAR);
    // The code left in the buffer decides where the list opens: with 07 the script finds Oriente
    // current, and picking another row then replaces the whole buffer with 12, Occidente.
    ZON = ZONAS{};
    ZON.CODIGO = "07";
    GLOBALREQUEST = SelectRecord;
    QORVENTAS::ZONAS_BRW();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
    EXPECT_EQ(ZON.CODIGO, "12");
    EXPECT_EQ(ZON.NOMBRE, "Occidente");
    ASSERT_EQ(BusinessCalls().size(), 1u);
    EXPECT_EQ(BusinessCalls()[0].library, "QORVENTAS");
    EXPECT_EQ(BusinessWindowTitle("ZONAS_BRW"), "Zonas");
}

TEST_F(ZonasBrwTest, FromTheMenuItIsAListThatCloses) {
    user.When("ZONAS_BRW").Press(StandIn::FEQ_CERRAR);
    GLOBALREQUEST = NoRequest;
    QORVENTAS::ZONAS_BRW();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
}

}  // namespace
