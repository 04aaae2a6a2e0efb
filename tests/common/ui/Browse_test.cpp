/*
 * Drives a list window over a zones table with scripted keys, clicks and button presses, and
 * checks which rows the browse loads, in what order, and which one it highlights. A test
 * configures a ZonasList, registers its steps through user.When and only then calls RunZonasList,
 * which plays them. Expectations about the open window sit inside Do steps; those after the run
 * look at the response, the ZNA buffer, the table or the messages. Some steps capture locals by
 * reference, so those locals must live until the run returns. BrowseTest has a small database per
 * test, while LargeBrowseTest shares one big table.
 */
#include "common/ui/BrowseClass.h"

#include "common/testing/TestWindow.h"
#include "common/testing/WindowTest.h"
#include "common/ui/Colors.h"
#include "common/ui/Events.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/ui/ListTestWindows.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace {

using namespace zonaslist;

// Fixture with a fresh database per test, so a test may insert, change or delete rows without
// affecting the next one. Its two readers are public and static because LargeBrowseTest, which
// does not derive from it, calls them too.
class BrowseTest : public WindowTest {
public:
    // The codes of the loaded rows, in the order shown.
    static QStringList Codes(BrowseClass& browse) {
        QStringList codes;
        // Goes by the model's row count, which covers the loaded pages and not the whole table. On
        // a large table the result is just the part held in memory.
        for (int row = 0; row < browse.Model().rowCount(); ++row) codes << browse.Model().CellText(row, 0);
        return codes;
    }
    // The highlight is a position among the loaded rows, negative when there is none. The empty
    // string returned then matches no code, so a comparison fails cleanly instead of asking the
    // model for row -1.
    static QString HighlightedCode(BrowseClass& browse) {
        const int row = browse.Highlighted();
        return row < 0 ? QString() : browse.Model().CellText(row, 0);
    }

protected:
    // Access<TSTZONAS> used without a database argument works on the current database, so this one
    // has to be made current before a test adds rows. ZNA is a shared buffer that outlives a test;
    // clearing it keeps a row left by an earlier test from satisfying a check in this one.
    BrowseTest() : server_(Backend::SQLite), db_(server_.Make()) {
        EXPECT_TRUE(db_->Open({&TSTZONAS::Def()})) << LastErrorDetail().toStdString();
        db_->MakeCurrent();
        ZNA = TSTZONAS{};
    }

    // The three text columns sort the zones differently, so a wrong order cannot pass unnoticed:
    // by code the first is A01, by name D04 (Andes), by region E05 (Anzoátegui). Groups repeat,
    // with B02, D04 and F06 in group 2, which gives a filter something to select. Tests depend on
    // these exact values and on the count of six.
    void AddSampleZones() {
        AddZone("A01", "Occidente", "Zulia", 1);
        AddZone("B02", "Capital", "Distrito", 2);
        AddZone("C03", "Llanos", "Apure", 1);
        AddZone("D04", "Andes", "Mérida", 2);
        AddZone("E05", "Oriente", "Anzoátegui", 3);
        AddZone("F06", "Centro", "Aragua", 2);
    }

    static void ChooseTab(WindowManager& window, int tabFeq) { window.Window().Select(tabFeq); }
    // A character typed on the list, as a keyboard sends it.
    static void TypeOnList(WindowManager& window, const QString& character) {
        QWidget* list = window.Window().Find(FEQ_LIST)->Widget();
        list->setFocus(Qt::OtherFocusReason);
        // The event carries the character as its text and no usable key code, so the list can
        // react only to the text. sendEvent delivers it before returning, which lets the caller
        // check the highlight on the next line and lets the event live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(list, &press);
    }

    // The declaration order matters: db_ is made from server_, so server_ must be constructed
    // first, and members are destroyed in reverse, so the connection goes before the test database
    // it belongs to.
    TestDatabase server_;
    std::unique_ptr<Database> db_;
};

// --- A large table: pages, never the whole table.

// One database of 100,000 zones serves every test of the suite: the tests only read it.
class LargeBrowseTest : public WindowTest {
protected:
    static constexpr int kRows = 100000;

