/*
 * Checks the sales book that `ExportaLibroVentas` writes from the TEMPLIBROVENTAS work table,
 * without the window or the collection of documents. A test builds rows with `Renglon`, sets their
 * amounts, stores them with `Agrega` and calls `Exporta`, which returns the recorded book. `Marco`
 * then checks everything around the rows and `Montos` the seven amounts of one row. All positions
 * below the rows depend on their number n: with rows starting at 9, the totals are on row 10 + n
 * and the summary ends on row 16 + n.
 */
#include "front/specialops/ExportaLibroVentas.h"

#include "platform/MSEXCELCLASS.h"
#include "tests/front/specialops/LibrosPrueba.h"

namespace {

using namespace admin;
using Book = RecordingSheetSink::Book;

// Invoice rows and sums use different formats: the one for totals and summary has a further group
// of thousands.
const std::string kFormatoRenglon = "###,###,##0.00";
const std::string kFormatoTotal = "###,###,###,##0.00";

// The parsed values are dereferenced unchecked, so both texts must be valid numbers.
AlicuotasLibroVentas Tasas(const char* a, const char* b) {
    AlicuotasLibroVentas t;
    t.a = *Decimal::Parse(QString::fromLatin1(a));
    t.b = *Decimal::Parse(QString::fromLatin1(b));
    return t;
}

class ExportaLibroVentasTest : public LibrosExcelPrueba {
protected:
    ExportaLibroVentasTest() {
        DCT::ESTACION = "CAJA01";
        PAR.NUMEMPRESA = 1;
        // The company record is fetched before it is changed, so the update replaces the address
        // and writes the other fields back as they were read. The address is expected on row 2 of
        // the book.
        EXPECT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
        PAR.DIRECC1 = "Av. Bolívar, Mérida";
        EXPECT_EQ(Access<PARAMEML>().Update(), Level::Benign);
    }

    // The row is returned unsaved so that a test can fill in amounts before `Agrega`. The default
    // station equals the one set in the constructor; another station makes a row that the book
    // must leave out.
    static TEMPLIBROVENTAS Renglon(int dia, const char* fiscal, const char* estacion = "CAJA01") {
        TEMPLIBROVENTAS r;
        r.ESTACION = estacion;
        r.LIBRO = 1;
        r.FECHA = DateOf(2024, 3, dia);
        r.NUMEROFISCAL = fiscal;
        r.CAJA = "07";
        r.SERIAL = "Z1B1234567";
        r.NOMBRE = "Inversiones Ñandú, C.A.";
        r.RIF = "J-40123456-1";
        return r;
    }
    static void Agrega(const TEMPLIBROVENTAS& r) {
        LIBV = r;
        ASSERT_EQ(Access<TEMPLIBROVENTAS>().Insert(), Level::Benign);
    }

    // Only the start date can vary; the end is always 31 March 2024.
    const Book& Exporta(const AlicuotasLibroVentas& tasas = Tasas("16", "8"), Long desde = DateOf(2024, 3, 1)) {
        MSEXCELCLASS excel;
        excel.StartOnControl(1, 1, 1);
        EXPECT_TRUE(ExportaLibroVentas(excel, tasas, desde, DateOf(2024, 3, 31)));
        return hoja.Last();
    }

    // The seven amounts of columns 9 to 15 of a row, with their format.
    static void Montos(const Book& book, int fila, std::vector<double> esperados, const std::string& formato) {
        // Seven entries are read whatever the vector holds, so callers must pass exactly seven.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(book.Number(fila, 9 + i), esperados[i]) << "row " << fila << " column " << 9 + i;
            EXPECT_EQ(book.Style(fila, 9 + i).numberFormat, formato) << "row " << fila << " column " << 9 + i;
        }
    }

