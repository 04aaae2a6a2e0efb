/*
 * Checks the purchases book by exporting it to a recording sheet and reading back the cells,
 * styles, widths and messages. Most tests insert documents, call Exporta for a range of dates and
 * look at the rows from 10 on, since the headings end at row 9. The tests of failed reads call
 * ExportaLibro themselves, because Exporta expects success. The last three drive the date window
 * with a script prepared before the window is opened, and then look at the global dates and at the
 * files opened.
 */
#include "front/specialops/ExcelCompras_Win.h"

#include "front/specialops/LibroFiscalExcel.h"
#include "platform/MSEXCELCLASS.h"
#include "tests/front/specialops/LibrosPrueba.h"
#include "common/ui/Events.h"
#include "common/ui/WindowManager.h"

#include <QDir>

namespace {

namespace Feq = admin::ExcelCompras_WinFeq;
using Book = RecordingSheetSink::Book;

// Functions, not constants: the date routines are not ready before main.
Long Desde() { return DateOf(2024, 3, 1); }
Long Hasta() { return DateOf(2024, 3, 31); }

class ExcelComprasTest : public LibrosExcelPrueba {
protected:
    // StartOnControl has to come before the export. The reference returned is to the last book the
    // recording sink holds, so a test that exports repeatedly takes a new one after each call.
    const Book& Exporta(Long desde = Desde(), Long hasta = Hasta()) {
        MSEXCELCLASS excel;
        excel.StartOnControl(1, 1, 1);
        EXPECT_TRUE(admin::ExportaLibro(excel, admin::LibroDeCompras(), desde, hasta));
        return hoja.Last();
    }
    // The rows holding documents, by the document's number (column 3 holds "J-" and the number).
    static QStringList Numeros(const Book& book) {
        // With headings only, LastRow is 9 and the loop does not run, so the list is empty. mid(2)
        // cuts the "J-", so "J-12" gives "12".
        QStringList numeros;
        for (int row = 10; row <= book.LastRow(); ++row) numeros << book.Text(row, 3).mid(2);
        return numeros;
    }
};

TEST_F(ExcelComprasTest, ARangeWithoutPurchasesGivesTitleAndHeadingsOnly) {
    // A client document inside the range: the book must stay empty because of its side, not
    // because the table is empty.
    Agrega(Documento(1, "FAC", DateOf(2024, 3, 5), "V1"));
    const Book& book = Exporta();
    EXPECT_EQ(book.LastRow(), 9);
    EXPECT_EQ(book.Text(1, 1), "Comercial Los Andes, C.A.");
    EXPECT_TRUE(book.Style(1, 1).bold);
    EXPECT_EQ(book.Style(1, 1).fontSize, 12);
    EXPECT_EQ(book.Text(2, 1), "Libro de Compras");
    EXPECT_TRUE(book.Style(2, 1).bold);
    EXPECT_EQ(book.Style(2, 1).fontSize, 10);
    // Rows 3 to 7 separate the titles from the headings and must hold no cells at all, not even
    // empty ones.
    for (int row = 3; row <= 7; ++row) EXPECT_EQ(book.CellsInRow(row), 0) << row;
    const QStringList headings = {"Oper. Nro.", "Fecha de la Factura", "RIF", "Nombre o Razón Social", "Tip.Pro.",
                                  "Nro.Comp.", "Nro.Fac.", "Nro.ND", "Nro.NC", "Tipo", "Afectada", "Compras",
                                  "Sin Derecho", "Base", "% IVA", "IVA", "Retenido"};
    // Each heading is merged over rows 8 and 9, which is why LastRow is 9 here and the first
    // document goes to row 10. Both rows are checked for the fill, as a merge does not color the
    // cell underneath.
    ASSERT_EQ(book.merges.size(), 17u);
    for (int column = 1; column <= 17; ++column) {
        EXPECT_EQ(book.Text(8, column), headings[column - 1]);
        EXPECT_EQ(book.merges[column - 1], (SheetRange{8, column, 9, column}));
        EXPECT_EQ(book.Style(8, column).FillRgb(), 0xCCFFFF);
        EXPECT_EQ(book.Style(9, column).FillRgb(), 0xCCFFFF);
        EXPECT_FALSE(book.Style(8, column).bold);
    }
    // Only the name column has a width so far. The date column gets its own only when a document
    // is written, as the date cell test below shows.
    EXPECT_EQ(book.widths, (std::map<int, double>{{4, 40}}));
    EXPECT_EQ(abridor.opened, QStringList({QDir(documentos.path()).filePath(
                                  "Libro de Compras del 01-03-2024 al 31-03-2024.xlsx")}));
}

// Each case has its position both as document number and as day of March, so the order by date is
// the order of the table. The first six are expected: the six purchase types from suppliers, with
// a status other than 3. The others each break one condition: side, status, type or letter case.
TEST_F(ExcelComprasTest, TheBookTakesSupplierDocumentsOfItsTypesNotAnnulled) {
    struct Case {
        Byte lado;
        const char* tipo;
        Byte estatus;
        bool tomado;
    } cases[] = {
        {0, "FAC", 0, true},      {0, "N/DxFAC", 2, true},  {0, "N/C", 1, true},     {0, "N/DxGIRO", 0, true},
        {0, "N/DxN/C", 0, true},  {0, "DEVxFAC", 0, true},  {1, "FAC", 0, false},    {0, "FAC", 3, false},
        {0, "DEVxFAC", 3, false}, {0, "N/D", 0, false},     {0, "N/CxFAC", 0, false}, {0, "GIRO", 0, false},
        // A type is taken as written, whatever the database's comparison of texts.
        {0, "fac", 0, false},     {0, "n/c", 1, false},
    };
    QStringList esperados;
    int n = 0;
    for (const Case& c : cases) {
        // The byte array is a named local because constData points into it and must stay valid
        // during the call to Documento.
        const QByteArray numero = QByteArray::number(++n);
        CPDOCUML d = Documento(c.lado, c.tipo, DateOf(2024, 3, n), numero.constData());
        d.ESTATUS = c.estatus;
        Agrega(d);
        if (c.tomado) esperados << QString::fromLatin1(numero);
    }
    const Book& book = Exporta();
    EXPECT_EQ(Numeros(book), esperados);
    // Operation numbers count the rows written, not the documents read, and are padded with blanks
    // to six characters, as in "     1".
    for (int i = 0; i < esperados.size(); ++i) EXPECT_EQ(book.Text(10 + i, 1), QStringLiteral("%1").arg(i + 1, 6));
}

// Every type but FAC and N/C is written negated. Only N/DxFAC adds the tax withheld to its amount:
// 50.00 plus 3.00 gives -53, while DEVxFAC with 116.00 and 12.00 stays at -116. The number goes to
// one of three columns, plain for FAC and N/C and as "NOTA-D" for the rest, and the affected
// document is filled in for DEVxFAC and N/DxFAC only.
TEST_F(ExcelComprasTest, SignsNumbersAndCodesFollowTheDocumentType) {
    struct Case {
        const char* tipo;
        const char* monto;
        const char* retiva;
        double compras, base, tasa, iva, retenido;
        const char *fac, *nd, *nc, *codigo, *afectada;
    } cases[] = {
        {"DEVxFAC", "116.00", "12.00", -116, -100, -16, -16, -12, "", "NOTA-D", "", "02", "D"},
        {"N/DxFAC", "50.00", "3.00", -53, -100, -16, -16, -3, "", "NOTA-D", "", "02", "D"},
        {"N/C", "116.00", "0.00", 116, 100, 16, 16, 0, "", "", "D", "03", ""},
        {"FAC", "116.00", "12.00", 116, 100, 16, 16, 12, "D", "", "", "01", ""},
        {"N/DxGIRO", "10.00", "0.00", -10, -100, -16, -16, 0, "", "NOTA-D", "", "02", ""},
        {"N/DxN/C", "10.00", "1.00", -10, -100, -16, -16, -1, "", "NOTA-D", "", "02", ""},
    };
    int dia = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        // Each case has a day of its own and the export covers just that day, so the documents of
        // earlier cases stay out and the row is always 10.
        const Long fecha = DateOf(2024, 3, ++dia);
        CPDOCUML d = Documento(0, c.tipo, fecha, "D");
        d.MONTO = Monto(c.monto);
        d.RETIVA = Monto(c.retiva);
        d.MONTOEXENTO = Monto("7.50");
        Agrega(d);
        const Book& book = Exporta(fecha, fecha);
        ASSERT_EQ(book.LastRow(), 10);
        EXPECT_EQ(book.Number(10, 12), c.compras);
        // The exempt amount is the same in every case and takes the sign of the purchase.
        EXPECT_EQ(book.Number(10, 13), c.compras < 0 ? -7.5 : 7.5);
        EXPECT_EQ(book.Number(10, 14), c.base);
        EXPECT_EQ(book.Number(10, 15), c.tasa);
        EXPECT_EQ(book.Number(10, 16), c.iva);
        EXPECT_EQ(book.Number(10, 17), c.retenido);
        EXPECT_EQ(book.Text(10, 6), "COMP-D");
        EXPECT_EQ(book.Text(10, 7), c.fac);
        EXPECT_EQ(book.Text(10, 8), c.nd);
        EXPECT_EQ(book.Text(10, 9), c.nc);
        EXPECT_EQ(book.Text(10, 10), c.codigo);
        EXPECT_EQ(book.Text(10, 11), c.afectada);
        // Column 15 is left out of this list because it holds a rate, which has a shorter format.
        for (int column : {12, 13, 14, 16, 17}) EXPECT_EQ(book.Style(10, column).numberFormat, "###,###,###,##0.00");
        EXPECT_EQ(book.Style(10, 15).numberFormat, "##0.00");
    }
}