    static void SetUpTestSuite() {
        server_ = new TestDatabase(Backend::SQLite);
        // The suite's setup is static and runs before any fixture object exists, so the connection
        // is held by a raw static pointer. Ownership passes to this class, and TearDownTestSuite
        // deletes it.
        db_ = server_->Make().release();
        ASSERT_TRUE(db_->Open({&TSTZONAS::Def()})) << LastErrorDetail().toStdString();
        db_->MakeCurrent();
        // All the inserts share one transaction. Without it SQLite would commit every row
        // separately, which is very slow for 100,000 of them.
        db_->Begin();
        TSTZONAS row;
        auto file = Access<TSTZONAS>(row);
        for (int i = 1; i <= kRows; ++i) {
            // Padding to six digits makes text order equal numeric order: C000002 comes before
            // C000010, whereas C2 would come after C10. The tests rely on this when they compare
            // codes as strings and when they turn a code back into a number with mid(1).
            row.CODIGO = QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0'));
            // Names run against the codes: row 1 is "Zona 099999" and row 100000 is "Zona 000000".
            // An order by name therefore cannot be mistaken for one by code.
            row.NOMBRE = QStringLiteral("Zona %1").arg(kRows - i, 6, 10, QLatin1Char('0'));
            // Groups run from 0 to 6 and repeat, so a sort by group has long runs of ties. Group 0
            // begins with C000007 and C000014, and the last row of group 6 is C099994, because
            // 99994 = 7 * 14284 + 6.
            row.GRUPO = i % 7;
            ASSERT_EQ(file.Insert(), Level::Benign);
        }
        ASSERT_TRUE(db_->Commit());
    }
    static void TearDownTestSuite() {
        // The connection is deleted before the test database it was made from, the reverse of the
        // order in which they were created.
        delete db_;
        delete server_;
    }

    // The database is shared but the current-database setting and the globals are not private to
    // this suite, so they are set again before each test. A request left in GLOBALREQUEST would
    // open the list in another mode.
    LargeBrowseTest() {
        db_->MakeCurrent();
        ZNA = TSTZONAS{};
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
    }

    static QStringList Codes(BrowseClass& browse) { return BrowseTest::Codes(browse); }
    static QString HighlightedCode(BrowseClass& browse) { return BrowseTest::HighlightedCode(browse); }

    static inline TestDatabase* server_ = nullptr;
    static inline Database* db_ = nullptr;
};

// RowsRead is a running total over the life of the browse, so the limits 80, 200 and 300 cover
// everything read up to that step. They are far below the 100,000 rows of the table: a locator
// that walked through the rows to reach its key would exceed them at once.
TEST_F(LargeBrowseTest, OpensOnTheFirstPageAndLocatesAKeyNearTheEndReadingOnlyPages) {
    ZonasList list;
    list.setUp = [](BrowseClass& browse) { browse.SetPageSize(40); };
    user.When("Zonas_Brw")
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(HighlightedCode(browse), "C000001");
            EXPECT_LE(browse.RowsRead(), 80);
            EXPECT_LE(browse.Model().rowCount(), 80);
        })
        .Type(FEQ_BUSCAR, "c09999")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            // The typed text is a prefix in lower case, and the result is the first code equal to
            // or after it. "C09999" sorts after "C009999" and just before "C099990", so the
            // highlight lands ten rows from the end of the codes beginning with C09.
            EXPECT_EQ(HighlightedCode(browse), "C099990");
            EXPECT_EQ(ZNA.CODIGO, "C099990");   // the buffer holds the highlighted row
            EXPECT_TRUE(browse.Model().HasMoreBefore());
            EXPECT_LE(browse.RowsRead(), 200);
        })
        .Type(FEQ_BUSCAR, "ZZZ")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(HighlightedCode(browse), "C100000");   // beyond every code: the end of the list
            EXPECT_FALSE(browse.Model().HasMoreAfter());
            EXPECT_LE(browse.RowsRead(), 300);
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

