/*
 * Tests the browser of transaction types and the routine that fills its table with the default
 * set. Opening the window on an empty table writes the defaults; after that it lists them on two
 * tabs, one for each value of TIPDOC, with a locator and sorting by header. Scripts are queued
 * before admin::TipTran_Brw is called and play while it runs. The expected codes, names and kinds
 * come from a table kept here, which the tab checks filter and sort for themselves.
 */
#include "front/config/catalogues/TipTran_Brw.h"

#include "common/ProgramObjects.h"
#include "common/data/FileManager.h"
#include "common/data/tables/TIPTRAN.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/ProgressWindow.h"
#include "common/ui/WindowManager.h"
#include "front/config/catalogues/CreaTiposTransaccion.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

namespace {

using namespace admin::TipTran_BrwFeq;

// The default set, written out here: code, description, document kind.
struct Tipo {
    const char* codigo;
    const char* nombre;
    int tipdoc;
};
// Holds 36 types, 17 of kind 1 and 19 of kind 2, and the seeding test repeats these totals. Names
// are compared character by character, so accents and spacing here must match the stored text
// exactly.
const Tipo kDefaultSet[] = {
    {"CAR", "Cargos al Inventario", 1},
    {"DES", "Descargos del Inventario", 1},
    {"AJU", "Ajustes al Inventario", 1},
    {"TRA", "Traslados del Inventario", 1},
    {"PRE", "Cotización a Clientes", 1},
    {"FAC", "Facturas Compra - Venta", 1},
    {"N/E", "Notas de Entrega Compra - Venta", 1},
    {"DEVxFAC", "Devolución Facturas Compra - Venta", 2},
    {"DEVxN/E", "Devolución Notas de Entrega Compra - Venta", 2},
    {"PEDxCLI", "Pedidos de Clientes", 1},
    {"FACxESP", "Facturas en Espera sin reserva", 1},
    {"FACxRES", "Facturas en Espera con reserva", 1},
    {"N/CxP/A", "Nota de Crédito por Pago Anticipado", 1},
    {"P/AxFAC", "Pago Factura con Anticipo", 2},
    {"PAGxFAC", "Pago o Abono Factura", 2},
    {"N/CxGIRO", "Nota de Crédito a Giro (LC)", 2},
    {"PAGxGIRO", "Pago Giro (LC)", 2},
    {"N/D", "Nota de Débito", 1},
    {"GIRO", "Giro (LC)", 1},
    {"N/CxFAC", "Nota de Crédito a Factura", 2},
    {"PAGxN/D", "Pago Nota de Débito", 2},
    {"N/CxN/D", "Nota de Crédito a Nota de Débito", 2},
    {"P/AxN/D", "Pago Nota de Débito con Anticipo", 2},
    {"P/AxGIRO", "Pago Giro (LC)con Anticipo", 2},
    {"N/DxP/A", "Nota de Débito por Pago Anticipado", 1},
    {"PED", "Pedidos(Ordene de Compra) a Proveedores", 1},
    {"N/C", "Notas de Crédito", 1},
    {"N/DxFAC", "Nota de Débito a Factura", 2},
    {"PAGxN/C", "Pago a Nota de Crédito", 2},
    {"N/DxN/C", "Nota de Débito a Nota de Crédito", 2},
    {"N/DxGIRO", "Nota de Débito a Giro (LC)", 2},
    {"N/CxIMP", "Nota de Crédito retención impuesto", 2},
    {"N/DxIMP", "Nota de Débito retención impuesto", 2},
    {"SOL", "Solicitud de precios a proveedor", 1},
    {"N/CxRETIMP", "Nota de Crédito ret. sobre impuesto", 2},
    {"N/DxRETIMP", "Nota de Débito ret. sobre impuesto", 2},
};

QTableView* ListOf(WindowManager& window) { return qobject_cast<QTableView*>(window.Window().Find(Lista)->Widget()); }
QStringList Column(WindowManager& window, int column) {
    QStringList cells;
    auto* model = ListOf(window)->model();
    for (int row = 0; row < model->rowCount(); ++row) cells << model->data(model->index(row, column)).toString().trimmed();
    return cells;
}
// The current cell may lie in any column, so the code is read from column 0 of the same row.
QString HighlightedCode(WindowManager& window) {
    const QModelIndex current = ListOf(window)->currentIndex();
    return current.isValid() ? ListOf(window)->model()->data(current.siblingAtColumn(0)).toString().trimmed() : QString();
}
// The codes of one kind, in code order as the key sorts them.
QStringList CodesOfKind(int tipdoc) {
    QStringList codes;
    for (const Tipo& t : kDefaultSet)
        if (t.tipdoc == tipdoc) codes << QString::fromUtf8(t.codigo);
    // Must order the codes as the table's key does, without regard to case. The slash sorts before
    // the letters, which puts P/AxFAC ahead of PAGxFAC, and a shorter code precedes its
    // extensions, as N/C does N/CxP/A.
    std::sort(codes.begin(), codes.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return codes;
}

class TipTranTest : public WorkstationTest {
protected:
    TipTranTest() { TIP = TIPTRAN(); }
    // Opens the browser and closes it at once, which is enough to set off the seeding when the
    // table is empty.
    void OpenAndLeave() {
        user.When("TipTran_Brw").Press(Salir);
        admin::TipTran_Brw();
    }
};

// The window is opened twice because the second opening must find the rows and add nothing,
// leaving 36 and not more.
TEST_F(TipTranTest, AnEmptyTableGetsTheThirtySixDefaultTypesOnce) {
    OpenAndLeave();
    OpenAndLeave();
    ASSERT_EQ(Access<TIPTRAN>().Records(), 36);
    EXPECT_EQ(Access<TIPTRAN>().Records({Predicate("TIPDOC", Op::Equal, 1)}), 17);
    EXPECT_EQ(Access<TIPTRAN>().Records({Predicate("TIPDOC", Op::Equal, 2)}), 19);
    for (const Tipo& t : kDefaultSet) {
        TIPTRAN row;
        row.TIPTRAN_ = t.codigo;
        // Fetches by code into a local row, so a missing type stops the test with its code in the
        // message.
        ASSERT_EQ(Access<TIPTRAN>(row).Fetch(TIPTRAN::KEYTIP01), Level::Benign) << t.codigo;
        EXPECT_EQ(row.NOMBRE.Str(), QString::fromUtf8(t.nombre)) << t.codigo;
        EXPECT_EQ(row.TIPDOC, t.tipdoc) << t.codigo;
    }
    // The seeding must also tidy up after itself: both message lines blank and the progress window
    // closed.
    EXPECT_TRUE(GLO::MENSAJE.Str().trimmed().isEmpty());
    EXPECT_TRUE(GLO::MENSAJE2.Str().trimmed().isEmpty());
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
}

// Calls the seeding routine directly on a table that already holds FAC. The other 35 types are
// added around it to make 36, and the existing row keeps its own name, "Propia".
TEST_F(TipTranTest, TheSeedingShowsItsTwoLinesWhileItRuns) {
    ASSERT_EQ(Access<TIPTRAN>().Records(), 0);
    // A row already there is skipped and the rest still go in.
    TIP.TIPTRAN_ = "FAC";
    TIP.NOMBRE = "Propia";
    TIP.TIPDOC = 1;
    ASSERT_EQ(Access<TIPTRAN>().Insert(), Level::Benign);
    // The progress window lets the desktop breathe once its lines show.
    QStringList shown;
    // A zero timer fires when events are next processed, which has to happen inside the seeding
    // call while the two lines are up. If no events were processed there, the list would stay
    // empty and the comparison below would fail.
    QTimer::singleShot(0, [&shown] { shown << WINDOW_MEN.Line(1) << WINDOW_MEN.Line(2); });
    admin::CreaTiposTransaccion();
    EXPECT_EQ(shown, (QStringList{"Un momento por favor ......", "Actualizando la información Solicitada."}));
    EXPECT_EQ(Access<TIPTRAN>().Records(), 36);
    // The key is set again so that the fetch does not depend on what the seeding left in TIP.
    TIP.TIPTRAN_ = "FAC";
    ASSERT_EQ(Access<TIPTRAN>().Fetch(TIPTRAN::KEYTIP01), Level::Benign);
    EXPECT_EQ(TIP.NOMBRE.Str(), "Propia");
}

// A single row is enough to keep the window from seeding. The test for an empty table belongs to
// the opening of the window, because the routine called directly does add to a table with rows.
TEST_F(TipTranTest, ATableWithAnyRowIsNotSeeded) {
    TIP.TIPTRAN_ = "XYZ";
    TIP.NOMBRE = "Propio";
    TIP.TIPDOC = 1;
    ASSERT_EQ(Access<TIPTRAN>().Insert(), Level::Benign);
    OpenAndLeave();
    EXPECT_EQ(Access<TIPTRAN>().Records(), 1);
}

TEST_F(TipTranTest, EachTabShowsItsKindInCodeOrder) {
    user.When("TipTran_Brw")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Tipos transacción");
            EXPECT_EQ(Column(window, 0), CodesOfKind(1));
            // Checked against literal codes as well, so a wrong order in CodesOfKind cannot hide
            // the same mistake in the list.
            EXPECT_EQ(Column(window, 0).mid(0, 3), (QStringList{"AJU", "CAR", "DES"}));
        })
        .Screenshot("TipTran_Brw")
        .Do([](WindowManager& window) { window.Window().Select(Secundarios); })
        .Do([](WindowManager& window) {
            EXPECT_EQ(Column(window, 0), CodesOfKind(2));
            EXPECT_EQ(Column(window, 0).mid(0, 3), (QStringList{"DEVxFAC", "DEVxN/E", "N/CxFAC"}));
        })
        .Press(Salir);
    admin::TipTran_Brw();
}