    // Title, headings, totals and summary of a book of n rows, with the
    // totals and summary amounts given.
    static void Marco(const Book& book, int n, std::vector<double> totales, double exento, double baseA,
                      double impA, double baseB, double impB) {
        EXPECT_EQ(book.Text(1, 1), "Comercial Los Andes, C.A.");
        EXPECT_EQ(book.Style(1, 1).fontSize, 12);
        EXPECT_TRUE(book.Style(1, 1).bold);
        EXPECT_EQ(book.Text(2, 1), "Av. Bolívar, Mérida");
        EXPECT_EQ(book.Text(3, 1), "RIF J-30123456-7");
        EXPECT_EQ(book.Text(4, 1), "Libro de Ventas");
        EXPECT_EQ(book.Text(5, 1), "Periodo: Marzo-2024");
        for (int fila = 2; fila <= 5; ++fila) {
            EXPECT_EQ(book.Style(fila, 1).fontSize, 10) << fila;
            EXPECT_TRUE(book.Style(fila, 1).bold) << fila;
        }
        EXPECT_EQ(book.CellsInRow(6), 0);
        const QStringList encabezados = {"Fecha", "Comp. fiscal", "Caja", "Modelo", "Serial", "Comp. Z",
                                         "Razón social/Nombre apellido", "RIF/C.I.", "Exentas", "BI 16%",
                                         "Alicuota 16%", "BI 8%", "Alicuota 8%", "Base mas IVA", "Total Ventas"};
        // Fifteen headings plus three summary headings. Fatal, because the checks below index up
        // to `merges[17]`.
        ASSERT_EQ(book.merges.size(), 18u);
        for (int c = 1; c <= 15; ++c) {
            EXPECT_EQ(book.Text(7, c), encabezados[c - 1]) << c;
            EXPECT_EQ(book.merges[c - 1], (SheetRange{7, c, 8, c})) << c;
            const SheetStyle estilo = book.Style(7, c);
            EXPECT_EQ(estilo.colorIndex, 34);
            EXPECT_EQ(estilo.pattern, 0);   // the sales book's formatter sets no pattern
            EXPECT_EQ(estilo.FillRgb(), 0xCCFFFF);
            EXPECT_EQ(estilo.horizontal, SheetCode::AlignCenter);
            EXPECT_EQ(estilo.vertical, SheetCode::AlignCenter);
        }
        // Rows 9 + n and 11 + n stay blank and set the totals apart. With n = 2 the rows are 9 and
        // 10, the totals 12, the summary headings 14 and 15, and the summary amounts 16 to 18.
        EXPECT_EQ(book.CellsInRow(9 + n), 0);
        EXPECT_EQ(book.Text(10 + n, 1), "Totales:");
        Montos(book, 10 + n, totales, kFormatoTotal);
        EXPECT_EQ(book.CellsInRow(11 + n), 0);
        const char* resumen[] = {"CONCEPTO", "BASE IMPONIBLE", "ALICUOTA"};
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(book.Text(12 + n, c), resumen[c - 1]);
            // The summary merges are recorded after the fifteen of the headings, so c = 1 to 3
            // finds them at 15 to 17.
            EXPECT_EQ(book.merges[14 + c], (SheetRange{12 + n, c, 13 + n, c})) << c;
            EXPECT_EQ(book.Style(12 + n, c).colorIndex, 34);
        }
        EXPECT_EQ(book.Text(14 + n, 1), "Ventas Internas No Gravadas (Exentas)");
        // The rates 16 and 8 are fixed here and in the headings above, so `Marco` fits only books
        // exported with the default rates.
        EXPECT_EQ(book.Text(15 + n, 1), "Ventas Internas Gravadas por Alicuota General 16");
        EXPECT_EQ(book.Text(16 + n, 1), "Ventas Internas Gravadas por Alicuota 8");
        // Exempt sales carry no tax, yet a zero is expected in that cell and not a blank.
        const double montos[3][2] = {{exento, 0}, {baseA, impA}, {baseB, impB}};
        for (int i = 0; i < 3; ++i)
            for (int c = 2; c <= 3; ++c) {
                EXPECT_EQ(book.Number(14 + n + i, c), montos[i][c - 2]) << "row " << 14 + n + i << " column " << c;
                EXPECT_EQ(book.Style(14 + n + i, c).numberFormat, kFormatoTotal);
            }
        EXPECT_EQ(book.LastRow(), 16 + n);
    }
};

TEST_F(ExportaLibroVentasTest, AnEmptyBookHoldsTitleHeadingsZeroTotalsAndSummary) {
    const Book& book = Exporta();
    Marco(book, 0, {0, 0, 0, 0, 0, 0, 0}, 0, 0, 0, 0, 0);
    // Without rows only the name column has a width; column 1 gets its own once a row is written.
    EXPECT_EQ(book.widths, (std::map<int, double>{{7, 40}}));
    EXPECT_EQ(abridor.opened.size(), 1);
    EXPECT_TRUE(abridor.opened[0].endsWith("/Libro de Ventas detallado del 01-03-2024 al 31-03-2024.xlsx"));
}

