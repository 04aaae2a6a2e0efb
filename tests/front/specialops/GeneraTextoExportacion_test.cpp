#include "front/specialops/GeneraTextoExportacion.h"

#include "common/testing/FileSizeLimit.h"
#include "common/ui/ProgressWindow.h"
#include "front/specialops/EjecutaTransferenciaDatos.h"
#include "platform/testing/RecordingProgramLauncher.h"
#include "tests/front/specialops/DatosOstrelPrueba.h"

#include <QDir>


namespace {

const char* const kArchivo = "ADMIN_CORVEL.TXT";

class GeneraTextoExportacionTest : public DatosOstrelPrueba {
protected:
    // Supplier documents: two with a balance (one negative, one without due
    // date), and those left out: zero balance, a type outside the six, the
    // six's types in lower case. Client documents: one of the generic party.
    void AgregaDocumentos() {
        CPDOCUML factura = Documento(0, "FAC", "P-001", "F-0001", DateOf(2024, 3, 5), "1500.5");
        factura.FECHAVEN = DateOf(2024, 4, 4);
        Agrega(factura);
        Agrega(Documento(0, "N/C", "P-001", "NC-0001", DateOf(2024, 3, 6), "-200"));
        Agrega(Documento(0, "FAC", "P-001", "F-0002", DateOf(2024, 3, 7), "0"));
        Agrega(Documento(0, "DEVxFAC", "P-001", "D-0001", DateOf(2024, 3, 8), "50"));
        Agrega(Documento(0, "fac", "P-001", "F-0003", DateOf(2024, 3, 9), "75"));
        Agrega(Documento(0, "N/DxP/A", "P-001", "ND-0001", DateOf(2024, 3, 10), "999999999999.99"));
        CPDOCUML giro = Documento(1, "GIRO", "C-2", "G-0001", DateOf(2024, 2, 1), "250");
        giro.FECHAVEN = DateOf(2024, 3, 1);
        Agrega(giro);
        Agrega(Documento(1, "FAC", "..........", "F-0009", DateOf(2024, 3, 5), "80"));
    }

    void Exporta() {
        admin::GeneraTextoExportacion();
        EXPECT_FALSE(WINDOW_MEN.IsOpen());
    }

    void EscribeAnterior() {
        QFile anterior(Ruta(kArchivo));
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior\r\n");
    }

    void EsperaErrorSinAviso(const QString& comienzo) {
        ASSERT_EQ(messages.Messages().size(), 1u);
        const ShownMessage& m = messages.Messages()[0];
        EXPECT_TRUE(m.text.startsWith(comienzo)) << m.text.toStdString();
        EXPECT_EQ(m.caption, "Mensaje de Error");
        EXPECT_EQ(m.icon, Icon::Question);
        EXPECT_EQ(Lee(kArchivo), "anterior\r\n");
        EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*CORVEL*")}, QDir::Files | QDir::Hidden),
                  QStringList{kArchivo});
    }
};

TEST_F(GeneraTextoExportacionTest, TheFileIsTheGoldenOneAndItsPlaceIsTold) {
    AgregaDatosMaestros();
    AgregaDocumentos();
    Exporta();
    const QByteArray golden = Golden(kArchivo);
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(Lee(kArchivo), golden);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& m = messages.Messages()[0];
    EXPECT_EQ(m.text, "Se ha generado en archivo de texto de nombre ADMIN_CORVEL.TXT, en la ruta " + Folder());
    EXPECT_EQ(m.caption, "Mensaje al usuario");
    EXPECT_EQ(m.icon, Icon::Information);
    EXPECT_EQ(GLO::MENSAJE.Clipped(), "Un momento por favor procesando datos");
    EXPECT_EQ(GLO::MENSAJE2.Clipped(), "Este proceso puede demorar..no ejecute otra tarea en esta maquina..");
}

TEST_F(GeneraTextoExportacionTest, AnEmptyDatabaseGivesTheCommentLinesOfEverySection) {
    Exporta();
    const QList<QByteArray> lineas = Lineas(kArchivo);
    ASSERT_EQ(lineas.size(), 27);
    const char* titulos[] = {"!Instancia 01-", "!Instancia 02----solo tiene el nombre-", "!Instancia 03----solo",
                             "!Proveedores 06-", "!Clientes 07-", "!CxP 08-", "!CxC 09-", "!Inventario 10-",
                             "!Seriales 11-"};
    const int anchos[] = {190, 190, 190, 190, 190, 190, 190, 370, 100};
    for (int s = 0; s < 9; ++s) {
        EXPECT_TRUE(lineas[3 * s].startsWith(titulos[s])) << s;
        EXPECT_EQ(lineas[3 * s].size(), anchos[s]) << s;
        EXPECT_EQ(lineas[3 * s + 1].size(), anchos[s]) << s;
    }
    EXPECT_TRUE(Lee(kArchivo).endsWith("\r\n"));
    EXPECT_EQ(Lee(kArchivo).count("\r\n"), 27);
}