TEST_F(ExcelComprasTest, TheIssueDateIsADateCellAndAmountsBeyondThirtyTwoBitsKeepTheirValue) {
    CPDOCUML d = Documento(0, "FAC", DateOf(2024, 3, 5), "G1");
    // The amount is far above 2147483647, the largest signed 32-bit value, so a conversion through
    // such an integer would change it.
    d.MONTO = Monto("12345678901.23");
    d.NOMBRE = "Distribuidora Ñandú, C.A.";
    Agrega(d);
    const Book& book = Exporta();
    EXPECT_EQ(book.Number(10, 2), 45356);   // 5 March 2024 counted from 30 December 1899
    EXPECT_EQ(book.Style(10, 2).numberFormat, "dd-mm-yyy");
    EXPECT_EQ(book.Number(10, 12), 12345678901.23);
    EXPECT_EQ(book.Text(10, 4), "Distribuidora Ñandú, C.A.");
    // Column 2 now has a width of 10, which the book without documents did not have.
    EXPECT_EQ(book.widths, (std::map<int, double>{{2, 10}, {4, 40}}));
}

// Kinds 0, 1 and 2 give an empty text, "NR" and "ND". An unknown kind or a missing supplier leaves
// the cell unwritten, which is not the same as writing an empty text, so the test looks at the
// cell itself before its text. Kind 1 comes again after kind 2 to show that nothing is carried
// over from the row before.
TEST_F(ExcelComprasTest, TheSupplierKindIsShownForKnownKindsOnly) {
    struct Case {
        std::optional<Byte> tipoProveedor;   // nullopt: no such supplier
        std::optional<QString> celda;        // nullopt: not written
    } cases[] = {{1, "NR"}, {0, ""}, {2, "ND"}, {1, "NR"}, {std::nullopt, std::nullopt}, {5, std::nullopt}};
    int n = 0;
    for (const Case& c : cases) {
        const QByteArray numero = QByteArray::number(++n);
        Agrega(Documento(0, "FAC", DateOf(2024, 3, n), numero.constData()));
        if (c.tipoProveedor) AgregaProveedor(QStringLiteral("P-") + QString::fromLatin1(numero), *c.tipoProveedor);
    }
    // Document 5 is the one without a supplier. If the lookup ignored the side, its cell in row 14
    // would read "ND" instead of being absent.
    AgregaProveedor(QStringLiteral("P-5"), 2, 1);   // a client of that code is not the supplier
    const Book& book = Exporta();
    for (int i = 0; i < n; ++i) {
        const SheetCell* cell = book.Cell(10 + i, 5);
        if (!cases[i].celda) {
            EXPECT_EQ(cell, nullptr) << i;
        } else {
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_EQ(book.Text(10 + i, 5), *cases[i].celda) << i;
        }
    }
}

