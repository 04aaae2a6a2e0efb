#include "platform/MSEXCELCLASS.h"

#include "common/decimal/Decimal.h"
#include "common/testing/PausedProgram.h"
#include "common/testing/SmallFileSystem.h"
#include "common/testing/TemporariesIn.h"
#include "common/testing/WindowTest.h"
#include "platform/testing/RecordingSheetSink.h"
#include "platform/testing/RecordingSpreadsheetOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

using Kind = SheetCell::Kind;

class MSEXCELCLASSTest : public WindowTest {
protected:
    MSEXCELCLASSTest() {
        excel.StartOnControl(1, 1, 1);
        excel.NewWorkbook();
    }
    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    RecordingSpreadsheetOpener opener{folder.path()};
    RecordingSheetSink sink;
    MSEXCELCLASS excel;
};

TEST_F(MSEXCELCLASSTest, FormatsArrivingAfterTheirWriteReachTheCellAndRowsLeaveOnceClosed) {
    excel.WriteCell(1, 1, QStringLiteral("Comercial Los Andes"));
    excel.SetBold(1);
    excel.SetFontSize(12);
    excel.WriteCell(2, 1, QStringLiteral("Libro de Compras"));
    EXPECT_EQ(sink.Last().rowsInOrder, std::vector<int>({1}));
    excel.SetBold(1);
    excel.SetFontSize(10);
    excel.WriteCell(10, 12, 1234.5);
    excel.SetNumberFormat(QStringLiteral("###,###,###,##0.00"));
    EXPECT_EQ(sink.Last().rowsInOrder, std::vector<int>({1, 2}));
    ASSERT_FALSE(excel.Finish(QStringLiteral("Libro"), QString()).isEmpty());

    const RecordingSheetSink::Book& book = sink.Last();
    EXPECT_EQ(book.rowsInOrder, std::vector<int>({1, 2, 10}));
    EXPECT_EQ(book.Text(1, 1), "Comercial Los Andes");
    EXPECT_TRUE(book.Style(1, 1).bold);
    EXPECT_EQ(book.Style(1, 1).fontSize, 12);
    EXPECT_EQ(book.Style(2, 1).fontSize, 10);
    EXPECT_EQ(book.Number(10, 12), 1234.5);
    EXPECT_EQ(book.Style(10, 12).numberFormat, "###,###,###,##0.00");
    EXPECT_FALSE(book.Style(10, 12).bold);
}

// A format given again, to cells of the same or of other styles, gives each
// cell the style it would have had the first time, and a formatted cell
// restyled later keeps its format.
TEST_F(MSEXCELCLASSTest, AFormatGivenAgainKeepsEachCellsOwnStyle) {
    const QString amount = QStringLiteral("###,###,###,##0.00");
    const QString rate = QStringLiteral("##0.00");
    struct Case {
        long column;
        bool bold;
        QString format;
    } cases[] = {{1, false, amount}, {2, false, rate}, {3, true, amount}, {4, false, amount},
                 {5, true, rate},    {6, true, amount}, {7, false, QString()}};
    for (const Case& c : cases) {
        excel.WriteCell(1, c.column, 1.5);
        if (c.bold) excel.SetBold(1);
        if (!c.format.isEmpty()) excel.SetNumberFormat(c.format);
    }
    excel.SelectCell(1, 4);
    excel.SetBold(1);
    ASSERT_FALSE(excel.Finish(QStringLiteral("Formatos"), QString()).isEmpty());
    const RecordingSheetSink::Book& book = sink.Last();
    for (const Case& c : cases) {
        EXPECT_EQ(book.Style(1, c.column).numberFormat, c.format.toStdString()) << c.column;
        EXPECT_EQ(book.Style(1, c.column).bold, c.bold || c.column == 4) << c.column;
    }
}