TEST_F(ExportaLibroVentasTest, ACreditNoteAtRateANetsOffItsRowTotalsAndSummary) {
    TEMPLIBROVENTAS r = Renglon(5, "0000012345");
    r.BASEACONT = Monto("-100.00");
    r.IMPACONT = Monto("-16.00");
    r.TOTALACONT = Monto("-116.00");
    r.TIPODOC = "N/CxFAC";
    r.CLASE = 2;
    Agrega(r);
    // If this row were let in, the book would have two rows and every position checked with n = 1
    // would be off.
    Agrega(Renglon(6, "0000000001", "CAJA02"));   // another station's row
    const Book& book = Exporta();
    Marco(book, 1, {0, -100, -16, 0, 0, -116, -116}, 0, -100, -16, 0, 0);
    // Dates are stored as Excel day serials: 1 January 2024 is 45292, and 64 days later is 5
    // March.
    EXPECT_EQ(book.Number(9, 1), 45356);   // 5 March 2024
    EXPECT_EQ(book.Style(9, 1).numberFormat, "dd-mm-yyy");
    // The fiscal number is written as a number and loses its leading zeros, while the "07" of
    // column 3 remains text and keeps its own.
    EXPECT_EQ(book.Number(9, 2), 12345);
    EXPECT_EQ(book.Style(9, 2).numberFormat, "########");
    EXPECT_EQ(book.Text(9, 3), "07");
    EXPECT_EQ(book.Text(9, 4), "Samsung");
    EXPECT_EQ(book.Text(9, 5), "Z1B1234567");
    // The "Comp. Z" column has a heading, but no cell at all is written under it.
    EXPECT_EQ(book.Cell(9, 6), nullptr);
    EXPECT_EQ(book.Text(9, 7), "Inversiones Ñandú, C.A.");
    EXPECT_EQ(book.Text(9, 8), "J-40123456-1");
    Montos(book, 9, {0, -100, -16, 0, 0, -116, -116}, kFormatoRenglon);
    EXPECT_EQ(book.widths, (std::map<int, double>{{1, 10}, {7, 40}}));
}

TEST_F(ExportaLibroVentasTest, BothBuyerGroupsAddUpAndTheWithheldAmountOfAReturnEntersNoColumn) {
    TEMPLIBROVENTAS factura = Renglon(1, "0000000010");
    factura.EXENTOCONT = Monto("10.00");
    factura.EXENTOCF = Monto("5.00");
    factura.BASEACONT = Monto("100.00");
    factura.IMPACONT = Monto("16.00");
    factura.BASEACF = Monto("50.00");
    factura.IMPACF = Monto("8.00");
    factura.BASEBCONT = Monto("10.00");
    factura.IMPBCONT = Monto("0.80");
    factura.BASEBCF = Monto("20.00");
    factura.IMPBCF = Monto("1.60");
    Agrega(factura);
    TEMPLIBROVENTAS devolucion = Renglon(2, "0000000011");
    devolucion.BASEACONT = Monto("-100.00");
    devolucion.IMPACONT = Monto("-16.00");
    // Were this amount counted, the row would come to -104 instead of the -116 expected below.
    devolucion.RETENIDO = Monto("12.00");
    devolucion.TIPODOC = "DEVxFAC";
    Agrega(devolucion);
    const Book& book = Exporta();
    // Each column adds the CONT and CF amounts: 10 + 5 exempt, 100 + 50 base and 16 + 8 tax at
    // rate A. Column 14 is 150 + 24 + 30 + 2.4 = 206.4, and column 15 adds the 15 exempt to make
    // 221.4.
    Montos(book, 9, {15, 150, 24, 30, 2.4, 206.4, 221.4}, kFormatoRenglon);
    Montos(book, 10, {0, -100, -16, 0, 0, -116, -116}, kFormatoRenglon);
    // The totals are the two rows added with their signs: base 150 - 100 = 50, tax 24 - 16 = 8,
    // and 221.4 - 116 = 105.4 in the last column. The summary repeats the same bases and taxes.
    Marco(book, 2, {15, 50, 8, 30, 2.4, 90.4, 105.4}, 15, 50, 8, 30, 2.4);
}

TEST_F(ExportaLibroVentasTest, AmountsBeyond32BitsOfCentsAndLongFiscalNumbersKeepEveryDigit) {
    TEMPLIBROVENTAS r = Renglon(5, "98765432109");
    r.BASEACONT = Monto("12345678901.23");
    r.IMPACONT = Monto("1975308624.20");
    Agrega(r);
    const Book& book = Exporta();
    // Eleven digits are more than an unsigned 32-bit integer can hold, so a narrower conversion
    // would show here.
    EXPECT_EQ(book.Number(9, 2), 98765432109.0);
    EXPECT_EQ(book.Number(9, 10), 12345678901.23);
    EXPECT_EQ(book.Number(9, 14), 14320987525.43);
    EXPECT_EQ(book.Number(11, 15), 14320987525.43);
}