// Suppliers are read before the documents: a document still finds its
// supplier whatever the letter case of the code it names, as a read by the
// key finds it, and a supplier of another document's code is not its own.
TEST_F(ExcelComprasTest, TheSupplierIsFoundAsItsKeyFindsIt) {
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 1), "1"));
    CPDOCUML minusculas = Documento(0, "FAC", DateOf(2024, 3, 2), "2");
    // The code differs from the supplier's "P-Ñ2" in case, including a letter outside ASCII, so
    // folding only A to Z would not find it.
    minusculas.CODPROCLI = QStringLiteral("p-ñ2");
    Agrega(minusculas);
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 3), "3"));
    AgregaProveedor(QStringLiteral("P-1"), 1);
    AgregaProveedor(QStringLiteral("P-Ñ2"), 2);
    // Document 3 names P-3, which does not exist. P-31 only begins with that code, so a match by
    // prefix would wrongly fill row 12.
    AgregaProveedor(QStringLiteral("P-31"), 1);
    const Book& book = Exporta();
    EXPECT_EQ(book.Text(10, 5), "NR");
    EXPECT_EQ(book.Text(11, 5), "ND");
    EXPECT_EQ(book.Cell(12, 5), nullptr);
}

// The documents table is intact here, so the error can only come from the suppliers. A failure
// must return false, show exactly one message, and leave the book neither saved nor opened.
TEST_F(ExcelComprasTest, AFailedReadOfTheSuppliersStopsTheExportWithItsErrorAndSavesNothing) {
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 10), "1"));
    QuitaTabla(QStringLiteral("PROCLIML"));
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    EXPECT_FALSE(admin::ExportaLibro(excel, admin::LibroDeCompras(), Desde(), Hasta()));
    ASSERT_EQ(messages.Messages().size(), 1u);
    // Only the start is compared, as the rest is the database's own error text.
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error leyendo proveedores. Error: "));
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
    EXPECT_TRUE(hoja.Last().saved.empty());
    EXPECT_TRUE(abridor.opened.isEmpty());
}

