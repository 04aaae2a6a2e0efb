/*
 * Drives the sales book window from the date fields to the finished workbook. The window checks
 * the dates held in `GLO::FECHADESDE` and `GLO::FECHAHASTA`, collects the invoices and their lines
 * into the TEMPLIBROVENTAS work table, and makes the book from it. Each test sets the dates and
 * documents first, then registers a user script, and only then calls the window. Afterwards it
 * looks at the recorded books, the opened files, the messages and the work table, both when all
 * goes well and when a step fails.
 */
#include "front/specialops/Excel_Libro_Ventas_Win.h"

#include "common/data/tables/DETMOVML.h"
#include "common/data/tables/TEMPLIBROVENTAS.h"
#include "common/ui/Control.h"
#include "common/ui/ProgressWindow.h"
#include "common/ui/WindowManager.h"
#include "tests/front/specialops/LibrosPrueba.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {

namespace Feq = admin::Excel_Libro_Ventas_WinFeq;
using Book = RecordingSheetSink::Book;

class ExcelLibroVentasWinTest : public LibrosExcelPrueba {
protected:
    // The two rates set here are the ones that later show in the headings as "BI 16%" and "BI 8%".
    // The insert is checked with EXPECT because a fatal ASSERT returns from its function and
    // cannot be used in a constructor.
    ExcelLibroVentasWinTest() {
        DCT::ESTACION = "CAJA01";
        SetStation("Sistemas", "IVAA", "16");
        SetStation("Sistemas", "IVAB", "8");
        PRO = PROCLIML();
        PRO.TIPO = 1;
        PRO.CODIGO = "C-1";
        PRO.TIPOCONTRIBUYENTE = "Contribuyente";
        EXPECT_EQ(Access<PROCLIML>().Insert(), Level::Benign);
    }
    // The station is global and outlives the fixture, so it is cleared for the tests that run
    // next.
    ~ExcelLibroVentasWinTest() override { DCT::ESTACION = ""; }

    // An invoice of the client, without lines.
    static CPDOCUML Cabecera(int dia, Long fiscal) {
        CPDOCUML d;
        d.TIPOPRO = 1;
        d.TIPODOC = "FAC";
        d.CODPROCLI = "C-1";
        d.FECHAEMI = DateOf(2024, 3, dia);
        // Fiscal number 42 gives M42-02. The lines are tied to their invoice by this value, and
        // its ending is the "02" read back from column 3 of the book.
        d.NUMEROMOV = QStringLiteral("M%1-02").arg(fiscal);
        d.NUMEROFISCAL = fiscal;
        d.SERIALIMPFISCAL = "Z1B1234567";
        d.NOMBRE = "Ferretería El Tornillo";
        d.RIF = "J-31111111-1";
        Agrega(d);
        return d;
    }

    // The tax is passed in and stored as given, not worked out from rate and price, so a caller
    // must supply an amount that fits the line. DET is shared and is reset before each line.
    static void Linea(const CPDOCUML& d, const char* codigo, const char* cantidad, const char* precio,
                      const char* alicuota, const char* iva) {
        DET = DETMOVML();
        DET.NUMEROMOV = d.NUMEROMOV;
        DET.CODIGO = codigo;
        DET.CANTIDAD = Monto(cantidad);
        DET.PRECIO = Monto(precio);
        DET.ALICUOTA = Monto(alicuota);
        DET.MONTOIVA = Monto(iva);
        ASSERT_EQ(Access<DETMOVML>().Insert(), Level::Benign);
    }

    // An invoice of the client, with one line at rate A of 2 x 50.00.
    static void Factura(int dia, Long fiscal) { Linea(Cabecera(dia, fiscal), "TORN-01", "2", "50.00", "16", "16.00"); }

    // A control that is not found counts as disabled, so a check for enabled also fails when the
    // button is missing.
    static bool Habilitado(WindowManager& window, int feq) {
        Control* control = window.Window().Find(feq);
        return control && control->Widget()->isEnabled();
    }
};

