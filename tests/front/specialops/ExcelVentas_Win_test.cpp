/*
 * Checks the sales book by exporting it to a recording sheet and reading the cells back. It shares
 * its layout with the purchases books, headings in rows 8 and 9 and documents from row 10, but
 * takes client documents and adds the fiscal printer's serial and the fiscal number. The tests
 * cover the headings, the choice of documents, the signs and numbers for each type, and one pass
 * through the date window.
 */
#include "front/specialops/ExcelVentas_Win.h"

#include "common/ui/WindowManager.h"
#include "front/specialops/LibroFiscalExcel.h"
#include "platform/MSEXCELCLASS.h"
#include "tests/front/specialops/LibrosPrueba.h"

namespace {

namespace Feq = admin::ExcelVentas_WinFeq;
using Book = RecordingSheetSink::Book;

// Worked out on each call, so no date routine runs before main.
Long Desde() { return DateOf(2024, 3, 1); }
Long Hasta() { return DateOf(2024, 3, 31); }

class ExcelVentasTest : public LibrosExcelPrueba {
protected:
    // The whole of March 2024 is the default; a test that needs a single row passes the same day
    // twice. The reference returned is to the last recorded book.
    const Book& Exporta(Long desde = Desde(), Long hasta = Hasta()) {
        MSEXCELCLASS excel;
        excel.StartOnControl(1, 1, 1);
        EXPECT_TRUE(admin::ExportaLibro(excel, admin::LibroDeVentas(), desde, hasta));
        return hoja.Last();
    }
    static QStringList Numeros(const Book& book) {
        QStringList numeros;
        // "J-7" gives "7". A book with headings only gives an empty list.
        for (int row = 10; row <= book.LastRow(); ++row) numeros << book.Text(row, 3).mid(2);
        return numeros;
    }
};

TEST_F(ExcelVentasTest, HeadingsOfTheSalesBookWithTheEmptyFifthStillShaded) {
    // Nothing is inserted, so whatever is in the sheet comes from the titles and headings.
    const Book& book = Exporta();
    EXPECT_EQ(book.LastRow(), 9);
    EXPECT_EQ(book.Text(2, 1), "Libro de Ventas");
    const QStringList headings = {"Oper. Nro.", "Fecha", "RIF", "Nombre o Razón Social", "", "Serial Imp Fiscal",
                                  "Factura /Control Fiscal", "Nro.ND", "Nro.NC", "Tipo", "Afectada", "Ventas",
                                  "No Grav.", "Base", "% IVA", "IVA", "Retenido"};
    ASSERT_EQ(book.merges.size(), 17u);
    for (int column = 1; column <= 17; ++column) {
        EXPECT_EQ(book.Text(8, column), headings[column - 1]) << column;
        EXPECT_EQ(book.merges[column - 1], (SheetRange{8, column, 9, column}));
        EXPECT_EQ(book.Style(8, column).FillRgb(), 0xCCFFFF) << column;
    }
    // The empty heading must exist as a cell: leaving it unwritten would leave a gap in the shaded
    // band. Its text alone cannot show this, so the cell is looked up directly.
    EXPECT_NE(book.Cell(8, 5), nullptr);
    // The serial and fiscal number columns are widened here. The date column is missing because no
    // document was written.
    EXPECT_EQ(book.widths, (std::map<int, double>{{4, 40}, {6, 30}, {7, 30}}));
}

// The first six cases are expected: the six sales types, from clients, with a status other than 3.
// Credit notes must name what they apply to here, so a plain N/C is refused, while a plain N/D is
// taken.
TEST_F(ExcelVentasTest, TheBookTakesClientDocumentsOfTheSalesKinds) {
    struct Case {
        Byte lado;
        const char* tipo;
        Byte estatus;
        bool tomado;
    } cases[] = {
        {1, "FAC", 0, true},      {1, "N/CxFAC", 1, true},  {1, "N/D", 2, true},      {1, "N/CxGIRO", 0, true},
        {1, "N/CxN/D", 0, true},  {1, "DEVxFAC", 0, true},  {0, "FAC", 0, false},     {1, "FAC", 3, false},
        {1, "N/C", 0, false},     {1, "N/DxFAC", 0, false}, {1, "GIRO", 0, false},
    };
    QStringList esperados;
    int n = 0;
    for (const Case& c : cases) {
        const QByteArray numero = QByteArray::number(++n);
        // Number and day are both the position in the table, which keeps the expected order the
        // same as the order by date.
        CPDOCUML d = Documento(c.lado, c.tipo, DateOf(2024, 3, n), numero.constData());
        d.ESTATUS = c.estatus;
        Agrega(d);
        if (c.tomado) esperados << QString::fromLatin1(numero);
    }
    EXPECT_EQ(Numeros(Exporta()), esperados);
}

// FAC and N/D keep their sign and the other types are negated. N/CxFAC alone adds the tax
// withheld: 58.00 plus 6.00 gives -64, while DEVxFAC with 116.00 and 12.00 stays at -116. The
// affected document is filled in for those two types only.
TEST_F(ExcelVentasTest, FiscalNumbersSignsAndCodes) {
    struct Case {
        const char* tipo;
        Long fiscal;
        const char* monto;
        const char* retiva;
        double ventas, base, tasa, retenido;
        const char *factura, *nd, *nc, *codigo, *afectada;
    } cases[] = {
        {"FAC", 0, "116.00", "0.00", 116, 100, 16, 0, "F7", "", "", "01", ""},
        {"FAC", 1234, "116.00", "0.00", 116, 100, 16, 0, "0000001234", "", "", "01", ""},
        {"N/D", 0, "116.00", "0.00", 116, 100, 16, 0, "0000000000", "F7", "", "02", ""},
        {"N/CxFAC", 88, "58.00", "6.00", -64, -100, -16, -6, "0000000088", "", "NOTA-F7", "02", "F7"},
        {"DEVxFAC", 0, "116.00", "12.00", -116, -100, -16, -12, "0000000000", "", "NOTA-F7", "02", "F7"},
        {"N/CxGIRO", 5, "10.00", "1.00", -10, -100, -16, -1, "0000000005", "", "NOTA-F7", "02", ""},
        {"N/CxN/D", 2147483647, "10.00", "0.00", -10, -100, -16, 0, "2147483647", "", "NOTA-F7", "02", ""},
    };
    int dia = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        // A separate day for each case, exported alone, keeps the earlier documents out, so the
        // row checked is always 10.
        const Long fecha = DateOf(2024, 3, ++dia);
        CPDOCUML d = Documento(1, c.tipo, fecha, "F7");
        d.NUMEROFISCAL = c.fiscal;
        d.SERIALIMPFISCAL = "Z1B1234567";
        d.MONTO = Monto(c.monto);
        d.RETIVA = Monto(c.retiva);
        Agrega(d);
        const Book& book = Exporta(fecha, fecha);
        ASSERT_EQ(book.LastRow(), 10);
        EXPECT_EQ(book.Text(10, 6), "Z1B1234567");
        // The fiscal number is padded with zeros to ten digits: 1234 gives "0000001234", and
        // 2147483647, the largest signed 32-bit value, just fills them. When it is 0, a FAC shows
        // its own number, "F7", while the other types show ten zeros.
        EXPECT_EQ(book.Text(10, 7), c.factura);
        // A debit note shows its number as it is, whereas credit notes and returns put "NOTA-"
        // before it in the next column.
        EXPECT_EQ(book.Text(10, 8), c.nd);
        EXPECT_EQ(book.Text(10, 9), c.nc);
        EXPECT_EQ(book.Text(10, 10), c.codigo);
        EXPECT_EQ(book.Text(10, 11), c.afectada);
        EXPECT_EQ(book.Number(10, 12), c.ventas);
        EXPECT_EQ(book.Number(10, 14), c.base);
        EXPECT_EQ(book.Number(10, 15), c.tasa);
        EXPECT_EQ(book.Number(10, 17), c.retenido);
        // The column without a heading is written empty in the rows as well.
        EXPECT_EQ(book.Text(10, 5), "");
        EXPECT_EQ(book.Number(10, 2), 45351 + dia);   // 1 March 2024 is day 45352
    }
}

TEST_F(ExcelVentasTest, TheWindowExportsTheSalesBookOfItsDates) {
    GLO::FECHADESDE = Desde();
    GLO::FECHAHASTA = Hasta();
    Agrega(Documento(1, "FAC", DateOf(2024, 3, 10), "1"));
    user.When("ExcelVentas_Win")
        .Do([](WindowManager& window) { EXPECT_EQ(window.Window().Title(), "Indique fechas"); })
        .Press(Feq::Aceptar);
    admin::ExcelVentas_Win();
    ASSERT_EQ(abridor.opened.size(), 1);
    // Only the end of the path is compared, so the test does not depend on where the documents
    // folder is.
    EXPECT_TRUE(abridor.opened[0].endsWith("/Libro de Ventas del 01-03-2024 al 31-03-2024.xlsx"));
    EXPECT_EQ(hoja.Last().Text(2, 1), "Libro de Ventas");
    EXPECT_EQ(hoja.Last().LastRow(), 10);
    EXPECT_EQ(GLO::ENTER, 1);
}

}  // namespace