TEST_F(ExcelComprasTest, DocumentsOutsideTheRangeAreLeftOut) {
    // 2024 is a leap year, so 29 February is the day just before the range. Both ends of the range
    // are included: documents dated on the first and on the last day are expected.
    Agrega(Documento(0, "FAC", DateOf(2024, 2, 29), "antes"));
    Agrega(Documento(0, "FAC", Desde(), "primero"));
    Agrega(Documento(1, "FAC", DateOf(2024, 3, 10), "cliente"));
    Agrega(Documento(0, "FAC", Hasta(), "ultimo"));
    Agrega(Documento(0, "FAC", DateOf(2024, 4, 1), "despues"));
    EXPECT_EQ(Numeros(Exporta()), QStringList({"primero", "ultimo"}));
}

// Reversed dates are neither swapped nor reported: the export succeeds and no document matches.
TEST_F(ExcelComprasTest, AStartAfterTheEndGivesHeadingsOnly) {
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 10), "1"));
    EXPECT_EQ(Exporta(Hasta(), Desde()).LastRow(), 9);
}

// A missing company does not stop the export, unlike a failed read of suppliers or documents. The
// name's row stays empty and nothing moves up: the title is still in row 2 and the document in row
// 10.
TEST_F(ExcelComprasTest, ACompanyThatCannotBeReadLeavesRowOneEmpty) {
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
    ASSERT_EQ(Access<PARAMEML>().Delete(), Level::Benign);
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 10), "1"));
    const Book& book = Exporta();
    EXPECT_EQ(book.CellsInRow(1), 0);
    EXPECT_EQ(book.Text(2, 1), "Libro de Compras");
    EXPECT_EQ(book.LastRow(), 10);
}

// The suppliers can still be read here, so the export gets past them and fails on the documents,
// with a message of its own.
TEST_F(ExcelComprasTest, AFailedReadOfTheDocumentsStopsTheExportWithItsErrorAndSavesNothing) {
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 10), "1"));
    QuitaTabla(QStringLiteral("CPDOCUML"));
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    EXPECT_FALSE(admin::ExportaLibro(excel, admin::LibroDeCompras(), Desde(), Hasta()));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error leyendo documentos. Error: "));
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Error");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
    EXPECT_TRUE(hoja.Last().saved.empty());
    EXPECT_TRUE(abridor.opened.isEmpty());
}