TEST_F(ExcelLibroVentasWinTest, TheThreeDateChecksKeepTheWindowOpenOnTheDateToMend) {
    struct Case {
        Long desde, hasta;
        const char* mensaje;
        int foco;
    } cases[] = {
        {0, DateOf(2024, 3, 31), "No ha indicado la fecha inicial del proceso.", Feq::FechaDesde},
        {DateOf(2024, 3, 1), 0, "No ha indicado la fecha final del proceso.", Feq::FechaHasta},
        {DateOf(2024, 3, 2), DateOf(2024, 3, 1), "las fecha indicadas son erroneas.", Feq::FechaDesde},
    };
    // Each case presses Aceptar with bad dates, looks at the window while it is still open, and
    // leaves with Cancelar. Messages are cleared per case because exactly one is expected each
    // time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mensaje);
        messages.Clear();
        GLO::FECHADESDE = c.desde;
        GLO::FECHAHASTA = c.hasta;
        // Focus first goes to the date that is not at fault, so finding it on the expected field
        // proves that the check moved it there.
        user.When("Excel_Libro_Ventas_Win")
            .Focus(c.foco == Feq::FechaDesde ? Feq::FechaHasta : Feq::FechaDesde)
            .Press(Feq::Aceptar)
            .Do([this, c](WindowManager& window) {
                ASSERT_EQ(messages.Messages().size(), 1u);
                const ShownMessage& m = messages.Messages()[0];
                EXPECT_EQ(m.text, c.mensaje);
                EXPECT_EQ(m.caption, "Mensaje de Advertencia");
                EXPECT_EQ(m.icon, Icon::Information);
                EXPECT_EQ(m.buttons, Button::Ok);
                EXPECT_TRUE(window.Window().HasFocus(c.foco));
                EXPECT_TRUE(Habilitado(window, Feq::Aceptar));
            })
            .Press(Feq::Cancelar);
        admin::Excel_Libro_Ventas_Win();
    }
    EXPECT_TRUE(abridor.opened.isEmpty());
    EXPECT_TRUE(hoja.books.empty() || hoja.Last().saved.empty());
    // The dates are refused before anything is collected, so the work table is still empty.
    EXPECT_EQ(Access<TEMPLIBROVENTAS>().Records(), 0);
}