TEST_F(LargeBrowseTest, ScrollingKeepsOnlyAWindowOfRowsAndCtrlHomeReturnsToTheStart) {
    ZonasList list;
    list.setUp = [](BrowseClass& browse) { browse.SetPageSize(20); };
    // Filled by one step and read by the next, so it lives outside both and is captured by
    // reference.
    QString firstKept;
    user.When("Zonas_Brw")
        .Focus(FEQ_LIST)
        .Do([&firstKept](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            // Twelve more pages of 20 after the first reach at least row 20 + 12 * 20 = 260, the
            // code expected below. At most four pages, 80 rows, stay loaded, so the earliest ones
            // must have been dropped and HasMoreBefore has to be true.
            for (int page = 0; page < 12; ++page) browse.Model().fetchMore({});
            EXPECT_LE(browse.Model().rowCount(), 4 * 20);
            EXPECT_TRUE(browse.Model().HasMoreBefore());
            // The rows kept are the last ones read, in key order without gaps.
            const QStringList codes = Codes(browse);
            EXPECT_GE(codes.last(), "C000260");
            for (int i = 1; i < codes.size(); ++i)
                EXPECT_EQ(codes[i].mid(1).toInt(), codes[i - 1].mid(1).toInt() + 1) << codes[i].toStdString();
            firstKept = codes.first();
            // The highlight is put on the first loaded row so that the Up key that follows has to
            // leave the loaded rows. If they began at C000181, for example, Up would have to read
            // the page before and land on C000180.
            browse.View()->setCurrentIndex(browse.Model().index(0, 0));
        })
        .Key(Qt::Key_Up)
        .Do([&firstKept](WindowManager& w) {
            // Moving above the first loaded row reads the page before it.
            const int before = firstKept.mid(1).toInt() - 1;
            EXPECT_EQ(HighlightedCode(static_cast<ZonasList&>(w).Browse()),
                      QStringLiteral("C%1").arg(before, 6, 10, QLatin1Char('0')));
        })
        .Key(QKeyCombination(Qt::CTRL | Qt::Key_End))
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(HighlightedCode(browse), "C100000");
            // Dragging the thumb to the top reads the rows above the loaded ones.
            const QString firstBefore = Codes(browse).first();
            // Moving the scroll bar changes what is loaded without moving through the rows by key.
            // The first code must become smaller while the last remains C100000, so rows are added
            // above without dropping those at the end.
            browse.View()->verticalScrollBar()->setValue(0);
            EXPECT_LT(Codes(browse).first(), firstBefore);
            EXPECT_EQ(Codes(browse).last(), "C100000");
        })
        .Key(QKeyCombination(Qt::CTRL | Qt::Key_Home))
        .Do([](WindowManager& w) { EXPECT_EQ(HighlightedCode(static_cast<ZonasList&>(w).Browse()), "C000001"); })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

// Home and End go to the first and last rows of the whole table, with Ctrl
// or without: a list chooses whole rows, so no key moves along the columns.
TEST_F(LargeBrowseTest, HomeAndEndGoToTheFirstAndLastRowsOfTheTable) {
    // The script steps capture elements of this array by reference and run only inside
    // RunZonasList, so the array has to stay alive until that call returns.
    const struct {
        QKeyCombination key;
        const char* code;
    } casos[] = {
        {Qt::Key_End, "C100000"},
        {Qt::Key_Home, "C000001"},
        {Qt::CTRL | Qt::Key_End, "C100000"},
        {Qt::CTRL | Qt::Key_Home, "C000001"},
    };
    ZonasList list;
    list.setUp = [](BrowseClass& browse) { browse.SetPageSize(20); };
    Script& script = user.When("Zonas_Brw").Focus(FEQ_LIST);
    for (const auto& caso : casos) {
        // From a row that is neither the first nor the last.
        script.Key(Qt::Key_Down).Key(Qt::Key_Down).Key(Qt::Key_Up).Key(caso.key).Do([&caso](WindowManager& w) {
            EXPECT_EQ(HighlightedCode(static_cast<ZonasList&>(w).Browse()), caso.code)
                << QKeySequence(caso.key).toString().toStdString();
        });
    }
    script.Press(FEQ_CERRAR);
    RunZonasList(list);
}

// Clicks on one header go through three states: ascending, descending, and back to the order of
// the tab, where SortColumn is -1. The column has no key, yet the sort must still read by pages,
// which the limit of 30 rows for the first click checks.
TEST_F(LargeBrowseTest, AHeaderSortOnAColumnWithoutAKeyPagesByThatColumn) {
    ZonasList list;
    list.setUp = [](BrowseClass& browse) { browse.SetPageSize(30); };
    user.When("Zonas_Brw")
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            const long long before = browse.RowsRead();
            emit browse.View()->horizontalHeader()->sectionClicked(3);   // "Grupo" has no key
            EXPECT_EQ(browse.SortColumn(), 3);
            EXPECT_LE(browse.RowsRead() - before, 30);
            for (int row = 0; row < browse.Model().rowCount(); ++row) EXPECT_EQ(browse.Model().CellText(row, 3), "0");
            // Ties keep one order (the row identity), so paging neither repeats nor skips rows.
            browse.Model().fetchMore({});
            // Two pages of 30 make 60 rows, all from group 0: C000007, C000014 and so on up to
            // C000420. A tie order that changed between pages would show up as a duplicate or an
            // unsorted code.
            const QStringList codes = Codes(browse);
            EXPECT_EQ(codes.size(), 60);
            EXPECT_EQ(codes.first(), "C000007");
            EXPECT_EQ(codes.at(1), "C000014");
            // removeDuplicates changes the list it is called on and returns how many entries it
            // removed, so it works on a copy and codes stays intact for the check that follows.
            EXPECT_EQ(QStringList(codes).removeDuplicates(), 0);
            EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
        })
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            emit browse.View()->horizontalHeader()->sectionClicked(3);   // descending
            EXPECT_EQ(browse.Model().CellText(0, 3), "6");
            // Descending reverses the ties as well as the groups, which is why the first row is
            // the last code of group 6 and not its first one, C000006.
            EXPECT_EQ(HighlightedCode(browse), "C099994");   // the highest code of group 6
            emit browse.View()->horizontalHeader()->sectionClicked(3);   // back to the tab's order
            EXPECT_EQ(browse.SortColumn(), -1);
            EXPECT_EQ(HighlightedCode(browse), "C000001");
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