TEST_F(ExportaLibroVentasTest, BooksOverNineHundredEightySixRowsKeepTheirSummaryInPlace) {
    // The summary headings cover rows 12 + n and 13 + n. With 986 rows they end at row 999; 987 is
    // the first count that takes them to row 1000, where row numbers gain a fourth digit.
    for (int n : {986, 987}) {
        SCOPED_TRACE(n);
        {
            // Written in one transaction: a few thousand single inserts take long on a file.
            ASSERT_TRUE(Base().Begin());
            for (int i = 1; i <= n; ++i) {
                // The remainder keeps the day between 1 and 28, so each date is valid in March.
                TEMPLIBROVENTAS r = Renglon(1 + i % 28, DiezDigitos(i).toLatin1().constData());
                // One unit per row makes the exempt total equal to n, so a lost or doubled row
                // shows in the sum.
                r.EXENTOCF = Monto("1.00");
                Agrega(r);
            }
            ASSERT_TRUE(Base().Commit());
        }
        const Book& book = Exporta();
        Marco(book, n, {double(n), 0, 0, 0, 0, 0, double(n)}, n, 0, 0, 0, 0);
        EXPECT_EQ(book.Text(8 + n, 4), "Samsung");
        EXPECT_EQ(book.Text(12 + n, 1), "CONCEPTO");
        if (n == 987) {
            EXPECT_EQ(book.merges[15], (SheetRange{999, 1, 1000, 1}));
            EXPECT_EQ(book.merges[17], (SheetRange{999, 3, 1000, 3}));
        }
        // Rows reached the sheet in order, none sent twice.
        EXPECT_TRUE(std::is_sorted(book.rowsInOrder.begin(), book.rowsInOrder.end()));
        EXPECT_EQ(std::adjacent_find(book.rowsInOrder.begin(), book.rowsInOrder.end()), book.rowsInOrder.end());
        // Empties the work table, or the 987 round would start with the 986 rows of the first.
        // Each turn goes back to the start of the key and deletes the row it finds, until `Next`
        // finds none.
        ASSERT_TRUE(Base().Begin());
        auto renglones = Access<TEMPLIBROVENTAS>();
        while (renglones.Set(TEMPLIBROVENTAS::KEYLIB04, From::Start) == Level::Benign &&
               renglones.Next() == Level::Benign)
            ASSERT_EQ(renglones.Delete(), Level::Benign);
        ASSERT_TRUE(Base().Commit());
    }
}

TEST_F(ExportaLibroVentasTest, RatesInTheHeadingsAndSummaryArePlainNumbers) {
    struct Case {
        const char* tasa;
        const char* texto;
    } cases[] = {{"16", "16"}, {"16.5", "16.5"}, {"8", "8"}, {"0", "0"}, {"12.75", "12.75"}, {"10.10", "10.1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tasa);
        EXPECT_EQ(AlicuotaSimple(*Decimal::Parse(c.tasa)), c.texto);
        // Both rates get the same value, so headings and summary lines of A and B are all checked
        // against one text. No rows are stored, which puts the two summary lines on rows 15 and
        // 16.
        const Book& book = Exporta(Tasas(c.tasa, c.tasa));
        const QString t = QString::fromLatin1(c.texto);
        EXPECT_EQ(book.Text(7, 10), "BI " + t + "%");
        EXPECT_EQ(book.Text(7, 11), "Alicuota " + t + "%");
        EXPECT_EQ(book.Text(7, 12), "BI " + t + "%");
        EXPECT_EQ(book.Text(7, 13), "Alicuota " + t + "%");
        EXPECT_EQ(book.Text(15, 1), "Ventas Internas Gravadas por Alicuota General " + t);
        EXPECT_EQ(book.Text(16, 1), "Ventas Internas Gravadas por Alicuota " + t);
    }
}

TEST_F(ExportaLibroVentasTest, ThePeriodNamesTheMonthAndYearOfTheStartDateOnly) {
    struct Case {
        Long desde;
        const char* periodo;
    } cases[] = {
        {DateOf(2024, 3, 15), "Periodo: Marzo-2024"},
        {DateOf(2024, 1, 1), "Periodo: Enero-2024"},
        {DateOf(2023, 9, 30), "Periodo: Septiembre-2023"},
        {DateOf(2025, 12, 31), "Periodo: Diciembre-2025"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeriodoLibroVentas(c.desde), c.periodo);
        // The end stays at 31 March 2024, so the 2023 start covers several months and the 2025
        // start lies after the end. The heading still follows the start date alone, and the export
        // itself accepts both ranges.
        EXPECT_EQ(Exporta(Tasas("16", "8"), c.desde).Text(5, 1), c.periodo);
    }
}

TEST_F(ExportaLibroVentasTest, ARowThatCannotBeReadStopsTheBookAndNothingIsSaved) {
    Agrega(Renglon(5, "0000000001"));
    QuitaTabla("TEMPLIBROVENTAS");
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    // Called directly because `Exporta` expects success.
    EXPECT_FALSE(ExportaLibroVentas(excel, Tasas("16", "8"), DateOf(2024, 3, 1), DateOf(2024, 3, 31)));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error leyendo la tabla temporal del libro de ventas. Error: "));
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
    EXPECT_TRUE(abridor.opened.isEmpty());
    // Passes with no book at all as well as with one begun but never saved.
    for (const Book& book : hoja.books) EXPECT_TRUE(book.saved.empty());
}

}  // namespace