TEST_F(GeneraTextoExportacionTest, FieldsStandInTheirColumns) {
    AgregaDatosMaestros();
    AgregaDocumentos();
    Exporta();
    // Columns as numbered from 1.
    const auto columnas = [](const QByteArray& linea, int desde, int hasta) { return linea.mid(desde - 1, hasta - desde + 1); };

    const QList<QByteArray> departamentos = Seccion(kArchivo, "01");
    ASSERT_EQ(departamentos.size(), 2);
    EXPECT_EQ(columnas(departamentos[0], 1, 3), "01 ");
    EXPECT_EQ(columnas(departamentos[0], 4, 18), "DEP1           ");
    EXPECT_EQ(departamentos[0].at(20), char(0xED)) << "the í of Víveres, one byte";
    EXPECT_EQ(departamentos[1].size(), 59);
    EXPECT_EQ(columnas(departamentos[1], 20, 59), "Limpieza y art\xED" "culos del hogar, con un n");

    const QList<QByteArray> grupos = Seccion(kArchivo, "02");
    ASSERT_EQ(grupos.size(), 2);
    EXPECT_EQ(grupos[0], "02 " + QByteArray(16, ' ') + "Bebidas" + QByteArray(33 + 16, ' '));

    const QList<QByteArray> proveedores = Seccion(kArchivo, "06");
    ASSERT_EQ(proveedores.size(), 1);
    EXPECT_EQ(columnas(proveedores[0], 20, 41), "Distribuidora El Pe\xF1\xF3n");
    EXPECT_EQ(columnas(proveedores[0], 164, 172), "       45");

    const QList<QByteArray> clientes = Seccion(kArchivo, "07");
    ASSERT_EQ(clientes.size(), 2) << "the generic client is left out";
    EXPECT_EQ(columnas(clientes[0], 4, 18), "C-1234567890123");
    EXPECT_EQ(columnas(clientes[0], 164, 173), "12      30");
    EXPECT_EQ(columnas(clientes[1], 20, 43), "Nombre en  dos renglones");
    EXPECT_EQ(columnas(clientes[1], 143, 162), "V-12345678          ");
    EXPECT_EQ(columnas(clientes[1], 164, 172), "1      30");

    const QList<QByteArray> pagar = Seccion(kArchivo, "08");
    ASSERT_EQ(pagar.size(), 3);
    EXPECT_EQ(columnas(pagar[0], 4, 18), "FAC            ");
    EXPECT_EQ(columnas(pagar[0], 102, 122), "05/03/2024 04/04/2024");
    EXPECT_EQ(columnas(pagar[0], 143, 160), "          1,500.50");
    EXPECT_EQ(pagar[0].size(), 182);
    EXPECT_EQ(columnas(pagar[1], 113, 122), "          ");
    EXPECT_EQ(columnas(pagar[1], 143, 160), "           -200.00");
    EXPECT_EQ(columnas(pagar[2], 143, 160), "999,999,999,999.99");

    const QList<QByteArray> cobrar = Seccion(kArchivo, "09");
    ASSERT_EQ(cobrar.size(), 1);
    EXPECT_EQ(columnas(cobrar[0], 4, 18), "GIRO           ");

    const QList<QByteArray> productos = Seccion(kArchivo, "10");
    ASSERT_EQ(productos.size(), 2);
    const QByteArray& p = productos[0];
    EXPECT_EQ(columnas(p, 4, 50), "DEP1            Bebidas         Gaseosas       ");
    EXPECT_EQ(columnas(p, 51, 99), QByteArray(33, ' ') + "A-100           ");
    EXPECT_EQ(columnas(p, 141, 150), "Retornable");
    EXPECT_EQ(columnas(p, 223, 242), "         10.50      ");
    EXPECT_EQ(columnas(p, 286, 305), "         13.00      ");
    EXPECT_EQ(columnas(p, 306, 310), "  0  ");
    EXPECT_EQ(columnas(p, 311, 324), "         16.00");
    EXPECT_EQ(columnas(p, 332, 345), "          3.51") << "1.005 + 2 + 0.5, rounded";
    EXPECT_EQ(columnas(p, 352, 353), " 1");
    EXPECT_EQ(p.size(), 353);
    EXPECT_EQ(columnas(productos[1], 308, 308), "1");

    const QList<QByteArray> seriales = Seccion(kArchivo, "11");
    ASSERT_EQ(seriales.size(), 2) << "a service's serial numbers are still written";
    EXPECT_EQ(seriales[0], "11 A-100           SN-0001        ");
}

