// The detailed sales book written to a real .xlsx file and read back by
// another reader of the format (python3-openpyxl). With screenshots on, the
// book is also left in their folder for review.
#include "common/testing/Screenshot.h"
#include "front/specialops/ExportaLibroVentas.h"
#include "platform/MSEXCELCLASS.h"
#include "tests/front/specialops/LibrosPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

using namespace admin;

// Cells without a value are left out even when they have a style, so a coordinate missing from the
// result means an empty cell. The test relies on this for F9.
const char* const kLector = R"PY(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        value = c.value.isoformat() if hasattr(c.value, "isoformat") else c.value
        cells[c.coordinate] = {"value": value, "type": c.data_type, "format": c.number_format,
                               "bold": bool(c.font.b), "size": c.font.sz,
                               "fill": c.fill.fill_type, "color": c.fill.fgColor.rgb if c.fill.fill_type else None}
print(json.dumps({"cells": cells, "merges": sorted(str(r) for r in ws.merged_cells.ranges)}))
)PY";

// Fills the book's work table directly, row by row, so the expected figures depend on the exporter
// and not on how documents are turned into rows.
class LibroVentasArchivoTest : public WorkstationTest {
protected:
    // The company comes first because Update then changes its record with the address that the
    // test expects in A2. The station name has to equal the one Agrega writes in its rows.
    LibroVentasArchivoTest() {
        AddCompany(QStringLiteral("Comercial Los Andes, C.A."));
        PAR.DIRECC1 = "Av. Las Américas, Mérida";
        EXPECT_EQ(Access<PARAMEML>().Update(), Level::Benign);
        GLO::IDIMPUESTO = "IVA";
        DCT::ESTACION = "CAJA01";
    }
    // Both names are globals that outlive the fixture, so they are emptied again for the tests
    // that run after it in the same process.
    ~LibroVentasArchivoTest() override {
        GLO::IDIMPUESTO = "";
        DCT::ESTACION = "";
    }

    // The result of Parse is dereferenced without a check, so the text must be a valid decimal.
    static Decimal M(const char* texto) { return *Decimal::Parse(QString::fromLatin1(texto)); }

    // One book row in short form. Amounts are kept as text so that they become exact decimals
    // without passing through binary floating point.
    struct Fila {
        int dia;
        Long fiscal;
        const char *caja, *tipo, *nombre, *rif;
        const char *exento, *baseA, *impA, *baseB, *impB, *retenido;
    };

    // Returns void because ASSERT_EQ needs it; a failed insert leaves this function, not the test
    // that called it.
    static void Agrega(const Fila& f) {
        LIBV = TEMPLIBROVENTAS();
        LIBV.ESTACION = "CAJA01";
        LIBV.LIBRO = 1;
        LIBV.FECHA = DateOf(2024, 3, f.dia);
        // The number is stored as ten-digit text, 1201 as 0000001201, yet B9 must come back as the
        // number 1201.
        LIBV.NUMEROFISCAL = DiezDigitos(f.fiscal);
        LIBV.CAJA = f.caja;
        LIBV.SERIAL = "Z1B1234567";
        LIBV.TIPODOC = f.tipo;
        LIBV.NOMBRE = f.nombre;
        LIBV.RIF = f.rif;
        // The exempt and rate A amounts go to the CONT fields and the rate B amounts to the CF
        // fields, so a total has to draw on both groups to come out right.
        LIBV.EXENTOCONT = M(f.exento);
        LIBV.BASEACONT = M(f.baseA);
        LIBV.IMPACONT = M(f.impA);
        LIBV.BASEBCF = M(f.baseB);
        LIBV.IMPBCF = M(f.impB);
        LIBV.RETENIDO = M(f.retenido);
        ASSERT_EQ(Access<TEMPLIBROVENTAS>().Insert(), Level::Benign);
    }