// One search: the tab shown, the text typed and the code that must be highlighted after Return.
struct LocatorCase {
    int tab;
    const char* typed;
    const char* found;
};
// The locator goes to the first code equal to the text or after it, ignoring case. On the first
// tab "PAG" therefore passes N/E and stops at PED, although codes that begin with PAG exist on the
// other tab.
const LocatorCase kLocator[] = {
    {Secundarios, "PAG", "PAGxFAC"},
    {Secundarios, "n/d", "N/DxFAC"},
    {Secundarios, "A", "DEVxFAC"},       // nothing before: the first of the tab
    {Primarios, "PAG", "PED"},           // no secondary type is found from the first tab
    {Primarios, "n/c", "N/C"},
    {Primarios, "z", "TRA"},             // past the last: the last of the tab
};

TEST_F(TipTranTest, TheLocatorSearchesOnlyTheTabShown) {
    for (const LocatorCase& c : kLocator) {
        SCOPED_TRACE(c.typed);
        // The window is opened anew for every case, so each search starts without traces of the
        // one before.
        user.When("TipTran_Brw")
            .Do([c](WindowManager& window) { window.Window().Select(c.tab); })
            .Type(Buscar, c.typed)
            .Key(Qt::Key_Return)
            .Do([c](WindowManager& window) { EXPECT_EQ(HighlightedCode(window), c.found); })
            .Press(Salir);
        admin::TipTran_Brw();
    }
}