TEST_F(MSEXCELCLASSTest, ATwoRowHeadingBlockStaysOpenUntilARowBelowItIsTouched) {
    excel.SelectCell(8, 4);
    excel.WriteSelected(QStringLiteral("Nombre o Razón Social"));
    excel.SelectRange(QStringLiteral("D8:D9").leftJustified(32));
    excel.MergeSelection();
    excel.SetPropertyPath(34, QStringLiteral("Selection.interior.Colorindex"));
    excel.SetPropertyPath(-4108, QStringLiteral("Selection.HorizontalAlignment"));
    excel.SetPropertyPath(-4108, QStringLiteral("Selection.VerticalAlignment"));
    excel.SetSelectionSwitch(1);
    excel.SelectCell(8, 5);
    EXPECT_TRUE(sink.Last().rowsInOrder.empty());
    excel.WriteCell(10, 1, QStringLiteral("     1"));
    EXPECT_EQ(sink.Last().rowsInOrder, std::vector<int>({8, 9}));

    const RecordingSheetSink::Book& book = sink.Last();
    ASSERT_EQ(book.merges.size(), 1u);
    EXPECT_EQ(book.merges[0], (SheetRange{8, 4, 9, 4}));
    EXPECT_EQ(book.Text(8, 4), "Nombre o Razón Social");
    ASSERT_NE(book.Cell(9, 4), nullptr);
    EXPECT_EQ(book.Cell(9, 4)->kind, Kind::Blank);
    for (const int row : {8, 9}) {
        const SheetStyle style = book.Style(row, 4);
        EXPECT_EQ(style.FillRgb(), 0xCCFFFF) << row;   // colour 34 of the palette, filled solid
        EXPECT_EQ(style.horizontal, -4108);
        EXPECT_EQ(style.vertical, -4108);
        EXPECT_TRUE(style.wrap);
    }
}

TEST_F(MSEXCELCLASSTest, FillFollowsColourAndPattern) {
    struct Case {
        int colour, pattern;
        long rgb;
    } cases[] = {
        {34, 0, 0xCCFFFF},       // the colour alone fills solid
        {34, 1, 0xCCFFFF},       // solid
        {34, -4142, -1},         // no pattern: no fill
        {6, 0, 0xFFFF00},        // yellow
        {0, 1, -1},              // no colour
        {57, 0, -1},             // outside the palette
    };
    for (const Case& c : cases) {
        SheetStyle style;
        style.colorIndex = c.colour;
        style.pattern = c.pattern;
        EXPECT_EQ(style.FillRgb(), c.rgb) << c.colour << " " << c.pattern;
    }
}

TEST_F(MSEXCELCLASSTest, AFormattedTextBecomesTheDateOrNumberItSpellsOtherTextsStayText) {
    struct Case {
        QString text, format;
        std::optional<double> number;   // nullopt: stays the text
    } cases[] = {
        {"2024/01/31", "dd-mm-yyy", 45322},    // 31 January 2024 is day 45322 of the spreadsheet
        {"31/01/2024", "dd-mm-yyy", 45322},
        {"2024-03-01", "dd/mm/yyyy", 45352},
        {"2024/02/30", "dd-mm-yyy", std::nullopt},
        {"0000001234", "########", 1234},
        {"   1234", "########", 1234},
        {"-17.25", "###,###,###,##0.00", -17.25},
        {"0000001234", "", std::nullopt},
        {"01", "", std::nullopt},
        {"1.234,00", "###,##0.00", std::nullopt},
        {"abc", "dd-mm-yyy", std::nullopt},
        {"12", "@", std::nullopt},
        // The edges of what reads as a date or a number.
        {" 2024/1/5\t", "dd-mm-yyy", 45296},
        {"5-1-2024", "dd-mm-yyy", 45296},
        {"2024-01/31", "dd-mm-yyy", 45322},
        {"1900/03/01", "dd-mm-yyy", 61},
        {"1900/02/28", "dd-mm-yyy", std::nullopt},
        {"12024/01/31", "dd-mm-yyy", std::nullopt},
        {"2024/001/31", "dd-mm-yyy", std::nullopt},
        {"31/01/24", "dd-mm-yyy", std::nullopt},
        {"2024/01/31/", "dd-mm-yyy", std::nullopt},
        {"+5", "##0.00", 5},
        {"0.1", "##0.00", 0.1},
        {"123456789012345678901", "##0.00", 123456789012345678901.0},
        {"5.", "##0.00", std::nullopt},
        {".5", "##0.00", std::nullopt},
        {"1e5", "##0.00", std::nullopt},
        {"1 234", "##0.00", std::nullopt},
        {"--5", "##0.00", std::nullopt},
        {"\u00A012", "##0.00", std::nullopt},
    };
    int row = 1;
    for (const Case& c : cases) {
        excel.WriteCell(row, 1, c.text);
        if (!c.format.isEmpty()) excel.SetNumberFormat(c.format);
        ++row;
    }
    excel.Finish(QStringLiteral("Valores"), QString());
    row = 1;
    for (const Case& c : cases) {
        const RecordingSheetSink::Book& book = sink.Last();
        if (c.number) {
            EXPECT_EQ(book.Number(row, 1), c.number) << c.text.toStdString();
        } else {
            EXPECT_EQ(book.Text(row, 1), c.text) << c.text.toStdString();
        }
        EXPECT_EQ(book.Style(row, 1).numberFormat, c.format.toStdString());
        ++row;
    }
}