// --- Orders, locators, ranges and filters.

TEST_F(BrowseTest, EachTabShowsItsOwnOrderFromTheStartAndCarriesTheList) {
    AddSampleZones();
    ZonasList list;
    user.When("Zonas_Brw")
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(Codes(browse), (QStringList{"A01", "B02", "C03", "D04", "E05", "F06"}));
            ChooseTab(w, FEQ_TAB_NOMBRE);
        })
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(browse.CurrentOrder(), static_cast<ZonasList&>(w).orderByName);
            // Andes, Capital, Centro, Llanos, Occidente, Oriente
            EXPECT_EQ(Codes(browse), (QStringList{"D04", "B02", "F06", "C03", "A01", "E05"}));
            // There is a single list view, which moves to the chosen tab: its parent must now be
            // the widget of the name tab. Code that keeps a pointer to the view must not assume a
            // fixed parent.
            EXPECT_EQ(browse.View()->parentWidget(), w.Window().Find(FEQ_TAB_NOMBRE)->Widget());
            ChooseTab(w, FEQ_TAB_REGION);
        })
        .Do([](WindowManager& w) {
            // Anzoátegui, Apure, Aragua, Distrito, Mérida, Zulia
            EXPECT_EQ(Codes(static_cast<ZonasList&>(w).Browse()),
                      (QStringList{"E05", "C03", "F06", "B02", "D04", "A01"}));
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

// Column 1 is the name, so the header click puts D04 first. If that order survived the change of
// tab, D04 would still be first; E05 shows that the region order has taken over, and SortColumn
// confirms that the header sort was dropped.
TEST_F(BrowseTest, AHeaderOrderDoesNotFollowTheUserToAnotherTab) {
    AddSampleZones();
    ZonasList list;
    user.When("Zonas_Brw")
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            emit browse.View()->horizontalHeader()->sectionClicked(1);
            EXPECT_EQ(Codes(browse).first(), "D04");   // Andes
            ChooseTab(w, FEQ_TAB_REGION);
        })
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(browse.SortColumn(), -1);
            EXPECT_EQ(Codes(browse).first(), "E05");
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

TEST_F(BrowseTest, TheStepLocatorIgnoresLetterCaseAndFindsEqualOrAfter) {
    AddSampleZones();
    struct Case {
        QString typed;
        QString code;
    };
    const std::vector<Case> cases = {
        {"o", "A01"},   // Occidente
        {"C", "B02"},   // Capital
        {"m", "A01"},   // nothing begins with M: the next name, Occidente
        {"z", "E05"},   // after every name: the end of the list
    };
    ZonasList list;
    Script& script = user.When("Zonas_Brw").Do([](WindowManager& w) { ChooseTab(w, FEQ_TAB_NOMBRE); });
    // The cases run one after another in the same open window, so they also show that a character
    // starts a new search. After "o", a "C" must find Capital; added to the previous letter it
    // would look for "oC" and stay on Occidente.
    for (const Case& c : cases) {
        script.Do([c](WindowManager& w) {
            TypeOnList(w, c.typed);
            EXPECT_EQ(HighlightedCode(static_cast<ZonasList&>(w).Browse()), c.code) << c.typed.toStdString();
        });
    }
    script.Press(FEQ_CERRAR);
    RunZonasList(list);
}

TEST_F(BrowseTest, TheTabWithoutALocatorIgnoresTypedCharacters) {
    AddSampleZones();
    ZonasList list;
    user.When("Zonas_Brw")
        .Do([](WindowManager& w) {
            // "e" would reach E05 if this order searched by typed letters, so the highlight
            // staying on A01 proves the character was ignored.
            TypeOnList(w, "e");   // the code order has an entry locator, no step locator
            EXPECT_EQ(HighlightedCode(static_cast<ZonasList&>(w).Browse()), "A01");
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

TEST_F(BrowseTest, RangesAndFiltersAreTypedPredicatesOnEachOrder) {
    AddSampleZones();
    ZonasList list;
    // The list is captured by reference because its order numbers are needed when setUp runs, not
    // when it is assigned. A filter belongs to one order: the first restricts only the code tab
    // and the second only the name tab.
    list.setUp = [&list](BrowseClass& browse) {
        browse.SetFilter(list.orderByCode, {{"GRUPO", Op::Equal, 2}});
        // Two predicates on one column form a range and must both hold. Andes falls below "C",
        // while Occidente and Oriente sort after "O" and are left out by Less, leaving three
        // names.
        browse.SetFilter(list.orderByName, {{"NOMBRE", Op::GreaterOrEqual, "C"}, {"NOMBRE", Op::Less, "O"}});
    };
    user.When("Zonas_Brw")
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(Codes(browse), (QStringList{"B02", "D04", "F06"}));
            EXPECT_EQ(browse.Count(), 3);
            ChooseTab(w, FEQ_TAB_NOMBRE);
        })
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(Codes(browse), (QStringList{"B02", "F06", "C03"}));   // Capital, Centro, Llanos
            // A value that would be SQL is only a value.
            browse.SetFilter(static_cast<ZonasList&>(w).orderByName, {{"NOMBRE", Op::Contains, "' OR 1=1 --"}});
            browse.ResetFromStart();
            EXPECT_EQ(browse.Model().rowCount(), 0);
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

// --- Row colours.

TEST_F(BrowseTest, RowsAreShadedByTheirPositionInTheLoadedPage) {
    for (int i = 1; i <= 9; ++i) AddZone(QStringLiteral("Z%1").arg(i), QStringLiteral("Zona %1").arg(i));
    // The colour number holds red in its lowest byte and blue in its highest, the reverse of the
    // usual RGB notation: 0xFFF4D9 becomes red D9, green F4, blue FF. The two checks below pin
    // that order down before the colours are used.
    const QColor odd = RuntimeColor(0xFFF4D9), even = RuntimeColor(0xFFDFBF);
    EXPECT_EQ(odd, QColor(0xD9, 0xF4, 0xFF));
    EXPECT_EQ(even, QColor(0xBF, 0xDF, 0xFF));
    ZonasList list;
    list.setUp = [](BrowseClass& browse) {
        browse.SetAlternateShading(true);
        browse.SetPageSize(4);
    };
    user.When("Zonas_Brw")
        .Do([odd, even](WindowManager& w) {
            BrowseModel& model = static_cast<ZonasList&>(w).Browse().Model();
            // Nine rows in pages of four need three reads, 4 + 4 + 1: the one made on opening and
            // these two. The shading is then checked across page boundaries.
            model.fetchMore({});
            model.fetchMore({});
            ASSERT_EQ(model.rowCount(), 9);
            for (int row = 0; row < model.rowCount(); ++row) {
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QColor shade = model.index(row, column).data(Qt::BackgroundRole).value<QColor>();
                    // Positions count from 1 for the shading and from 0 in the model, so model row
                    // 0 is the first, odd row.
                    EXPECT_EQ(shade, row % 2 == 0 ? odd : even) << "row " << row + 1 << ", column " << column;
                    EXPECT_FALSE(model.index(row, column).data(Qt::ForegroundRole).isValid());
                }
            }
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

TEST_F(BrowseTest, WithoutShadingRowsKeepTheDefaultBackground) {
    AddSampleZones();
    ZonasList list;
    user.When("Zonas_Brw")
        .Do([](WindowManager& w) {
            EXPECT_FALSE(static_cast<ZonasList&>(w).Browse().Model().index(0, 0).data(Qt::BackgroundRole).isValid());
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

// --- Select mode and the list's response.

TEST_F(BrowseTest, OpenedToSelectItAnswersCompletedWithTheChosenRowInTheBuffer) {
    AddSampleZones();
    int response = 0;
    // Starts at a value that is not the expected request, so the check after the run also fails if
    // the procedure was never called.
    int requestSeen = -1;
    TestWindow caller("Facturas");
    caller.build = [](TestWindow& w) { w.Window().Body()->addWidget(w.Window().Button(1, "&Zona")); };
    caller.procedure = [&requestSeen](TestWindow&, int) {
        ZonasList list;
        RunZonasList(list);
        // Read after the list has closed: the browse keeps the request it was opened with even
        // though GLOBALREQUEST was cleared on opening.
        requestSeen = list.Browse().Request();
    };
    caller.accepted = [&response](TestWindow& w, int feq) {
        if (feq == 1) response = w.Run(1, SelectRecord);
        return Level::Benign;
    };
    user.When("Facturas").Press(1).Close();
    user.When("Zonas_Brw")
        .Do([](WindowManager&) {
            EXPECT_EQ(GLOBALREQUEST, NoRequest);   // taken and cleared when the list opened
            EXPECT_EQ(GLOBALRESPONSE, 0);
        })
        .PickRow(FEQ_LIST, 3)
        .Press(FEQ_SELECCIONAR);
    caller.Run();
    EXPECT_EQ(requestSeen, SelectRecord);
    EXPECT_EQ(response, RequestCompleted);
    EXPECT_EQ(ZNA.CODIGO, "D04");
    EXPECT_EQ(ZNA.NOMBRE, "Andes");
}

TEST_F(BrowseTest, ADoubleClickChoosesTheRow) {
    AddSampleZones();
    GLOBALREQUEST = SelectRecord;
    ZonasList list;
    // The script has no button press or close step, so the double click alone must end the list.
    // Otherwise the test would fail for a window left open after its script.
    user.When("Zonas_Brw").OpenRow(FEQ_LIST, 1);
    EXPECT_EQ(RunZonasList(list), RequestCompleted);
    EXPECT_EQ(ZNA.CODIGO, "B02");
}

// Tab from the search entry goes to the rows it looks for, and Shift+Tab
// from the list back to the entry.
TEST_F(BrowseTest, TheListComesRightAfterItsSearchEntryInTheTabOrder) {
    AddSampleZones();
    ZonasList list;
    user.When("Zonas_Brw")
        .Focus(FEQ_BUSCAR)
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().HasFocus(FEQ_LIST)); })
        .Key(QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab))
        .Do([](WindowManager& w) { EXPECT_TRUE(w.Window().HasFocus(FEQ_BUSCAR)); })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
}

TEST_F(BrowseTest, CloseAnswersCancelledWhenOpenedToSelectAndCompletedOtherwise) {
    AddSampleZones();
    struct Case {
        int request;
        int response;
    };
    for (const Case c : {Case{SelectRecord, RequestCancelled}, Case{NoRequest, RequestCompleted}}) {
        GLOBALREQUEST = c.request;
        ZonasList list;
        // A script serves one opening of the window, so a new one is registered on every pass.
        // Rows count from 0, which makes row 2 C03.
        user.When("Zonas_Brw").PickRow(FEQ_LIST, 2).Press(FEQ_CERRAR);
        EXPECT_EQ(RunZonasList(list), c.response) << "request " << c.request;
        EXPECT_EQ(ZNA.CODIGO, "C03");   // the buffer holds the row highlighted last
    }
}

// --- Insert, change and delete through the record form.

TEST_F(BrowseTest, InsertRunsTheFormAndHighlightsTheNewRow) {
    AddSampleZones();
    ZonasList list;
    user.When("Zonas_Brw")
        .PickRow(FEQ_LIST, 4)
        .Press(FEQ_AGREGAR)
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(Codes(browse), (QStringList{"A01", "B02", "C03", "C10", "D04", "E05", "F06"}));
            EXPECT_EQ(HighlightedCode(browse), "C10");
            EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
        })
        .Press(FEQ_CERRAR);
    user.When("Zonas_Frm")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Request(), InsertRecord);
            EXPECT_EQ(w.Window().TextOf(zonaform::FEQ_CODIGO), "");   // a new record starts cleared
        })
        .Type(zonaform::FEQ_CODIGO, "C10")
        .Type(zonaform::FEQ_NOMBRE, "Costa")
        .Press(zonaform::FEQ_OK);
    RunZonasList(list);
    // Reads the row back through its own buffer, so the check looks at what was stored and not at
    // what the list or ZNA holds.
    TSTZONAS row;
    row.CODIGO = "C10";
    ASSERT_EQ(Access<TSTZONAS>(row).Fetch(TSTZONAS::KEYZON01), Level::Benign);
    EXPECT_EQ(row.NOMBRE, "Costa");
}