TEST_F(ExcelLibroVentasWinTest, TypedDatesMakeTheBookOfThatRangeAndTheWindowCloses) {
    GLO::FECHADESDE = 0;
    GLO::FECHAHASTA = 0;
    // The range typed below is the 15th alone, so invoices 41 and 43 lie one day outside either
    // end and only 42 may appear.
    Factura(14, 41);
    Factura(15, 42);
    Factura(16, 43);
    // Both flags start at the value that fails the test, so it also fails if the queued call below
    // never runs.
    bool aceptarDuranteElLibro = true;
    bool progresoAbierto = false;
    user.When("Excel_Libro_Ventas_Win")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Indique fechas");
            EXPECT_EQ(window.Window().TextOf(Feq::PromptDesde), "Fecha Desde:");
            EXPECT_EQ(window.Window().TextOf(Feq::PromptHasta), "Fecha Hasta:");
            EXPECT_EQ(GLO::ENTER, 1);
        })
        .Screenshot("Excel_Libro_Ventas_Win")
        .Type(Feq::FechaDesde, "15/03/2024")
        .Key(Qt::Key_Return)
        .Type(Feq::FechaHasta, "15/03/2024")
        .Do([&](WindowManager& window) {
            // A person pressing again while the book is being made: the
            // progress window lets the desktop's events through.
            auto* aceptar = qobject_cast<QAbstractButton*>(window.Window().Find(Feq::Aceptar)->Widget());
            // A programmed `click()` does not move the focus as a mouse press does, so the button
            // is given it first and the date field loses it.
            aceptar->setFocus(Qt::MouseFocusReason);
            aceptar->click();
            // Queued, so it runs when the event loop is next served and not at once. `aceptar` is
            // copied because it is a local of this lambda and gone by then; the flags belong to
            // the test body and can be held by reference.
            QMetaObject::invokeMethod(
                qApp,
                [&, aceptar] {
                    progresoAbierto = WINDOW_MEN.IsOpen();
                    aceptarDuranteElLibro = aceptar->isEnabled();
                    // A disabled button ignores `click()`, which is why just one file is expected
                    // to be opened.
                    aceptar->click();
                },
                Qt::QueuedConnection);
        });
    admin::Excel_Libro_Ventas_Win();
    EXPECT_TRUE(progresoAbierto);
    EXPECT_FALSE(aceptarDuranteElLibro);
    EXPECT_EQ(GLO::FECHADESDE, DateOf(2024, 3, 15));
    EXPECT_EQ(GLO::FECHAHASTA, DateOf(2024, 3, 15));
    ASSERT_EQ(abridor.opened.size(), 1);
    EXPECT_TRUE(abridor.opened[0].endsWith("/Libro de Ventas detallado del 15-03-2024 al 15-03-2024.xlsx"));
    const Book& book = hoja.Last();
    // One invoice row: row 9 holds it, row 11 the totals and rows 15 to 17 the summary.
    EXPECT_EQ(book.LastRow(), 17);
    EXPECT_EQ(book.Number(9, 2), 42);
    EXPECT_EQ(book.Text(9, 3), "02");
    EXPECT_EQ(book.Text(9, 7), "Ferretería El Tornillo");
    EXPECT_EQ(book.Number(9, 10), 100);
    EXPECT_EQ(book.Number(9, 11), 16);
    EXPECT_EQ(book.Number(9, 15), 116);
    EXPECT_EQ(book.Text(7, 10), "BI 16%");
    EXPECT_EQ(book.Text(7, 12), "BI 8%");
    EXPECT_EQ(book.Text(5, 1), "Periodo: Marzo-2024");
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ExcelLibroVentasWinTest, AReadFailureIsToldAndNoBookIsOpened) {
    GLO::FECHADESDE = DateOf(2024, 3, 1);
    GLO::FECHAHASTA = DateOf(2024, 3, 31);
    Factura(15, 42);
    // The invoice header stays readable and only its lines are gone, so the failure comes in the
    // middle of the collection.
    QuitaTabla("DETMOVML");
    user.When("Excel_Libro_Ventas_Win").Press(Feq::Aceptar);
    admin::Excel_Libro_Ventas_Win();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error leyendo el detalle de los documentos. Error: "));
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Error");
    EXPECT_TRUE(abridor.opened.isEmpty());
    for (const Book& book : hoja.books) EXPECT_TRUE(book.saved.empty());
    // The progress window has to be closed on the failing path too.
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
}

