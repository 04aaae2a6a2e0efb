/*
 * Checks the purchases book that picks its documents by type, status and mark together. Exporta
 * writes March 2024 to a recording sheet and the tests read the rows back from row 10, mostly
 * through the document numbers in column 3. The layout and the signs follow the other purchases
 * book, so one negated document is enough to check them here. The last test goes through the date
 * window.
 */
#include "front/specialops/ExcelLibroCompras_Win.h"

#include "common/ui/WindowManager.h"
#include "front/specialops/LibroFiscalExcel.h"
#include "platform/MSEXCELCLASS.h"
#include "tests/front/specialops/LibrosPrueba.h"

namespace {

namespace Feq = admin::ExcelLibroCompras_WinFeq;
using Book = RecordingSheetSink::Book;

// A function, so that the date is worked out when a test runs and not while globals are being
// initialized.
Long Desde() { return DateOf(2024, 3, 1); }
Long Hasta() { return DateOf(2024, 3, 31); }

class ExcelLibroComprasTest : public LibrosExcelPrueba {
protected:
    // The range is fixed, so a test chooses what falls outside it by the dates of its documents.
    // The reference returned is to the last recorded book.
    const Book& Exporta() {
        MSEXCELCLASS excel;
        excel.StartOnControl(1, 1, 1);
        EXPECT_TRUE(admin::ExportaLibro(excel, admin::LibroDeComprasPorEmision(), Desde(), Hasta()));
        return hoja.Last();
    }
    static QStringList Numeros(const Book& book) {
        QStringList numeros;
        // Documents start below the headings, which end at row 9, and mid(2) removes the "J-"
        // before the number.
        for (int row = 10; row <= book.LastRow(); ++row) numeros << book.Text(row, 3).mid(2);
        return numeros;
    }
};

// The cases show a rule for each type. FAC needs status and mark both 0 or both 1, and N/C needs
// both 1. N/DxFAC needs status 1 with whatever mark, and DEVxFAC is taken with every status and
// mark tried, even status 3. From the 19 cases the numbers expected are 1, 2, 6, 9, 10, 11 and 12.
TEST_F(ExcelLibroComprasTest, DocumentsAreTakenByTypeStatusAndMark) {
    struct Case {
        const char* tipo;
        Byte estatus, marca;
        bool tomado;
    } cases[] = {
        {"FAC", 0, 0, true},      {"FAC", 1, 1, true},      {"FAC", 1, 0, false},     {"FAC", 0, 1, false},
        {"FAC", 3, 0, false},     {"N/C", 1, 1, true},      {"N/C", 0, 0, false},     {"N/C", 1, 0, false},
        {"DEVxFAC", 3, 0, true},  {"DEVxFAC", 0, 7, true},  {"N/DxFAC", 1, 0, true},  {"N/DxFAC", 1, 9, true},
        {"N/DxFAC", 0, 0, false}, {"N/DxGIRO", 1, 1, false}, {"N/DxN/C", 1, 1, false}, {"GIRO", 0, 0, false},
        // A type is taken as written, whatever the database's comparison of texts.
        {"fac", 0, 0, false},     {"DevxFac", 3, 0, false}, {"n/dxfac", 1, 0, false},
    };
    QStringList esperados;
    int n = 0;
    for (const Case& c : cases) {
        const QByteArray numero = QByteArray::number(++n);
        // The position serves as number and day, so rows in date order follow the order of the
        // table.
        CPDOCUML d = Documento(0, c.tipo, DateOf(2024, 3, n), numero.constData());
        d.ESTATUS = c.estatus;
        d.MARCA = c.marca;
        Agrega(d);
        if (c.tomado) esperados << QString::fromLatin1(numero);
    }
    EXPECT_EQ(Numeros(Exporta()), esperados);
}

TEST_F(ExcelLibroComprasTest, AnAnnulledReturnIsWrittenNegatedAsInThePurchasesBook) {
    CPDOCUML d = Documento(0, "DEVxFAC", DateOf(2024, 3, 4), "R1");
    // With status 3 this return is left out of the other purchases book but belongs in this one.
    // Its amounts are still negated: 116 becomes -116, and the 12.00 withheld becomes -12 without
    // being added to the total.
    d.ESTATUS = 3;
    d.RETIVA = Monto("12.00");
    Agrega(d);
    const Book& book = Exporta();
    ASSERT_EQ(book.LastRow(), 10);
    EXPECT_EQ(book.Text(2, 1), "Libro de Compras");
    EXPECT_EQ(book.Number(10, 12), -116);
    EXPECT_EQ(book.Number(10, 14), -100);
    EXPECT_EQ(book.Number(10, 15), -16);
    EXPECT_EQ(book.Number(10, 16), -16);
    EXPECT_EQ(book.Number(10, 17), -12);
    EXPECT_EQ(book.Text(10, 10), "02");
    EXPECT_EQ(book.Text(10, 8), "NOTA-R1");
    EXPECT_EQ(book.Text(10, 11), "R1");
}

TEST_F(ExcelLibroComprasTest, ClientDocumentsAndDatesOutsideTheRangeAreNeverWritten) {
    Agrega(Documento(0, "FAC", DateOf(2024, 2, 29), "antes"));
    Agrega(Documento(0, "FAC", Desde(), "primero"));
    // The date is inside the range, so only the side can keep this document out.
    Agrega(Documento(1, "FAC", DateOf(2024, 3, 2), "cliente"));
    Agrega(Documento(0, "FAC", Hasta(), "ultimo"));
    Agrega(Documento(0, "FAC", DateOf(2024, 4, 1), "despues"));
    EXPECT_EQ(Numeros(Exporta()), QStringList({"primero", "ultimo"}));
}

TEST_F(ExcelLibroComprasTest, TheWindowExportsAndClosesAndARefusedDateExportsNothing) {
    GLO::FECHADESDE = Desde();
    // With no end date the first Aceptar must leave the window open, or the script could not type
    // the date and press again.
    GLO::FECHAHASTA = 0;
    Agrega(Documento(0, "FAC", DateOf(2024, 3, 10), "1"));
    user.When("ExcelLibroCompras_Win")
        .Press(Feq::Aceptar)
        .Do([this](WindowManager&) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "No ha indicado la fecha final del proceso.");
            EXPECT_TRUE(abridor.opened.isEmpty());
        })
        .Type(Feq::FechaHasta, "31/03/2024")
        .Press(Feq::Aceptar);
    admin::ExcelLibroCompras_Win();
    // Exactly one file is opened, so the refused attempt left no export behind.
    EXPECT_EQ(abridor.opened.size(), 1);
    EXPECT_EQ(Numeros(hoja.Last()), QStringList({"1"}));
}

}  // namespace