TEST_F(BrowseTest, ChangeEditsTheHighlightedRowAndKeepsTheHighlightOnIt) {
    AddSampleZones();
    ZonasList list;
    user.When("Zonas_Brw")
        .Do([](WindowManager& w) { ChooseTab(w, FEQ_TAB_NOMBRE); })
        .PickRow(FEQ_LIST, 0)   // Andes
        .Press(FEQ_MODIFICAR)
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            // Renamed to "Valles" it moves to the end of the name order, and the highlight with it.
            EXPECT_EQ(Codes(browse).last(), "D04");
            EXPECT_EQ(HighlightedCode(browse), "D04");
        })
        .Press(FEQ_CERRAR);
    user.When("Zonas_Frm")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Request(), ChangeRecord);
            EXPECT_EQ(w.Window().TextOf(zonaform::FEQ_NOMBRE), "Andes");
        })
        .Type(zonaform::FEQ_NOMBRE, "Valles")
        .Press(zonaform::FEQ_OK);
    RunZonasList(list);
}

TEST_F(BrowseTest, AChangeOfARowAnotherConnectionChangedIsRefusedAndLosesNothing) {
    AddSampleZones();
    // A second connection built from the same settings, standing in for another terminal working
    // on the same table.
    Database other(server_.Settings());
    ASSERT_TRUE(other.Open({&TSTZONAS::Def()}));
    ZonasList list;
    user.When("Zonas_Brw").PickRow(FEQ_LIST, 1).Press(FEQ_MODIFICAR).Press(FEQ_CERRAR);
    user.When("Zonas_Frm")
        .Type(zonaform::FEQ_NOMBRE, "Capital y alrededores")
        .Do([&other](WindowManager&) {
            TSTZONAS row;
            row.CODIGO = "B02";
            auto file = Access<TSTZONAS>(row, &other);
            ASSERT_EQ(file.Fetch(TSTZONAS::KEYZON01), Level::Benign);
            row.NOMBRE = "Gran Caracas";
            ASSERT_EQ(file.Update(), Level::Benign);
        })
        .Press(zonaform::FEQ_OK)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().text,
                      "Error modificando registro. Error: El registro fue modificado desde otra terminal");
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
            EXPECT_FALSE(w.Ending());   // the form stays open with what the user typed
            EXPECT_EQ(w.Window().TextOf(zonaform::FEQ_NOMBRE), "Capital y alrededores");
        })
        .Press(zonaform::FEQ_CANCEL);
    RunZonasList(list);
    TSTZONAS row;
    row.CODIGO = "B02";
    ASSERT_EQ(Access<TSTZONAS>(row).Fetch(TSTZONAS::KEYZON01), Level::Benign);
    EXPECT_EQ(row.NOMBRE, "Gran Caracas");   // the other connection's change stands
}