TEST_F(MSEXCELCLASSTest, AmountsBeyondThirtyTwoBitsAreWrittenAsTheirNumbers) {
    excel.WriteCell(1, 1, Decimal::FromUnits(1234567890123LL, 2));
    excel.WriteCell(1, 2, -Decimal::FromUnits(999999999999999LL, 2));
    excel.Finish(QStringLiteral("Montos"), QString());
    EXPECT_EQ(sink.Last().Number(1, 1), 12345678901.23);
    EXPECT_EQ(sink.Last().Number(1, 2), -9999999999999.99);
}

TEST_F(MSEXCELCLASSTest, EveryAmountIsTheNumberItsTextReadsAs) {
    // Units on both sides of the largest a double holds exactly (2^53), the
    // smallest and largest places, and amounts whose text has no exact double.
    constexpr long long kExact = 1LL << 53;
    const struct {
        Decimal::Units units;
        int places;
    } cases[] = {{0, 2},          {1, 2},          {-1, 2},         {10, 1},          {1, 18},
                 {7, 3},          {123456789, 0},  {kExact - 1, 2}, {-(kExact - 1), 2}, {kExact, 2},
                 {kExact + 1, 2}, {-(kExact + 1), 4}, {Decimal::Units(kExact) * 1000 + 7, 18}, {33, 2},
                 {999999999999999LL, 2}, {1999999999999999LL, 17}};
    long row = 1;
    for (const auto& c : cases) excel.WriteCell(row++, 1, Decimal::FromUnits(c.units, c.places));
    excel.Finish(QStringLiteral("Montos"), QString());
    row = 1;
    for (const auto& c : cases) {
        const Decimal amount = Decimal::FromUnits(c.units, c.places);
        EXPECT_EQ(sink.Last().Number(row++, 1), amount.ToString().toDouble()) << amount.ToString().toStdString();
    }
}

TEST_F(MSEXCELCLASSTest, WidthsAreKeptAsideAndTheLastOneHolds) {
    excel.WriteCell(3, 4, QStringLiteral("a"));
    excel.SetColumnWidth(40);
    excel.WriteCell(50, 2, QStringLiteral("b"));
    excel.SetColumnWidth(10);
    excel.WriteCell(51, 4, QStringLiteral("c"));
    excel.SetColumnWidth(30);
    excel.Finish(QStringLiteral("Anchos"), QString());
    EXPECT_EQ(sink.Last().widths, (std::map<int, double>{{2, 10}, {4, 30}}));
}

TEST_F(MSEXCELCLASSTest, GoingBackToAClosedRowRefusesTheBookInsteadOfSavingItIncomplete) {
    excel.WriteCell(5, 1, QStringLiteral("uno"));
    excel.WriteCell(6, 1, QStringLiteral("dos"));
    excel.WriteCell(5, 2, QStringLiteral("tarde"));
    EXPECT_FALSE(excel.Fault().isEmpty());
    EXPECT_TRUE(excel.Finish(QStringLiteral("Libro de Compras"), QStringLiteral("del 01-03-2024 al 31-03-2024")).isEmpty());
    EXPECT_TRUE(sink.Last().saved.empty());
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith(
        "El libro Libro de Compras del 01-03-2024 al 31-03-2024.xlsx no se pudo completar y no se guardó.|"));
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Error");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
}