    QJsonObject Lee(const QString& path) {
        QProcess python;
        const QString interprete = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
                                       ? QStringLiteral("/usr/bin/python3")
                                       : QStringLiteral("python3");
        python.start(interprete, {QStringLiteral("-c"), QString::fromUtf8(kLector), path});
        EXPECT_TRUE(python.waitForFinished(60000));
        // The error output is read only when the check fails, as the streamed message is not
        // evaluated otherwise.
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString()
                                        << "\n(python3-openpyxl comes with scripts/setup)";
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

    // Declared before the opener, which takes its path while being built.
    QTemporaryDir documentos;
    RecordingSpreadsheetOpener abridor{documentos.path()};
};

TEST_F(LibroVentasArchivoTest, TheDetailedSalesBookReadsBackWithItsValuesFormatsAndMerges) {
    // Credits and returns carry their amounts already negative, except the withheld 30.00, and the
    // tax-withholding credit has a tax amount without a base. The totals below therefore mix
    // signs.
    const Fila filas[] = {
        {1, 1201, "01", "FAC", "Inversiones Ñandú, C.A.", "J-40123456-1", "35.50", "1250.00", "200.00", "0", "0", "0"},
        {2, 1202, "02", "FAC", "María Pérez", "V-12345678", "0", "86.21", "13.79", "0", "0", "0"},
        {4, 1203, "01", "FAC", "Panadería La Espiga", "J-29876543-0", "0", "0", "0", "500.00", "40.00", "0"},
        {5, 1204, "01", "N/CxFAC", "Inversiones Ñandú, C.A.", "J-40123456-1", "0", "-100.00", "-16.00", "0", "0",
         "0"},
        {7, 1205, "02", "DEVxFAC", "Ferretería El Tornillo", "J-31111111-1", "0", "-250.00", "-40.00", "0", "0",
         "30.00"},
        {8, 1206, "01", "N/CxRETIMP", "Ferretería El Tornillo", "J-31111111-1", "0", "0", "-150.00", "0", "0", "0"},
        {11, 1207, "02", "N/D", "Panadería La Espiga", "J-29876543-0", "0", "40.00", "6.40", "0", "0", "0"},
        {12, 1208, "01", "FAC", "José Rodríguez", "V-9876543", "1200.00", "0", "0", "0", "0", "0"},
    };
    for (const Fila& f : filas) Agrega(f);
    AlicuotasLibroVentas tasas;
    tasas.a = M("16");
    tasas.b = M("8");
    MSEXCELCLASS excel;
    excel.StartOnControl(1, 1, 1);
    ASSERT_TRUE(ExportaLibroVentas(excel, tasas, DateOf(2024, 3, 1), DateOf(2024, 3, 31)));
    ASSERT_EQ(abridor.opened.size(), 1);
    const QString path = abridor.opened[0];
    // An empty folder name means that screenshots are off.
    if (!Screenshot::Folder().isEmpty()) {
        const QString copia = QDir(Screenshot::Folder()).filePath(QStringLiteral("LibroVentas_hoja.xlsx"));
        // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(copia);
        EXPECT_TRUE(QFile::copy(path, copia));
    }

    const QJsonObject book = Lee(path);
    const QJsonObject cells = book["cells"].toObject();
    const auto cell = [&cells](const char* at) { return cells[QLatin1String(at)].toObject(); };
    EXPECT_EQ(cell("A1")["value"].toString(), "Comercial Los Andes, C.A.");
    EXPECT_EQ(cell("A1")["size"].toDouble(), 12);
    EXPECT_EQ(cell("A2")["value"].toString(), "Av. Las Américas, Mérida");
    EXPECT_EQ(cell("A5")["value"].toString(), "Periodo: Marzo-2024");
    EXPECT_TRUE(cell("A5")["bold"].toBool());
    EXPECT_EQ(cell("G7")["value"].toString(), "Razón social/Nombre apellido");
    EXPECT_EQ(cell("G7")["fill"].toString(), "solid");
    EXPECT_EQ(cell("G7")["color"].toString(), "FFCCFFFF");
    EXPECT_EQ(cell("N7")["value"].toString(), "Base mas IVA");

    EXPECT_EQ(cell("A9")["value"].toString(), "2024-03-01T00:00:00");
    // The fiscal number must be numeric for its format to apply, while the register in C9 stays
    // text to keep the zero of 01.
    EXPECT_EQ(cell("B9")["type"].toString(), "n");
    EXPECT_EQ(cell("B9")["value"].toDouble(), 1201);
    EXPECT_EQ(cell("B9")["format"].toString(), "########");
    EXPECT_EQ(cell("C9")["value"].toString(), "01");
    EXPECT_EQ(cell("C9")["type"].toString(), "s");
    EXPECT_EQ(cell("D9")["value"].toString(), "Samsung");
    EXPECT_FALSE(cells.contains("F9"));
    // The first row's 35.50 exempt + 1250.00 base + 200.00 tax.
    EXPECT_EQ(cell("O9")["value"].toDouble(), 1485.5);
    EXPECT_EQ(cell("O9")["format"].toString(), "###,###,##0.00");

    // Eight rows: totals in row 18, summary headings 20-21, lines 22-24.
    EXPECT_EQ(cell("A18")["value"].toString(), "Totales:");
    // Exempt sales: 35.50 + 1200.00.
    EXPECT_EQ(cell("I18")["value"].toDouble(), 1235.5);
    // Rate A bases with their signs: 1250.00 + 86.21 - 100.00 - 250.00 + 40.00 = 1026.21.
    EXPECT_EQ(cell("J18")["value"].toDouble(), 1026.21);
    // Rate A tax: 200.00 + 13.79 - 16.00 - 40.00 - 150.00 + 6.40 = 14.19. The withholding credit
    // counts here though it has no base.
    EXPECT_EQ(cell("K18")["value"].toDouble(), 14.19);
    // 1235.50 + 1026.21 + 14.19, plus 540.00 from the rate B row, makes 2815.90. The withheld
    // 30.00 does not enter.
    EXPECT_EQ(cell("O18")["value"].toDouble(), 2815.9);
    EXPECT_EQ(cell("O18")["format"].toString(), "###,###,###,##0.00");
    EXPECT_EQ(cell("A20")["value"].toString(), "CONCEPTO");
    EXPECT_EQ(cell("A23")["value"].toString(), "Ventas Internas Gravadas por Alicuota General 16");
    // The summary must repeat the rate A base of the totals row, and C24 the 40.00 of rate B tax.
    EXPECT_EQ(cell("B23")["value"].toDouble(), 1026.21);
    EXPECT_EQ(cell("C24")["value"].toDouble(), 40);
    const QStringList merges = book["merges"].toVariant().toStringList();
    // Fifteen heading columns, A to O, and three summary headings, A to C, make eighteen.
    EXPECT_EQ(merges.size(), 18);
    EXPECT_TRUE(merges.contains("A7:A8"));
    EXPECT_TRUE(merges.contains("O7:O8"));
    EXPECT_TRUE(merges.contains("C20:C21"));
}

}  // namespace