TEST_F(BrowseTest, ChangeReadsTheRowAgainSoTheFormEditsWhatIsStoredNow) {
    AddSampleZones();
    ZonasList list;
    user.When("Zonas_Brw")
        .PickRow(FEQ_LIST, 2)
        .Do([](WindowManager&) {
            TSTZONAS row;
            row.CODIGO = "C03";
            auto file = Access<TSTZONAS>(row);
            ASSERT_EQ(file.Fetch(TSTZONAS::KEYZON01), Level::Benign);
            row.NOMBRE = "Llanos altos";
            ASSERT_EQ(file.Update(), Level::Benign);
        })
        .Press(FEQ_MODIFICAR)
        .Press(FEQ_CERRAR);
    user.When("Zonas_Frm")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(zonaform::FEQ_NOMBRE), "Llanos altos"); })
        .Type(zonaform::FEQ_COMISION, "2.50")
        .Press(zonaform::FEQ_OK);
    RunZonasList(list);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(BrowseTest, DeleteThroughTheFormMovesTheHighlightToTheNextRow) {
    AddSampleZones();
    // The answer is scripted before the run because the confirmation appears while OK is being
    // processed in the form, where no script step could respond to it.
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    ZonasList list;
    user.When("Zonas_Brw")
        .PickRow(FEQ_LIST, 2)
        .Press(FEQ_BORRAR)
        .Do([](WindowManager& w) {
            BrowseClass& browse = static_cast<ZonasList&>(w).Browse();
            EXPECT_EQ(Codes(browse), (QStringList{"A01", "B02", "D04", "E05", "F06"}));
            EXPECT_EQ(HighlightedCode(browse), "D04");
        })
        .Press(FEQ_CERRAR);
    user.When("Zonas_Frm")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Request(), DeleteRecord); })
        .Press(zonaform::FEQ_OK);
    RunZonasList(list);
}