TEST_F(MSEXCELCLASSTest, HoldingTheWholeSheetLetsRowsBeRevisitedAndSendsThemInOrder) {
    excel.StartOnControl(1, 1, 0);
    excel.NewWorkbook();
    excel.WriteCell(9, 1, QStringLiteral("fila"));
    excel.WriteCell(20, 1, 3.0);
    excel.WriteCell(2, 1, QStringLiteral("total arriba"));
    excel.SetBold(1);
    EXPECT_TRUE(excel.Fault().isEmpty());
    EXPECT_TRUE(sink.Last().rowsInOrder.empty());
    excel.Finish(QStringLiteral("Libre"), QString());
    EXPECT_EQ(sink.Last().rowsInOrder, std::vector<int>({2, 9, 20}));
    EXPECT_TRUE(sink.Last().Style(2, 1).bold);
}

TEST_F(MSEXCELCLASSTest, FaultsOfTheExportAreKeptAndRefuseTheBook) {
    struct Case {
        std::function<void(MSEXCELCLASS&)> act;
        const char* what;
    } cases[] = {
        {[](MSEXCELCLASS& x) { x.SelectRange(QStringLiteral("8D:9D")); }, "range"},
        {[](MSEXCELCLASS& x) { x.WriteCell(0, 1, QStringLiteral("x")); }, "row 0"},
        {[](MSEXCELCLASS& x) { x.WriteCell(1048577, 1, 1.0); }, "beyond the last row"},
        {[](MSEXCELCLASS& x) { x.SelectCell(1, 16385); }, "beyond the last column"},
    };
    for (const Case& c : cases) {
        excel.StartOnControl(1, 0, 1);
        excel.NewWorkbook();
        c.act(excel);
        EXPECT_FALSE(excel.Fault().isEmpty()) << c.what;
        EXPECT_TRUE(excel.Finish(QStringLiteral("Libro"), QString()).isEmpty()) << c.what;
    }
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(MSEXCELCLASSTest, ColumnLettersGoBeyondZ) {
    const std::pair<long, const char*> cases[] = {{1, "A"},    {4, "D"},    {26, "Z"},    {27, "AA"},
                                                  {52, "AZ"},  {53, "BA"},  {702, "ZZ"},  {703, "AAA"},
                                                  {16384, "XFD"}};
    for (const auto& [column, letters] : cases) EXPECT_EQ(ColumnLetters(column), letters) << column;
}

TEST_F(MSEXCELCLASSTest, AFinishedBookIsSavedUnderItsTitleAndPeriodAndOpened) {
    excel.WriteCell(1, 1, QStringLiteral("x"));
    const QString path = excel.Finish(QStringLiteral("Libro de Compras"), QStringLiteral("del 01-03-2024 al 31-03-2024"));
    EXPECT_EQ(path, InFolder("Libro de Compras del 01-03-2024 al 31-03-2024.xlsx"));
    EXPECT_EQ(sink.Last().saved, std::vector<QString>({path}));
    EXPECT_EQ(opener.opened, QStringList({path}));
    EXPECT_TRUE(messages.Messages().empty());
    // The book is done: another Finish saves nothing.
    EXPECT_TRUE(excel.Finish(QStringLiteral("Libro de Compras"), QString()).isEmpty());
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST_F(MSEXCELCLASSTest, UnsafeCharactersOfATitleDoNotLeaveTheFolder) {
    const QString path = excel.Finish(QStringLiteral("../Ventas/Marzo"), QStringLiteral("a:b"));
    EXPECT_EQ(path, InFolder("-Ventas-Marzo a-b.xlsx"));
}

TEST_F(MSEXCELCLASSTest, AFailedSaveIsShownAndNothingIsOpened) {
    sink.answer = SheetSink::SaveResult::Failed;
    EXPECT_TRUE(excel.Finish(QStringLiteral("Inventario de Productos"), QStringLiteral("al 15-03-2024")).isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "No se pudo guardar el libro Inventario de Productos al 15-03-2024.xlsx en la carpeta " +
                                               QDir::toNativeSeparators(folder.path()) + ".|Disco lleno.");
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Error");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
}

TEST_F(MSEXCELCLASSTest, AFailedOpenSaysWhereTheBookIs) {
    opener.succeed = false;
    const QString path = excel.Finish(QStringLiteral("Libro de Ventas"), QString());
    EXPECT_EQ(path, InFolder("Libro de Ventas.xlsx"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "El libro quedó guardado en " + QDir::toNativeSeparators(path) +
                                               ", pero no se pudo abrir.|" + opener.failure);
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Advertencia");
}

TEST_F(MSEXCELCLASSTest, TheSwitchesDecideOpeningAndTelling) {
    excel.StartOnControl(0, 1, 1);
    excel.NewWorkbook();
    EXPECT_FALSE(excel.Finish(QStringLiteral("Sin abrir"), QString()).isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());

    sink.answer = SheetSink::SaveResult::Failed;
    excel.StartOnControl(1, 0, 1);
    excel.NewWorkbook();
    EXPECT_TRUE(excel.Finish(QStringLiteral("Callado"), QString()).isEmpty());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MSEXCELCLASSTest, StartingAgainDropsTheUnfinishedBook) {
    excel.WriteCell(1, 1, QStringLiteral("a medias"));
    excel.StartOnControl(1, 1, 1);
    EXPECT_TRUE(excel.Finish(QStringLiteral("Nada"), QString()).isEmpty());
    EXPECT_TRUE(sink.Last().saved.empty());
    EXPECT_TRUE(opener.opened.isEmpty());
}

// The real .xlsx writer: a name already taken is never written over.
class MSEXCELCLASSFileTest : public WindowTest {
protected:
    QTemporaryDir folder;
    RecordingSpreadsheetOpener opener{folder.path()};
};

TEST_F(MSEXCELCLASSFileTest, AnExistingFileKeepsItsContentAndTheBookTakesTheNextName) {
    const QString taken = QDir(folder.path()).filePath("Libro de Compras del 01-03-2024 al 31-03-2024.xlsx");
    {
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("del usuario");
    }
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    excel.NewWorkbook();
    excel.WriteCell(1, 1, QStringLiteral("x"));
    const QString path = excel.Finish(QStringLiteral("Libro de Compras"), QStringLiteral("del 01-03-2024 al 31-03-2024"));
    EXPECT_EQ(path, QDir(folder.path()).filePath("Libro de Compras del 01-03-2024 al 31-03-2024 (2).xlsx"));
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "del usuario");
    QFile book(path);
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    EXPECT_TRUE(book.read(2) == "PK");   // a zip archive, as .xlsx files are
    EXPECT_EQ(opener.opened, QStringList({path}));
    EXPECT_TRUE(messages.Messages().empty());
}

// The most rows a sheet holds (1,048,576 in the .xlsx format): a book
// whose last row is exactly the sheet's last is saved whole; one that
// reaches for the row after it is told as not completed and writes no
// file, and the book saved before under its name stays as it was.
TEST_F(MSEXCELCLASSFileTest, TheSheetsLastRowIsWrittenAndTheRowAfterItRefusesTheBook) {
    constexpr long kLastRow = 1048576;
    const QString bookPath = QDir(folder.path()).filePath("Libro.xlsx");
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    excel.NewWorkbook();
    excel.WriteCell(1, 1, QStringLiteral("primera"));
    excel.WriteCell(kLastRow, 1, QStringLiteral("última"));
    EXPECT_EQ(excel.Finish(QStringLiteral("Libro"), QString()), bookPath);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(opener.opened, QStringList({bookPath}));
    QFile saved(bookPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray book = saved.readAll();
    saved.close();
    // A whole zip archive ends with its central directory's end record.
    EXPECT_TRUE(book.startsWith("PK") && book.lastIndexOf("PK\x05\x06") == book.size() - 22);

    excel.NewWorkbook();
    excel.WriteCell(1, 1, QStringLiteral("primera"));
    excel.WriteCell(kLastRow, 1, QStringLiteral("última"));
    excel.WriteCell(kLastRow + 1, 1, QStringLiteral("después"));
    EXPECT_TRUE(excel.Finish(QStringLiteral("Libro"), QString()).isEmpty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "El libro Libro.xlsx no se pudo completar y no se guardó.|"
                                           "La celda de la fila 1048577, columna 1 está fuera de la hoja.");
    EXPECT_EQ(opener.opened, QStringList({bookPath}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Libro.xlsx"});
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), book);
}

TEST_F(MSEXCELCLASSFileTest, AFolderThatCannotBeMadeIsAFailedSave) {
    const QString blocker = QDir(folder.path()).filePath("archivo");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RecordingSpreadsheetOpener inFile(blocker + "/Documentos");
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    excel.NewWorkbook();
    EXPECT_TRUE(excel.Finish(QStringLiteral("Libro"), QString()).isEmpty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("No se pudo guardar el libro Libro.xlsx en la carpeta "));
    EXPECT_TRUE(inFile.opened.isEmpty());
}

// What the spreadsheet library refuses is told in the suite's words, not in
// the library's.
TEST_F(MSEXCELCLASSFileTest, ATextLongerThanACellTakesIsToldInSpanish) {
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    excel.NewWorkbook();
    excel.WriteCell(1, 1, QString(32768, QLatin1Char('x')));
    EXPECT_TRUE(excel.Finish(QStringLiteral("Libro"), QString()).isEmpty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "No se pudo guardar el libro Libro.xlsx en la carpeta " +
                                               QDir::toNativeSeparators(folder.path()) +
                                               ".|Fila 1: El texto pasa de 32.767 caracteres, lo más que cabe en "
                                               "una celda.")
        << messages.Messages()[0].text.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());
}

// An installation without the spreadsheet module writes no book and says why.
TEST_F(MSEXCELCLASSFileTest, WithoutTheSpreadsheetModuleTheBookIsAFailedSave) {
    const QString module = QPluginLoader(QStringLiteral("MeridanXlsx")).fileName();
    ASSERT_FALSE(module.isEmpty());
    const QString modules = QFileInfo(module).absolutePath();
    QCoreApplication::removeLibraryPath(modules);
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    excel.NewWorkbook();
    excel.WriteCell(1, 1, QStringLiteral("x"));
    const QString path = excel.Finish(QStringLiteral("Libro"), QString());
    QCoreApplication::addLibraryPath(modules);
    EXPECT_TRUE(path.isEmpty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "No se pudo guardar el libro Libro.xlsx en la carpeta " + QDir::toNativeSeparators(folder.path()) +
                  ".|No está instalado el módulo que escribe las hojas de cálculo (MeridanXlsx).");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());
}

// The documents folder on another, small file system, as a full disk is:
// the book is built in the temporary folder and copied there. A book that
// does not fit is told with the system's reason and leaves no file, not
// even a part of one; a book that fits arrives whole.
TEST_F(MSEXCELCLASSFileTest, ABookThatDoesNotFitTheDocumentsDiskIsToldAndLeavesNoFile) {
    const QString documents = QDir(folder.path()).filePath("Documentos");
    ASSERT_TRUE(QDir().mkpath(documents));
    constexpr long long kDisk = 64 * 1024;
    for (const int rows : {1, 3000}) {
        const bool fits = rows == 1;
        const ChildOutcome outcome = InSmallFileSystem(documents, kDisk, [&] {
            RecordingSpreadsheetOpener inDocuments(documents);
            MSEXCELCLASS excel;
            excel.StartOnControl(1, 1, 1);
            excel.NewWorkbook();
            // Text that does not compress, so the book is larger than the disk.
            for (int row = 1; row <= rows; ++row)
                for (int column = 1; column <= 4; ++column)
                    excel.WriteCell(row, column, QString::number(QRandomGenerator::global()->generate64(), 36));
            const QString path = excel.Finish(QStringLiteral("Libro"), QString());
            const QString bookPath = QDir(documents).filePath("Libro.xlsx");
            const QStringList left = QDir(documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            if (fits) {
                QFile book(bookPath);
                const QByteArray bytes = book.open(QIODevice::ReadOnly) ? book.readAll() : QByteArray();
                // A whole zip archive ends with its central directory's end record.
                const bool whole = bytes.startsWith("PK") && bytes.lastIndexOf("PK\x05\x06") == bytes.size() - 22;
                return path == bookPath && whole && inDocuments.opened == QStringList{bookPath} &&
                       messages.Messages().empty() && left == QStringList{"Libro.xlsx"};
            }
            const QString text = messages.Messages().empty() ? QString() : messages.Messages()[0].text;
            const bool told = messages.Messages().size() == 1 &&
                              text.startsWith("No se pudo guardar el libro Libro.xlsx en la carpeta ") &&
                              text.endsWith(".|No queda espacio en el disco");
            if (!told) std::fprintf(stderr, "message: %s\n", qPrintable(text));
            if (!left.isEmpty()) std::fprintf(stderr, "left in the folder: %s\n", qPrintable(left.join(", ")));
            return path.isEmpty() && told && left.isEmpty() && inDocuments.opened.isEmpty();
        });
        if (outcome == ChildOutcome::Unavailable) GTEST_SKIP() << "this system lets no process mount a file system of its own";
        EXPECT_EQ(outcome, ChildOutcome::Passed) << rows << " rows";
    }
}

// Another program making a book: it writes its rows and waits, to be
// killed there or let save the book.
std::unique_ptr<PausedProgram> AnotherBook(const QString& title) {
    auto excel = std::make_shared<MSEXCELCLASS>();
    return std::make_unique<PausedProgram>(
        [=] {
            excel->StartOnControl(0, 0, 1);
            excel->NewWorkbook();
            for (int row = 1; row <= 100; ++row) excel->WriteCell(row, 1, QStringLiteral("fila %1").arg(row));
            return true;
        },
        [=] { return !excel->Finish(title, QString()).isEmpty(); });
}

// A program killed while it makes a book leaves the book's work folder in
// the system's temporary folder; the next book removes it, and its own
// goes once it is saved. The folder of a book another program is still
// making stays, and so do folders whose names only look like a book's.
TEST_F(MSEXCELCLASSFileTest, TheNextBookRemovesTheWorkFolderABookOfAKilledProgramLeft) {
    QTemporaryDir temporaries;
    const TemporariesIn inTheTestsFolder(temporaries.path());
    const QDir inTemporaries(temporaries.path());
    const auto entries = [&inTemporaries] {
        return inTemporaries.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QString program = QCoreApplication::applicationName();
    const QStringList lookAlikes = {program + "-libro-abc12", program + "-libro-abc1234", program + "-libro-abc-12",
                                    program + "-abc123",      "Otro-libro-abc123",        program + "-libro-abc123.txt"};
    for (const QString& name : lookAlikes) ASSERT_TRUE(inTemporaries.mkdir(name));

    const auto killed = AnotherBook(QStringLiteral("Cortado"));
    ASSERT_TRUE(killed->Paused());
    killed->Kill();
    ASSERT_EQ(entries().size(), lookAlikes.size() + 1) << "the killed program left its book's folder";

    const QStringList withLeftover = entries();
    // A forked program starts from the test's random numbers: they move on,
    // so that this book names its folder otherwise, as two programs do.
    QRandomGenerator::global()->generate();
    const auto going = AnotherBook(QStringLiteral("Otro"));
    ASSERT_TRUE(going->Paused());
    QStringList expected = lookAlikes;
    for (const QString& name : entries())
        if (!withLeftover.contains(name)) expected << name;   // the folder of the book still being made
    ASSERT_EQ(expected.size(), lookAlikes.size() + 1);

    MSEXCELCLASS excel;
    excel.StartOnControl(0, 1, 1);
    excel.NewWorkbook();
    excel.WriteCell(1, 1, QStringLiteral("x"));
    EXPECT_EQ(excel.Finish(QStringLiteral("Libro"), QString()), QDir(folder.path()).filePath("Libro.xlsx"));
    expected.sort();
    EXPECT_EQ(entries().join(", ").toStdString(), expected.join(", ").toStdString());

    EXPECT_TRUE(going->Finish());
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("Otro.xlsx")));
    QStringList left = lookAlikes;
    left.sort();
    EXPECT_EQ(entries().join(", ").toStdString(), left.join(", ").toStdString());
}

}  // namespace