TEST_F(GeneraTextoExportacionTest, AnAmountTooWideStopsNamingSectionAndRecordAndKeepsTheEarlierFile) {
    AgregaDatosMaestros();
    Agrega(Documento(0, "FAC", "P-001", "F-0001", DateOf(2024, 3, 5), "1000000000000"));
    EscribeAnterior();
    Exporta();
    EsperaErrorSinAviso("Error: El monto \"Saldo\" no cabe en su columna. Sección 08, documento FAC F-0001 de P-001");
    EXPECT_TRUE(messages.Messages()[0].text.endsWith("|El proceso se cancelará"));
}

TEST_F(GeneraTextoExportacionTest, AProductPriceTooWideStopsTheExport) {
    INVENTML caro = Producto("A-900", "Caro");
    caro.PRECIO2 = Monto("1000000000");
    Agrega(caro);
    EscribeAnterior();
    Exporta();
    EsperaErrorSinAviso("Error: El monto \"PVP.2\" no cabe en su columna. Sección 10, producto A-900");
}

TEST_F(GeneraTextoExportacionTest, AFailedReadStopsAndKeepsTheEarlierFile) {
    AgregaDatosMaestros();
    QuitaTabla(QStringLiteral("INVENTML"));
    EscribeAnterior();
    Exporta();
    EsperaErrorSinAviso("Error: Leyendo INVENTML para la sección 10. Error: ");
}

// The installation folder's disk fills up while the file is written: from
// the first block to the last byte, the export stops with the system's
// reason and the earlier file stays; a disk with room for the last byte
// takes the whole file.
TEST_F(GeneraTextoExportacionTest, AFullDiskStopsWithTheSystemsReasonAndKeepsTheEarlierFile) {
    AgregaDatosMaestros();
    AgregaDocumentos();
    const qint64 tamano = Golden(kArchivo).size();
    ASSERT_GT(tamano, 0);
    const QString motivo = QStringLiteral("El archivo es demasiado grande");
    for (const qint64 espacio : {qint64(0), tamano / 2, tamano - 1}) {
        messages.Clear();
        EscribeAnterior();
        {
            const FileSizeLimit disco(espacio);
            Exporta();
        }
        EsperaErrorSinAviso(QStringLiteral("Error: Grabando Archivo de Texto. Error : ") + motivo);
        EXPECT_TRUE(messages.Messages()[0].text.endsWith("|El proceso se cancelará")) << espacio;
    }
    messages.Clear();
    {
        const FileSizeLimit disco(tamano);
        Exporta();
    }
    EXPECT_EQ(Lee(kArchivo), Golden(kArchivo));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje al usuario");
}

TEST_F(GeneraTextoExportacionTest, AFileThatCannotBeCreatedIsToldAndNothingElseHappens) {
    ASSERT_TRUE(QDir(Folder()).mkdir(kArchivo));
    Exporta();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error: Creando Archivo de Texto. Error : "));
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Question);
    EXPECT_TRUE(QFileInfo(Ruta(kArchivo)).isDir());
}

const QString kPreguntaFaseII = "Fase II ¿Desea ejecutar el proceso de transferencia de datos al sistema Ostrel©.?";

TEST_F(GeneraTextoExportacionTest, PhaseTwoAsksAndNoStartsNothing) {
    RecordingProgramLauncher lanzador;
    messages.AnswerText(kPreguntaFaseII, Button::No);
    admin::EjecutaTransferenciaDatos();
    EXPECT_TRUE(lanzador.starts.empty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& m = messages.Messages()[0];
    EXPECT_EQ(m.text, kPreguntaFaseII);
    EXPECT_EQ(m.caption, "Mensaje de Confirmación");
    EXPECT_EQ(m.icon, Icon::Exclamation);
    EXPECT_EQ(m.buttons, Button::Yes | Button::No);
    EXPECT_EQ(m.defaultButton, Button::No);
}

TEST_F(GeneraTextoExportacionTest, PhaseTwoStartsTravonFromTheInstallationFolderOnYes) {
    RecordingProgramLauncher lanzador;
    messages.AnswerText(kPreguntaFaseII, Button::Yes);
    admin::EjecutaTransferenciaDatos();
    ASSERT_EQ(lanzador.starts.size(), 1u);
    EXPECT_EQ(lanzador.starts[0].program, Folder() + "/Travon");
    EXPECT_TRUE(lanzador.starts[0].arguments.isEmpty());
    EXPECT_FALSE(lanzador.starts[0].waited);
}

TEST_F(GeneraTextoExportacionTest, AFailedStartOfTravonIsShown) {
    RecordingProgramLauncher lanzador;
    lanzador.succeed = false;
    messages.AnswerText(QStringLiteral("Fase II"), Button::Yes);
    admin::EjecutaTransferenciaDatos();
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_TRUE(messages.Messages()[1].text.contains("Travon")) << messages.Messages()[1].text.toStdString();
    EXPECT_TRUE(messages.Messages()[1].text.contains("El programa no existe."));
}

}  // namespace