TEST_F(ExcelComprasTest, TheWindowAsksBothDatesAndExportsOnceGiven) {
    // A date of 0 means none given. The window shows it as an empty field and refuses to go on.
    GLO::FECHADESDE = 0;
    GLO::FECHAHASTA = Hasta();
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 10), "1"));
    // The script is only recorded here and runs while ExcelCompras_Win is open below. The first
    // press of Aceptar must be refused with the focus on the missing date; the second, with both
    // dates present, exports and closes the window.
    user.When("ExcelCompras_Win")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Indique fechas");
            EXPECT_EQ(window.Window().TextOf(Feq::PromptDesde), "Fecha Desde:");
            EXPECT_EQ(window.Window().TextOf(Feq::FechaDesde), "");
            EXPECT_EQ(window.Window().TextOf(Feq::FechaHasta), "31/03/2024");
            EXPECT_EQ(GLO::ENTER, 1);
        })
        .Screenshot("ExcelCompras_Win")
        .Press(Feq::Aceptar)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            const ShownMessage& m = messages.Messages()[0];
            EXPECT_EQ(m.text, "No ha indicado la fecha inicial del proceso.");
            EXPECT_EQ(m.caption, "Mensaje de Advertencia");
            EXPECT_EQ(m.icon, Icon::Information);
            EXPECT_EQ(m.buttons, Button::Ok);
            EXPECT_TRUE(window.Window().HasFocus(Feq::FechaDesde));
            EXPECT_TRUE(abridor.opened.isEmpty());
        })
        .Type(Feq::FechaDesde, "01/03/2024")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().HasFocus(Feq::FechaHasta)); })
        .Press(Feq::Aceptar);
    admin::ExcelCompras_Win();
    // The date typed goes back to the global, so code that runs after the window sees it.
    EXPECT_EQ(GLO::FECHADESDE, Desde());
    EXPECT_EQ(abridor.opened.size(), 1);
    EXPECT_EQ(hoja.Last().LastRow(), 10);
    EXPECT_EQ(GLO::ENTER, 1);
}

// The end date is valid at first and is cleared by key, so the check must look at the field as it
// stands when Aceptar is pressed.
TEST_F(ExcelComprasTest, AMissingEndDateIsAskedForAndCancelExportsNothing) {
    GLO::FECHADESDE = Desde();
    GLO::FECHAHASTA = Hasta();
    user.When("ExcelCompras_Win")
        .Focus(Feq::FechaHasta)
        .Key(Qt::Key_Delete)
        .Press(Feq::Aceptar)
        .Do([this](WindowManager& window) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "No ha indicado la fecha final del proceso.");
            EXPECT_EQ(messages.Messages()[0].icon, Icon::Information);
            EXPECT_TRUE(window.Window().HasFocus(Feq::FechaHasta));
        })
        .Press(Feq::Cancelar);
    admin::ExcelCompras_Win();
    // Cancelling does not bring back the earlier date: the cleared field has already reached the
    // global.
    EXPECT_EQ(GLO::FECHAHASTA, 0);
    EXPECT_TRUE(abridor.opened.isEmpty());
    // The check covers every recorded book, so it holds whether or not one was started before the
    // cancel.
    for (const Book& book : hoja.books) EXPECT_TRUE(book.saved.empty());
}

TEST_F(ExcelComprasTest, TwoExportsNumberTheirRowsFromOneEachInItsOwnBook) {
    GLO::FECHADESDE = Desde();
    GLO::FECHAHASTA = Hasta();
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 10), "1"));
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 11), "2"));
    // One script for each opening of the window, used in turn by the two calls below.
    user.When("ExcelCompras_Win").Press(Feq::Aceptar);
    user.When("ExcelCompras_Win").Press(Feq::Aceptar);
    admin::ExcelCompras_Win();
    admin::ExcelCompras_Win();
    ASSERT_EQ(hoja.books.size(), 2u);
    for (const Book& book : hoja.books) {
        EXPECT_EQ(book.Text(10, 1), "     1");
        EXPECT_EQ(book.Text(11, 1), "     2");
    }
    EXPECT_EQ(abridor.opened.size(), 2);
}

}  // namespace
