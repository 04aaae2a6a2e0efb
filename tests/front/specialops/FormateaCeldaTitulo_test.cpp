#include "front/specialops/FormateaCeldaTitulo.h"

#include "common/testing/WindowTest.h"
#include "platform/MSEXCELCLASS.h"
#include "platform/testing/RecordingSheetSink.h"
#include "platform/testing/RecordingSpreadsheetOpener.h"

#include <QTemporaryDir>

namespace {

class FormateaCeldaTituloTest : public WindowTest {
protected:
    FormateaCeldaTituloTest() {
        excel.StartOnControl(0, 1, 1);
        excel.NewWorkbook();
    }
    QTemporaryDir folder;
    RecordingSpreadsheetOpener opener{folder.path()};
    RecordingSheetSink sink;
    MSEXCELCLASS excel;
};

struct Bloque {
    Long fila, columna;
    const char* rango;
    SheetRange merged;
};

const Bloque kBloques[] = {
    {8, 4, "D8:D9", {8, 4, 9, 4}},
    {1, 1, "A1:A2", {1, 1, 2, 1}},
    {8, 17, "Q8:Q9", {8, 17, 9, 17}},
    {998, 26, "Z998:Z999", {998, 26, 999, 26}},
    {999, 4, "D999:D1000", {999, 4, 1000, 4}},
    {100000, 27, "AA100000:AA100001", {100000, 27, 100001, 27}},
};

TEST_F(FormateaCeldaTituloTest, TheHeadingAndTheCellBelowBecomeOneShadedCentredBlockAtAnyRow) {
    for (const Bloque& b : kBloques) {
        excel.StartOnControl(0, 1, 1);
        excel.NewWorkbook();
        admin::PosicionHoja hoja;
        hoja.fila = b.fila;
        hoja.columna = b.columna;
        excel.SelectCell(hoja.fila, hoja.columna);
        excel.WriteSelected(QStringLiteral("Nombre o Razón Social"));
        admin::FormateaCeldaTitulo(excel, hoja);
        EXPECT_EQ(hoja.fila, b.fila);
        EXPECT_EQ(hoja.columna, b.columna);
        EXPECT_EQ(hoja.rango, QString::fromLatin1(b.rango));
        EXPECT_EQ(hoja.rango.Str().size(), 32);
        excel.Finish(QStringLiteral("Bloque"), QString());

        const RecordingSheetSink::Book& book = sink.Last();
        SCOPED_TRACE(b.rango);
        ASSERT_EQ(book.merges.size(), 1u);
        EXPECT_EQ(book.merges[0], b.merged);
        EXPECT_EQ(book.Text(b.fila, b.columna), "Nombre o Razón Social");
        for (const Long fila : {b.fila, b.fila + 1}) {
            const SheetStyle style = book.Style(fila, b.columna);
            EXPECT_EQ(style.colorIndex, 34);
            EXPECT_EQ(style.pattern, 1);
            EXPECT_EQ(style.FillRgb(), 0xCCFFFF);
            EXPECT_EQ(style.horizontal, -4108);
            EXPECT_EQ(style.vertical, -4108);
            EXPECT_TRUE(style.wrap);
            EXPECT_FALSE(style.bold);
            EXPECT_EQ(style.fontSize, 0);
        }
    }
}

TEST_F(FormateaCeldaTituloTest, TheSalesBookVariantSetsNoPatternAndIsStillShaded) {
    admin::PosicionHoja hoja;
    hoja.fila = 7;
    hoja.columna = 5;
    excel.SelectCell(7, 5);
    excel.WriteSelected(QString());
    admin::FormateaCeldaTituloVentas(excel, hoja);
    EXPECT_EQ(hoja.rango, "E7:E8");
    excel.Finish(QStringLiteral("Variante"), QString());
    const RecordingSheetSink::Book& book = sink.Last();
    ASSERT_EQ(book.merges.size(), 1u);
    EXPECT_EQ(book.merges[0], (SheetRange{7, 5, 8, 5}));
    for (const int fila : {7, 8}) {
        const SheetStyle style = book.Style(fila, 5);
        EXPECT_EQ(style.pattern, 0);
        EXPECT_EQ(style.FillRgb(), 0xCCFFFF);
        EXPECT_EQ(style.horizontal, -4108);
        EXPECT_EQ(style.vertical, -4108);
    }
}

}  // namespace
