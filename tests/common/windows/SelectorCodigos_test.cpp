/*
 * Drives the three code-picking windows (departments, groups and lines) through a scripted user. A
 * test first queues the user's actions for a window, then fills the shared record buffer (DEP, GRU
 * or LIN) and GLOBALREQUEST, and last calls the window's procedure, during which the script plays.
 * The outcome is read back from GLOBALRESPONSE and, where a row matters, from the same buffer or
 * the highlighted row.
 */
#include "common/ui/SelectorCodigos.h"

#include "common/data/FileManager.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/LINEAS.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/windows/SELECDEPARTAMENTOS.h"
#include "common/windows/SELECGRUPOS.h"
#include "common/windows/SELECLINEAS.h"
#include "common/ui/WindowManager.h"

#include <QAbstractItemView>

namespace {

using namespace SelectorCodigosFeq;

// Reads the list's current row whatever column is current; with no current row it gives an empty
// string.
QString HighlightedFirstColumn(WindowManager& w) {
    auto* view = qobject_cast<QAbstractItemView*>(w.Window().Find(Lista)->Widget());
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? view->model()->data(current.siblingAtColumn(0)).toString().trimmed() : QString();
}

class SelectorCodigosTest : public WorkstationTest {
protected:
    SelectorCodigosTest() {
        // The codes leave gaps on purpose: asking for "04" matches no row, so the list has to
        // start at the next one, "05".
        for (const auto& [code, name] : {std::pair{"01", "Unico"}, std::pair{"05", "Ferretería"},
                                         std::pair{"09", "Víveres"}}) {
            DEPARTML d;
            d.CODDEP = code;
            d.DESCRIP = name;
            EXPECT_EQ(Access<DEPARTML>(d).Insert(), Level::Benign);
        }
        for (const char* name : {"Bebidas", "Enlatados", "Unico"}) {
            GRUPOS g;
            g.DESCRIP = name;
            EXPECT_EQ(Access<GRUPOS>(g).Insert(), Level::Benign);
            LINEAS l;
            l.DESCRIP = name;
            EXPECT_EQ(Access<LINEAS>(l).Insert(), Level::Benign);
        }
        GLOBALRESPONSE = 0;
    }
};

TEST_F(SelectorCodigosTest, AChoiceLeavesTheRowInTheBufferStartingAtTheCodeAsked) {
    // An empty startRow means that no highlighted row is checked and the script picks one itself.
    struct Case {
        QString window;
        std::function<void(const QString&)> ask;
        std::function<QString()> chosen;
        QString start, startRow, picked;
    };
    // "04" falls between "01" and "05" and starts at "05"; "enl" finds "Enlatados" in spite of the
    // case and the missing letters; "Z" lies past the last name, "Unico".
    const std::vector<Case> cases = {
        {"SELECDEPARTAMENTOS", [](const QString& c) { DEP = DEPARTML{}; DEP.CODDEP = c; },
         [] { return DEP.DESCRIP.Str(); }, "04", "05", "Ferretería"},
        {"SELECGRUPOS", [](const QString& c) { GRU = GRUPOS{}; GRU.DESCRIP = c; }, [] { return GRU.DESCRIP.Str(); },
         "enl", "Enlatados", "Enlatados"},
        {"SELECLINEAS", [](const QString& c) { LIN = LINEAS{}; LIN.DESCRIP = c; }, [] { return LIN.DESCRIP.Str(); },
         "Z", "", "Unico"},
    };
    for (const Case& c : cases) {
        Script& s = user.When(c.window);
        s.Do([c](WindowManager& w) {
            EXPECT_FALSE(w.Window().Hidden(Seleccionar));
            if (!c.startRow.isEmpty()) {
                EXPECT_EQ(HighlightedFirstColumn(w), c.startRow) << c.window.toStdString();
            }
        });
        // Rows count from zero, so 2 is the third name, "Unico".
        if (c.startRow.isEmpty()) s.PickRow(Lista, 2);
        s.Screenshot(c.window).Press(Seleccionar);
        // Asking empties the whole record first, so the description found afterwards can only come
        // from the chosen row.
        c.ask(c.start);
        GLOBALREQUEST = SelectRecord;
        if (c.window == "SELECDEPARTAMENTOS") SELECDEPARTAMENTOS();
        else if (c.window == "SELECGRUPOS") SELECGRUPOS();
        else SELECLINEAS();
        EXPECT_EQ(GLOBALRESPONSE, RequestCompleted) << c.window.toStdString();
        EXPECT_EQ(c.chosen(), c.picked) << c.window.toStdString();
    }
}

TEST_F(SelectorCodigosTest, ClosingCancelsAndGivesTheBufferBack) {
    // Row 2 is made current before closing, so "ZZ" surviving below shows that moving through the
    // list alone leaves nothing in the buffer.
    user.When("SELECDEPARTAMENTOS").PickRow(Lista, 2).Press(Cerrar);
    DEP = DEPARTML{};
    DEP.CODDEP = "ZZ";
    GLOBALREQUEST = SelectRecord;
    SELECDEPARTAMENTOS();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    EXPECT_EQ(DEP.CODDEP, "ZZ");
    EXPECT_TRUE(DEP.DESCRIP.Blank());

    // Leaving without the Cerrar button must give the same answer as pressing it.
    user.When("SELECGRUPOS").Close();
    GRU = GRUPOS{};
    GRU.DESCRIP = "Bebidas";
    GLOBALREQUEST = SelectRecord;
    SELECGRUPOS();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
}

TEST_F(SelectorCodigosTest, OpenedToBrowseItOffersNoChoice) {
    // Typing "e" and Return passes over "Bebidas" and stops at "Enlatados".
    user.When("SELECLINEAS")
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().Hidden(Seleccionar)); })
        .Type(Buscar, "e")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) { EXPECT_EQ(HighlightedFirstColumn(w), "Enlatados"); })
        .Press(Cerrar);
    // Without SelectRecord the choosing button is hidden, and Cerrar answers RequestCompleted
    // instead of RequestCancelled.
    GLOBALREQUEST = NoRequest;
    SELECLINEAS();
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
}

}  // namespace
