/*
 * Checks the product export by running it against a test database and reading back the workbook
 * that a recording sheet sink captured. Products go in through the shared INV record,
 * `ExportaInventario` writes them through an `MSEXCELCLASS`, and the tests then inspect `hoja` for
 * the cells, `abridor` for the files opened and `messages` for what the user was told. Headings
 * fill rows 8 and 9, so the first product is on row 10. The last test drives the same export
 * through its window.
 */
#include "front/specialops/Excel_Inventario_Win.h"

#include "common/ui/WindowManager.h"
#include "front/specialops/InventarioExcel.h"
#include "platform/MSEXCELCLASS.h"
#include "tests/front/specialops/LibrosPrueba.h"

namespace {

namespace Feq = admin::Excel_Inventario_WinFeq;
using Book = RecordingSheetSink::Book;

class ExcelInventarioTest : public LibrosExcelPrueba {
protected:
    // A failed export is recorded with EXPECT, so the last book is still returned and the checks
    // that follow run on whatever was written.
    const Book& Exporta() {
        MSEXCELCLASS excel;
        excel.StartOnControl(1, 1, 1);
        EXPECT_TRUE(admin::ExportaInventario(excel));
        return hoja.Last();
    }
    // INV is shared by all inserts, so it is reset first; otherwise prices or stock set earlier
    // would leak into this product. The ASSERT leaves only this helper when the insert fails, and
    // the calling test goes on.
    static void AgregaProducto(const QString& codigo, const QString& referencia = QString(),
                               const char* impuesto = "16.00") {
        INV = INVENTML();
        INV.CODPRO = codigo;
        INV.CODREF = referencia;
        INV.DESCRIP1 = QStringLiteral("Producto ") + codigo;
        INV.IMPPOR = Monto(impuesto);
        ASSERT_EQ(Access<INVENTML>().Insert(), Level::Benign);
    }
};

TEST_F(ExcelInventarioTest, AnEmptyProductTableGivesTitleAndHeadingsOnly) {
    const Book& book = Exporta();
    EXPECT_EQ(book.LastRow(), 9);
    EXPECT_EQ(book.Text(1, 1), "Comercial Los Andes, C.A.");
    EXPECT_EQ(book.Style(1, 1).fontSize, 12);
    EXPECT_EQ(book.Text(2, 1), "Inventario de Productos");
    EXPECT_EQ(book.Style(2, 1).fontSize, 10);
    EXPECT_TRUE(book.Style(2, 1).bold);
    const QStringList headings = {"Codigo",        "Referencia",    "Descripcion", "Costo actual",  "Costo Promedio",
                                  "Precio 1",      "Uti. Precio 1", "Precio 2",    "Uti. Precio 2", "Precio 3",
                                  "Uti. Precio 3", "Existencia",    "Existencia Ant.", "% IVA",     "Exento"};
    // This must be fatal: the loop below indexes `merges` by column and would read past the end of
    // a shorter list.
    ASSERT_EQ(book.merges.size(), 15u);
    for (int column = 1; column <= 15; ++column) {
        EXPECT_EQ(book.Text(8, column), headings[column - 1]) << column;
        EXPECT_EQ(book.merges[column - 1], (SheetRange{8, column, 9, column}));
        // Row 9 is the covered lower half of each merged heading, so the fill has to reach both
        // rows of the merge.
        EXPECT_EQ(book.Style(9, column).FillRgb(), 0xCCFFFF);
    }
    EXPECT_EQ(book.widths, (std::map<int, double>{{5, 40}}));
    ASSERT_EQ(abridor.opened.size(), 1);
    EXPECT_TRUE(abridor.opened[0].endsWith("/Inventario de Productos al 15-03-2024.xlsx"));
}

// B02 is inserted before A01 but is expected after it: rows follow the product code, not the order
// of insertion.
TEST_F(ExcelInventarioTest, CodesCarryTheAcuteAccentAndEveryRowHasFifteenCells) {
    AgregaProducto("B02", "REF-9");
    AgregaProducto("A01");
    const Book& book = Exporta();
    ASSERT_EQ(book.LastRow(), 11);
    // The literal is split because a hex escape takes every hex digit after it; unsplit, the A01
    // would be read as part of \xB4.
    EXPECT_EQ(book.Text(10, 1), QString::fromUtf8("\xC2\xB4" "A01"));
    // A product without a reference still gets the accent alone, so the cell exists and the row
    // keeps its fifteen cells.
    EXPECT_EQ(book.Text(10, 2), QString::fromUtf8("\xC2\xB4"));
    EXPECT_EQ(book.Text(10, 3), "Producto A01");
    EXPECT_EQ(book.Text(11, 1), QString::fromUtf8("\xC2\xB4" "B02"));
    EXPECT_EQ(book.Text(11, 2), QString::fromUtf8("\xC2\xB4" "REF-9"));
    for (int row : {10, 11}) {
        EXPECT_EQ(book.CellsInRow(row), 15) << row;
        EXPECT_EQ(book.Text(row, 15), "No");
    }
    // Columns 1 to 3 get a width only once there are product rows; with an empty table just column
    // 5 has one.
    EXPECT_EQ(book.widths, (std::map<int, double>{{1, 20}, {2, 25}, {3, 40}, {5, 40}}));
}

TEST_F(ExcelInventarioTest, NumbersStockAndTheExemptFlag) {
    INV = INVENTML();
    INV.CODPRO = "A01";
    INV.COSACT = Monto("10.50");
    INV.COSPRO = Monto("9.75");
    INV.PRECIO1 = Monto("12345678901.99");
    INV.PRECIO2 = Monto("14.00");
    INV.PRECIO3 = Monto("13.00");
    INV.UTILIDAD1 = Monto("30.00");
    INV.UTILIDAD2 = Monto("25.00");
    INV.UTILIDAD3 = Monto("20.00");
    INV.EXISTEN1 = Monto("1.5");
    INV.EXISTEN2 = Monto("2");
    INV.EXISTEN5 = Monto("0.25");
    INV.EXISTENANT = Monto("4.125");
    INV.IMPPOR = Monto("16.00");
    ASSERT_EQ(Access<INVENTML>().Insert(), Level::Benign);
    const Book& book = Exporta();
    // Columns 4 to 14 in order, each price followed by its margin. The 3.75 in column 12 is the
    // stock added up, 1.5 + 2 + 0.25, while the earlier stock of 4.125 stays apart in column 13.
    const double esperados[] = {10.5, 9.75, 12345678901.99, 30, 14, 25, 13, 20, 3.75, 4.125, 16};
    for (int column = 4; column <= 14; ++column) {
        EXPECT_EQ(book.Number(10, column), esperados[column - 4]) << column;
        EXPECT_EQ(book.Style(10, column).numberFormat, column == 14 ? "##0.00" : "###,###,###,##0.00") << column;
    }
}

TEST_F(ExcelInventarioTest, TheExemptFlagComesFromTheRate) {
    // Zero and below give "Si" and anything above zero gives "No", with 0.01 as the nearest case
    // on the taxed side.
    const std::pair<const char*, const char*> cases[] = {{"0.00", "Si"}, {"16.00", "No"}, {"-1.00", "Si"}, {"0.01", "No"}};
    int n = 0;
    // The codes P1 to P4 sort in the order of the cases, which lets row 10 + i stand for case i.
    // With ten or more cases P10 would sort before P2 and break that match.
    for (const auto& [tasa, exento] : cases) AgregaProducto(QStringLiteral("P%1").arg(++n), QString(), tasa);
    const Book& book = Exporta();
    for (int i = 0; i < n; ++i) EXPECT_EQ(book.Text(10 + i, 15), cases[i].second) << cases[i].first;
}

TEST_F(ExcelInventarioTest, AFailedReadOfTheProductsStopsTheExportAndSavesNothing) {
    AgregaProducto("A01");
    // The table goes after the insert, so the export meets a read error and not merely an empty
    // table.
    QuitaTabla(QStringLiteral("INVENTML"));
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    EXPECT_FALSE(admin::ExportaInventario(excel));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error leyendo productos. Error: "));
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
    EXPECT_TRUE(hoja.Last().saved.empty());
    EXPECT_TRUE(abridor.opened.isEmpty());
}

TEST_F(ExcelInventarioTest, TheWindowExportsOnAceptarAndNothingOnCancelar) {
    AgregaProducto("A01");
    // The script is registered before the window is called, because the call returns only when the
    // window has closed.
    user.When("Excel_Inventario_Win")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Exportar a excel");
            EXPECT_EQ(window.Window().TextOf(Feq::Texto), "Este proceso migra los productos a Excel");
        })
        .Screenshot("Excel_Inventario_Win")
        .Press(Feq::Cancelar);
    admin::Excel_Inventario_Win();
    EXPECT_TRUE(abridor.opened.isEmpty());
    EXPECT_EQ(GLO::ENTER, 1);

    user.When("Excel_Inventario_Win").Press(Feq::Aceptar);
    admin::Excel_Inventario_Win();
    EXPECT_EQ(abridor.opened.size(), 1);
    // Nine rows of title and headings plus the one product.
    EXPECT_EQ(hoja.Last().LastRow(), 10);
}

}  // namespace