TEST_F(TipTranTest, AHeaderSortIsDroppedOnATabChange) {
    user.When("TipTran_Brw")
        .Do([](WindowManager& window) {
            // Emits the header's signal in place of a mouse click. The first click on a column
            // sorts it upwards, the second downwards.
            emit ListOf(window)->horizontalHeader()->sectionClicked(1);
            EXPECT_EQ(Column(window, 1).first(), "Ajustes al Inventario");
            EXPECT_EQ(Column(window, 1).at(1), "Cargos al Inventario");
            emit ListOf(window)->horizontalHeader()->sectionClicked(1);
            EXPECT_EQ(Column(window, 1).first(), "Traslados del Inventario");
            window.Window().Select(Secundarios);
        })
        .Do([](WindowManager& window) {
            EXPECT_EQ(Column(window, 0), CodesOfKind(2));
            window.Window().Select(Primarios);
        })
        .Do([](WindowManager& window) { EXPECT_EQ(Column(window, 0), CodesOfKind(1)); })
        .Press(Salir);
    admin::TipTran_Brw();
}

TEST_F(TipTranTest, AHeaderSortIsKeptInTheProgramsSettingsUntilATabChange) {
    // The settings live in the program object, so it is made and started before the window opens,
    // and ended and freed after the last reading.
    ProgramObjects program;
    program.Make();
    program.Start(QStringLiteral(".\\Lumbrex.INI"));
    const QString key = QStringLiteral("Orden%1").arg(Lista);
    user.When("TipTran_Brw")
        .Do([](WindowManager& window) {
            emit ListOf(window)->horizontalHeader()->sectionClicked(1);
            emit ListOf(window)->horizontalHeader()->sectionClicked(1);
        })
        .Press(Salir);
    admin::TipTran_Brw();
    // Two clicks on section 1 are stored as "1D", under a key built from the number of the list
    // control.
    EXPECT_EQ(program.Settings().Fetch("TipTran_Brw", key), "1D");
    user.When("TipTran_Brw")
        .Do([](WindowManager& window) {
            // The next opening starts from the stored sort, with no click on the header.
            EXPECT_EQ(Column(window, 1).first(), "Traslados del Inventario");
            window.Window().Select(Secundarios);
        })
        .Press(Salir);
    admin::TipTran_Brw();
    // Changing tab clears the stored value as well, so a later opening would be back in code
    // order.
    EXPECT_EQ(program.Settings().Fetch("TipTran_Brw", key), "");
    program.End();
    program.Free();
}

// Beyond the seven controls named here, the numbers 9 to 19 must find nothing, so an update button
// added in that range fails the test. Opening a row must not bring up a form either.
TEST_F(TipTranTest, TheListOffersNoUpdate) {
    user.When("TipTran_Brw")
        .Do([](WindowManager& window) {
            for (const int feq : {Hoja, Primarios, Secundarios, Lista, BuscarPrompt, Buscar, Salir})
                EXPECT_NE(window.Window().Find(feq), nullptr) << feq;
            for (int feq = 9; feq < 20; ++feq) EXPECT_EQ(window.Window().Find(feq), nullptr) << feq;
        })
        .OpenRow(Lista, 0)
        .Press(Salir);
    admin::TipTran_Brw();
    EXPECT_EQ(user.OpenedWindows(), QStringList{"TipTran_Brw"});
    EXPECT_EQ(GLOBALRESPONSE, RequestCompleted);
}

}  // namespace
