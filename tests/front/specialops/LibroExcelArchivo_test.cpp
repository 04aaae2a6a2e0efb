// A purchases book written to a real .xlsx file and read back by another
// reader of the format (python3-openpyxl): what a user's spreadsheet program
// finds in the file, not what our writer meant to put there.
#include "front/specialops/LibroFiscalExcel.h"
#include "platform/MSEXCELCLASS.h"
#include "tests/front/specialops/LibrosPrueba.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// The script prints one JSON object on standard output, which is what Lee parses. Cells with
// neither a value nor a style are skipped, and dates become ISO text because JSON has no date
// type. The style numbers come from the raw XML of the first sheet, and the pattern expects the s
// attribute to follow r directly.
const char* const kLector = R"PY(
import json, re, sys, zipfile, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.has_style:
            continue
        value = c.value.isoformat() if hasattr(c.value, "isoformat") else c.value
        cells[c.coordinate] = {
            "value": value, "type": c.data_type, "format": c.number_format,
            "bold": bool(c.font.b), "size": c.font.sz,
            "fill": c.fill.fill_type, "color": c.fill.fgColor.rgb if c.fill.fill_type else None,
            "h": c.alignment.horizontal, "v": c.alignment.vertical, "wrap": bool(c.alignment.wrap_text)}
widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
# openpyxl drops the style of the covered cells of a merge; the sheet's own XML keeps it.
xml = zipfile.ZipFile(sys.argv[1]).read("xl/worksheets/sheet1.xml").decode()
styles = dict(re.findall(r'<c r="([A-Z]+[0-9]+)" s="([0-9]+)"', xml))
print(json.dumps({"cells": cells, "merges": sorted(str(r) for r in ws.merged_cells.ranges), "widths": widths,
                  "styles": styles}))
)PY";