// Each line's quantity times price is rounded to cents before it is added,
// so a base is the sum of the amounts the lines show: three lines of 1.515
// make 4.56, where their sum, 4.545, would make 4.55.
TEST_F(ExcelLibroVentasWinTest, EachLineIsRoundedToCentsBeforeTheBookAddsIt) {
    GLO::FECHADESDE = DateOf(2024, 3, 1);
    GLO::FECHAHASTA = DateOf(2024, 3, 31);
    // 1.5 x 1.01 is 1.515 and becomes 1.52; the tax of 0.24 is 16 % of that, rounded.
    const CPDOCUML tasaA = Cabecera(14, 41);
    for (const char* codigo : {"A-1", "A-2", "A-3"}) Linea(tasaA, codigo, "1.5", "1.01", "16", "0.24");
    // 0.5 x 2.01 is 1.005 and becomes 1.01, so the base is 3.03; rounding the plain sum of 3.015
    // would give 3.02.
    const CPDOCUML tasaB = Cabecera(15, 42);
    for (const char* codigo : {"B-1", "B-2", "B-3"}) Linea(tasaB, codigo, "0.5", "2.01", "8", "0.08");
    user.When("Excel_Libro_Ventas_Win").Press(Feq::Aceptar);
    admin::Excel_Libro_Ventas_Win();
    ASSERT_FALSE(hoja.books.empty());
    const Book& book = hoja.Last();
    EXPECT_EQ(book.LastRow(), 18);
    // Worked by hand: 3 x 1.52 = 4.56 with 3 x 0.24 of tax at 16 %,
    // 3 x 1.01 = 3.03 with 3 x 0.08 at 8 %.
    const struct {
        int fila, columna;
        double monto;
    } celdas[] = {
        {9, 10, 4.56},  {9, 11, 0.72},  {9, 14, 5.28},  {9, 15, 5.28},    // the invoice at rate A
        {10, 12, 3.03}, {10, 13, 0.24}, {10, 14, 3.27}, {10, 15, 3.27},   // the invoice at rate B
        {12, 10, 4.56}, {12, 11, 0.72}, {12, 12, 3.03}, {12, 13, 0.24}, {12, 14, 8.55}, {12, 15, 8.55},   // totals
        {17, 2, 4.56},  {17, 3, 0.72},  {18, 2, 3.03},  {18, 3, 0.24},    // the summary by rate
    };
    // A cell without a number turns into -1 and fails, as no expected amount is negative. The
    // tolerance is a tenth of a cent, well below the one cent that a wrong rounding would shift.
    for (const auto& c : celdas)
        EXPECT_NEAR(book.Number(c.fila, c.columna).value_or(-1), c.monto, 0.001)
            << "row " << c.fila << " column " << c.columna;
    EXPECT_TRUE(messages.Messages().empty());
}

// Another program's rule refuses the third row, as a full disk would, after
// the collection wrote two: the user is told, no sheet is made, and neither
// of the two rows stays in the work table.
TEST_F(ExcelLibroVentasWinTest, ACollectionThatFailsPartWayIsToldAndKeepsNoneOfItsRows) {
    GLO::FECHADESDE = DateOf(2024, 3, 1);
    GLO::FECHAHASTA = DateOf(2024, 3, 31);
    // Gives fiscal numbers 41 to 44, one more document than is needed to reach the refused third
    // row.
    for (int dia : {14, 15, 16, 17}) Factura(dia, 27 + dia);
    QSqlQuery otroPrograma(Base().Connection());
    // The condition is tested before each insert, so rows one and two pass and the third finds two
    // already there. In SQLite, ABORT undoes only the failing statement and leaves the earlier
    // rows.
    ASSERT_TRUE(otroPrograma.exec(QStringLiteral(
        "CREATE TRIGGER TERCER_RENGLON BEFORE INSERT ON TEMPLIBROVENTAS "
        "WHEN (SELECT COUNT(*) FROM TEMPLIBROVENTAS) >= 2 BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")))
        << otroPrograma.lastError().text().toStdString();
    user.When("Excel_Libro_Ventas_Win").Press(Feq::Aceptar);
    admin::Excel_Libro_Ventas_Win();
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& dicho = messages.Messages()[0];
    EXPECT_TRUE(dicho.text.startsWith("Error grabando la tabla temporal del libro de ventas. Error: "))
        << dicho.text.toStdString();
    EXPECT_EQ(dicho.caption, "Mensaje de Error");
    EXPECT_EQ(dicho.icon, Icon::Stop);
    EXPECT_TRUE(abridor.opened.isEmpty());
    for (const Book& book : hoja.books) EXPECT_TRUE(book.saved.empty());
    // Since the trigger removes only the third row, an empty table shows that the collection
    // withdrew the first two itself.
    EXPECT_EQ(Access<TEMPLIBROVENTAS>().Records(), 0);
}

}  // namespace