TEST_F(BrowseTest, WithoutAFormTheListAsksBeforeDeletingAndNoKeepsTheRow) {
    AddSampleZones();
    messages.AnswerCaption("Mensaje de Confirmación", Button::No);
    ZonasList list;
    // With no form number the list handles the deletion itself, so the confirmation comes from the
    // list and no script for "Zonas_Frm" is needed.
    list.formNumber = 0;
    user.When("Zonas_Brw")
        .PickRow(FEQ_LIST, 5)
        .Press(FEQ_BORRAR)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            const ShownMessage& asked = messages.Messages().front();
            EXPECT_EQ(asked.buttons, Button::Yes | Button::No);
            EXPECT_EQ(asked.defaultButton, Button::No);
            EXPECT_EQ(asked.icon, Icon::Question);
            EXPECT_EQ(Codes(static_cast<ZonasList&>(w).Browse()).size(), 6);
        })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
    EXPECT_EQ(Access<TSTZONAS>().Records(), 6);
}

// Row 5 is F06, the last of six. There is no next row to take the highlight after the deletion, so
// it must fall back to E05.
TEST_F(BrowseTest, WithoutAFormTheLastRowDeletedLeavesTheHighlightOnTheNewLastRow) {
    AddSampleZones();
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    ZonasList list;
    list.formNumber = 0;
    user.When("Zonas_Brw")
        .PickRow(FEQ_LIST, 5)
        .Press(FEQ_BORRAR)
        .Do([](WindowManager& w) { EXPECT_EQ(HighlightedCode(static_cast<ZonasList&>(w).Browse()), "E05"); })
        .Press(FEQ_CERRAR);
    RunZonasList(list);
    EXPECT_EQ(Access<TSTZONAS>().Records(), 5);
}