// Falls back to whatever python3 the PATH offers when the fixed location does not exist.
QString Python() {
    // The system's interpreter, where Debian's python3-openpyxl lives.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

// Gives the test a company, the tax's short name and a temporary folder in which the exported book
// lands, and owns the step that reads that book back.
class LibroExcelArchivoTest : public WorkstationTest {
protected:
    LibroExcelArchivoTest() {
        AddCompany(QStringLiteral("Comercial Los Andes, C.A."));
        GLO::IDIMPUESTO = "IVA";
    }

    // Runs the reader on the workbook and returns its JSON as an object. A timeout or a non-zero
    // exit is recorded as a failure but does not stop the test; output that is no JSON gives an
    // empty object, so the later comparisons with non-empty text fail too.
    QJsonObject Lee(const QString& path) {
        QProcess python;
        python.start(Python(), {QStringLiteral("-c"), QString::fromUtf8(kLector), path});
        EXPECT_TRUE(python.waitForFinished(60000));
        // Standard error is kept in a variable so that a Python traceback, such as a missing
        // module, shows in the failure message.
        const QByteArray error = python.readAllStandardError();
        EXPECT_EQ(python.exitCode(), 0) << error.toStdString()
                                        << "\n(python3-openpyxl comes with scripts/setup)";
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

    // Must stay declared before abridor, whose initializer reads this folder's path; members are
    // built in declaration order.
    QTemporaryDir documentos;
    RecordingSpreadsheetOpener abridor{documentos.path()};
};

TEST_F(LibroExcelArchivoTest, ThePurchasesBookReadsBackWithItsValuesTypesAndFormats) {
    // CPD is the shared record that Insert writes to the table. Assigning a new one first clears
    // the fields an earlier use could have left.
    CPD = CPDOCUML();
    CPD.TIPOPRO = 0;
    CPD.TIPODOC = "N/DxFAC";
    CPD.FECHAEMI = DateOf(2024, 3, 5);
    CPD.NUMERO = "0001234";
    CPD.NUMERONOTA = "ND-77";
    CPD.RIF = "J-30123456-7";
    CPD.NOMBRE = "Distribuidora Ñandú, C.A.";
    // More than 32 bits can hold even in whole units, so a narrowing anywhere on the way to the
    // sheet would show in L10.
    CPD.MONTO = *Decimal::Parse("12345678901.00");
    CPD.RETIVA = *Decimal::Parse("3.00");
    CPD.ALICUOTA = *Decimal::Parse("16.00");
    ASSERT_EQ(Access<CPDOCUML>().Insert(), Level::Benign);

    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    ASSERT_TRUE(admin::ExportaLibro(excel, admin::LibroDeCompras(), DateOf(2024, 3, 1), DateOf(2024, 3, 31)));
    // An ASSERT, because the next line indexes the first opened path.
    ASSERT_EQ(abridor.opened.size(), 1);
    const QString path = abridor.opened[0];
    // The opened workbook must be the sole file in the folder: no working file may stay beside it.
    EXPECT_EQ(QDir(documentos.path()).entryList(QDir::Files), QStringList({QFileInfo(path).fileName()}));

    const QJsonObject book = Lee(path);
    const QJsonObject cells = book["cells"].toObject();
    // A cell the reader did not report gives an empty object, whose value reads as empty text or 0
    // and whose flags read as false.
    const auto cell = [&cells](const char* at) { return cells[QLatin1String(at)].toObject(); };

    EXPECT_EQ(cell("A1")["value"].toString(), "Comercial Los Andes, C.A.");
    EXPECT_TRUE(cell("A1")["bold"].toBool());
    EXPECT_EQ(cell("A1")["size"].toDouble(), 12);
    EXPECT_EQ(cell("A2")["value"].toString(), "Libro de Compras");
    EXPECT_EQ(cell("A2")["size"].toDouble(), 10);

    const QJsonObject heading = cell("D8");
    EXPECT_EQ(heading["value"].toString(), "Nombre o Razón Social");
    EXPECT_FALSE(heading["bold"].toBool());
    EXPECT_EQ(heading["fill"].toString(), "solid");
    // The colour is eight hex digits, alpha first: FF for opaque, then CCFFFF.
    EXPECT_EQ(heading["color"].toString(), "FFCCFFFF");
    EXPECT_EQ(heading["h"].toString(), "center");
    EXPECT_EQ(heading["v"].toString(), "center");
    EXPECT_TRUE(heading["wrap"].toBool());
    const QJsonObject styles = book["styles"].toObject();
    // Checked before the comparison below, since two absent styles would compare equal.
    EXPECT_FALSE(styles["D9"].toString().isEmpty());
    EXPECT_EQ(styles["D9"], styles["D8"]);   // the covered cell is shaded like the heading

    const QStringList merges = book["merges"].toVariant().toStringList();
    // Seventeen is the number of columns from A to Q, the range whose headings span rows 8 and 9.
    EXPECT_EQ(merges.size(), 17);
    EXPECT_TRUE(merges.contains("D8:D9"));
    EXPECT_TRUE(merges.contains("Q8:Q9"));

    // The row number is text, right-aligned in six positions, so it comes back with five leading
    // blanks.
    EXPECT_EQ(cell("A10")["value"].toString(), "     1");
    EXPECT_EQ(cell("A10")["type"].toString(), "s");
    // The reader recognises a date by the cell's number format and returns it with a midnight
    // time.
    EXPECT_EQ(cell("B10")["value"].toString(), "2024-03-05T00:00:00");
    EXPECT_EQ(cell("B10")["format"].toString(), "dd-mm-yyyy");
    EXPECT_EQ(cell("D10")["value"].toString(), "Distribuidora Ñandú, C.A.");
    EXPECT_EQ(cell("H10")["value"].toString(), "ND-77");
    // Stored as text; as a number it would lose its leading zero, and so would the document number
    // in K10.
    EXPECT_EQ(cell("J10")["value"].toString(), "02");
    EXPECT_EQ(cell("J10")["type"].toString(), "s");
    EXPECT_EQ(cell("K10")["value"].toString(), "0001234");
    EXPECT_EQ(cell("L10")["type"].toString(), "n");
    // The amount plus the withheld tax, negated: 12345678901.00 + 3.00 = 12345678904.00. The rate
    // and the withheld tax below change sign as well.
    EXPECT_EQ(cell("L10")["value"].toDouble(), -12345678904.0);
    EXPECT_EQ(cell("L10")["format"].toString(), "###,###,###,##0.00");
    EXPECT_EQ(cell("O10")["value"].toDouble(), -16.0);
    EXPECT_EQ(cell("O10")["format"].toString(), "##0.00");
    EXPECT_EQ(cell("Q10")["value"].toDouble(), -3.0);

    // libxlsxwriter stores a width with the padding the application adds.
    const QJsonObject widths = book["widths"].toObject();
    EXPECT_NEAR(widths["B"].toDouble(), 10, 1);
    EXPECT_NEAR(widths["D"].toDouble(), 40, 1);
}

}  // namespace