TEST_F(BrowseTest, OpenedToViewTheUpdateButtonsOpenNothing) {
    AddSampleZones();
    GLOBALREQUEST = ViewRecord;
    ZonasList list;
    // No script for the form: a form opening would fail the test.
    user.When("Zonas_Brw").PickRow(FEQ_LIST, 1).Press(FEQ_AGREGAR).Press(FEQ_MODIFICAR).Press(FEQ_BORRAR).Press(FEQ_CERRAR);
    RunZonasList(list);
    EXPECT_EQ(Access<TSTZONAS>().Records(), 6);
    EXPECT_TRUE(messages.Messages().empty());
}

// --- Keys on the list.

// Insert and Delete typed on the list do what the window's own insert and
// delete buttons do, and nothing where the window has no such button or it
// is hidden or disabled.
TEST_F(BrowseTest, InsertAndDeleteOnTheListPressTheWindowsOwnButtons) {
    enum class Boton { Activo, Deshabilitado, Oculto, Ausente };
    const struct {
        const char* caso;
        Boton boton;
        std::vector<int> requests;   // those the form opens with, in order
    } casos[] = {
        {"botones activos", Boton::Activo, {InsertRecord, DeleteRecord}},
        {"botones deshabilitados", Boton::Deshabilitado, {}},
        {"botones ocultos", Boton::Oculto, {}},
        {"sin botones", Boton::Ausente, {}},
    };
    AddSampleZones();
    for (const auto& caso : casos) {
        ZonasList list;
        // Passing 0 for the insert and delete buttons leaves the browse without them, while the
        // change button keeps its number. This differs from the other cases, where the buttons are
        // known to the browse but cannot be used.
        if (caso.boton == Boton::Ausente)
            list.setUp = [](BrowseClass& browse) { browse.SetUpdateButtons(FORM_ZONA, 0, FEQ_MODIFICAR, 0); };
        user.When("Zonas_Brw")
            .Do([&caso](WindowManager& w) {
                for (int feq : {FEQ_AGREGAR, FEQ_BORRAR}) {
                    if (caso.boton == Boton::Deshabilitado) w.Window().Disable(feq);
                    if (caso.boton == Boton::Oculto) w.Window().Hide(feq);
                }
            })
            .PickRow(FEQ_LIST, 2)
            .Key(Qt::Key_Insert)
            .Key(Qt::Key_Delete)
            .Press(FEQ_CERRAR);
        std::vector<int> requests;
        // One form script is registered per expected opening. An extra opening would find no
        // script and fail the test, and a missing one leaves requests shorter than expected. Each
        // form is cancelled, so the six rows survive for the next case.
        for (std::size_t i = 0; i < caso.requests.size(); ++i) {
            user.When("Zonas_Frm")
                .Do([&requests](WindowManager& w) { requests.push_back(w.Request()); })
                .Press(zonaform::FEQ_CANCEL);
        }
        RunZonasList(list);
        EXPECT_EQ(requests, caso.requests) << caso.caso;
        EXPECT_EQ(Access<TSTZONAS>().Records(), 6) << caso.caso;
    }
}

// --- The sample list for review.

TEST_F(BrowseTest, SampleListPicture) {
    const struct {
        const char *code, *name, *region;
        int group;
    } zones[] = {
        {"CAP", "Capital y alrededores", "Distrito Capital", 1}, {"AND", "Los Andes", "Mérida", 2},
        {"ORI", "Oriente", "Anzoátegui", 3},                      {"OCC", "Occidente", "Zulia", 4},
        {"LLA", "Los Llanos", "Apure", 2},                         {"CEN", "Centro", "Aragua", 1},
        {"GUA", "Guayana", "Bolívar", 3},                          {"FAL", "Falcón y península", "Falcón", 4},
        {"LAR", "Centro occidente", "Lara", 4},                    {"MAR", "Isla de Margarita", "Nueva Esparta", 3},
        {"POR", "Portuguesa y Cojedes", "Portuguesa", 2},          {"TAC", "Táchira", "Táchira", 2},
    };
    for (const auto& z : zones) AddZone(z.code, z.name, z.region, z.group);
    ZonasList list;
    list.setUp = [](BrowseClass& browse) { browse.SetAlternateShading(true); };
    user.When("Zonas_Brw").PickRow(FEQ_LIST, 2).Screenshot("browse").Press(FEQ_CERRAR);
    RunZonasList(list);
}

}  // namespace
