#include "front/specialops/GeneraTextoContabilizacion.h"

#include "common/ui/ProgressWindow.h"
#include "common/ui/WindowManager.h"
#include "front/specialops/PideFechadesdeHasta.h"
#include "tests/front/specialops/DatosOstrelPrueba.h"

#include <QDir>
#include <QFileInfo>

namespace {

namespace Feq = admin::PideFechadesdeHastaFeq;
const char* const kArchivo = "CONTAB_CORVEL.TXT";

class GeneraTextoContabilizacionTest : public DatosOstrelPrueba {
protected:
    // The invoices of March 2024 and those around them.
    void AgregaFacturas() {
        CPDOCUML primera = Documento(0, "FAC", "P-001", "F-0001", DateOf(2024, 3, 1), "0");
        primera.MONTO = Monto("1160");
        primera.EFECTIVO = Monto("500");
        primera.CHEQUE = Monto("300");
        primera.TARJETA = Monto("200");
        primera.OTROS1 = Monto("100");
        primera.OTROS2 = Monto("60");
        primera.MONTOPA = Monto("999999999999.99");
        primera.MONTOIVA = Monto("160");
        primera.RETIVA = Monto("120");
        primera.RETISLR = Monto("-10");
        primera.DESCUENTO1 = Monto("5.25");
        primera.DESCUENTO2 = Monto("4.75");
        primera.FECHAVEN = DateOf(2024, 3, 31);
        Agrega(primera);
        Agrega(Documento(0, "fac", "P-001", "F-0002", DateOf(2024, 3, 2), "0"));
        Agrega(Documento(0, "FAC", "P-001", "F-0003", DateOf(2024, 3, 31), "10"));
        Agrega(Documento(0, "FAC", "P-001", "F-0004", DateOf(2024, 4, 1), "10"));
        Agrega(Documento(0, "FAC", "P-001", "F-0005", DateOf(2024, 2, 29), "10"));
        Agrega(Documento(0, "N/C", "P-001", "NC-0001", DateOf(2024, 3, 15), "10"));
        Agrega(Documento(1, "FAC", "..........", "V-0001", DateOf(2024, 3, 20), "0"));
        Agrega(Documento(1, "GIRO", "C-2", "G-0001", DateOf(2024, 3, 20), "10"));
    }

    // The user types the range in the dialog and leaves it by `boton`.
    void Fechas(const QString& desde, const QString& hasta, int boton) {
        user.When("PideFechadesdeHasta").Type(Feq::FechaDesde, desde).Type(Feq::FechaHasta, hasta).Press(boton);
    }

    void Exporta() {
        admin::GeneraTextoContabilizacion();
        EXPECT_FALSE(WINDOW_MEN.IsOpen());
    }

    QList<QByteArray> Numeros(const char* seccion) const {
        QList<QByteArray> numeros;
        for (const QByteArray& linea : Seccion(kArchivo, seccion)) numeros << linea.mid(60, 40).trimmed();
        return numeros;
    }
};

TEST_F(GeneraTextoContabilizacionTest, TheFileIsTheGoldenOneAndItsPlaceIsTold) {
    AgregaDatosMaestros();
    AgregaFacturas();
    Fechas("01/03/2024", "31/03/2024", Feq::Aceptar);
    Exporta();
    EXPECT_EQ(GLO::FECHADESDE, DateOf(2024, 3, 1));
    EXPECT_EQ(GLO::FECHAHASTA, DateOf(2024, 3, 31));
    const QByteArray golden = Golden(kArchivo);
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(Lee(kArchivo), golden);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text,
              "Se ha generado en archivo de texto de nombre CONTAB_CORVEL.TXT, en la ruta " + Folder());
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje al usuario");
}

TEST_F(GeneraTextoContabilizacionTest, TheRangesInvoicesWithBothEndsAndTheGenericParty) {
    AgregaDatosMaestros();
    AgregaFacturas();
    Fechas("01/03/2024", "31/03/2024", Feq::Aceptar);
    Exporta();
    EXPECT_EQ(Numeros("08"), (QList<QByteArray>{"F-0001", "F-0003"}));
    EXPECT_EQ(Numeros("09"), (QList<QByteArray>{"V-0001"}));
    EXPECT_EQ(Seccion(kArchivo, "07").size(), 3) << "the generic client is written here";
    const QByteArray factura = Seccion(kArchivo, "08").value(0);
    ASSERT_EQ(factura.size(), 350);
    const auto columnas = [&](int desde, int hasta) { return factura.mid(desde - 1, hasta - desde + 1); };
    EXPECT_EQ(columnas(102, 122), "01/03/2024 31/03/2024");
    EXPECT_EQ(columnas(143, 162), "          1,160.00  ");
    EXPECT_EQ(columnas(164, 183), "            500.00  ");
    EXPECT_EQ(columnas(185, 204), "            300.00  ");
    EXPECT_EQ(columnas(206, 225), "            200.00  ");
    EXPECT_EQ(columnas(227, 246), "            160.00  ");
    EXPECT_EQ(columnas(247, 266), "999,999,999,999.99  ") << "PA right after OTR";
    EXPECT_EQ(columnas(268, 287), "            160.00  ");
    EXPECT_EQ(columnas(289, 308), "            120.00  ");
    EXPECT_EQ(columnas(310, 329), "            -10.00  ");
    EXPECT_EQ(columnas(331, 350), "             10.00  ");
    const QList<QByteArray> lineas = Lineas(kArchivo);
    qsizetype titulo = -1;
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (lineas[i].startsWith("!CxP 08")) titulo = i;
    ASSERT_GE(titulo, 0);
    const QByteArray regla = lineas.value(titulo + 1);
    const QByteArray leyendas = lineas.value(titulo + 2);
    EXPECT_EQ(regla.size(), 353);
    EXPECT_EQ(regla.mid(99, 1), "0") << "ruler B";
    EXPECT_EQ(leyendas.size(), 353);
    EXPECT_TRUE(leyendas.startsWith("!..Tipo")) << leyendas.constData();
    EXPECT_EQ(leyendas.mid(241, 5), "OTR..");
    EXPECT_EQ(leyendas.mid(262, 2), "PA");
}

TEST_F(GeneraTextoContabilizacionTest, AStartAfterTheEndIsRefusedAndLeavingWithItGivesNoInvoices) {
    AgregaDatosMaestros();
    AgregaFacturas();
    user.When("PideFechadesdeHasta")
        .Type(Feq::FechaDesde, "31/03/2024")
        .Type(Feq::FechaHasta, "01/03/2024")
        .Press(Feq::Aceptar)
        .Do([this](WindowManager& window) {
            EXPECT_FALSE(window.Ending());
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, "las fecha indicadas son erroneas.");
        })
        .Press(Feq::Cancelar);
    Exporta();
    EXPECT_TRUE(Seccion(kArchivo, "08").isEmpty());
    EXPECT_TRUE(Seccion(kArchivo, "09").isEmpty());
    EXPECT_EQ(Seccion(kArchivo, "10").size(), 2);
    EXPECT_EQ(Lineas(kArchivo).size(), 27 + 2 + 2 + 1 + 1 + 3 + 2 + 2);
}

TEST_F(GeneraTextoContabilizacionTest, WithoutBothDatesNothingIsWrittenAndNothingShown) {
    QFile anterior(Ruta(kArchivo));
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior\r\n");
    anterior.close();
    GLO::FECHADESDE = DateOf(2024, 1, 1);
    GLO::FECHAHASTA = DateOf(2024, 1, 31);
    user.When("PideFechadesdeHasta")
        .Do([](WindowManager& window) {
            EXPECT_EQ(window.Window().Title(), "Indique fechas");
            EXPECT_EQ(window.Window().TextOf(Feq::PromptDesde), "Fecha desde:");
            EXPECT_EQ(window.Window().TextOf(Feq::PromptHasta), "Fecha hasta:");
            EXPECT_EQ(window.Window().TextOf(Feq::FechaDesde), "") << "the export clears the range first";
            EXPECT_EQ(window.Window().TextOf(Feq::FechaHasta), "");
            EXPECT_EQ(GLO::ENTER, 1);
        })
        .Type(Feq::FechaDesde, "01/03/2024")
        .Key(Qt::Key_Return)
        .Do([](WindowManager& window) { EXPECT_TRUE(window.Window().HasFocus(Feq::FechaHasta)); })
        .Screenshot("PideFechadesdeHasta")
        .Press(Feq::Cancelar);
    Exporta();
    EXPECT_EQ(GLO::FECHADESDE, DateOf(2024, 3, 1));
    EXPECT_EQ(GLO::FECHAHASTA, 0);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Lee(kArchivo), "anterior\r\n");
}

TEST_F(GeneraTextoContabilizacionTest, CancelAfterBothDatesKeepsThemAndTheExportRuns) {
    AgregaFacturas();
    Fechas("01/03/2024", "31/03/2024", Feq::Cancelar);
    Exporta();
    EXPECT_EQ(Numeros("08"), (QList<QByteArray>{"F-0001", "F-0003"}));
    EXPECT_EQ(messages.Messages().size(), 1u);
}

// A folder where the file goes keeps the file from being made: the person
// reads why in Spanish, and the folder stays.
TEST_F(GeneraTextoContabilizacionTest, AFileThatCannotBeMadeSaysWhyInSpanish) {
    AgregaFacturas();
    ASSERT_TRUE(QDir(Folder()).mkdir(kArchivo));
    Fechas("01/03/2024", "31/03/2024", Feq::Aceptar);
    Exporta();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Error: Creando Archivo de Texto. Error : Es una carpeta");
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Error");
    EXPECT_TRUE(QFileInfo(Ruta(kArchivo)).isDir());
}

TEST_F(GeneraTextoContabilizacionTest, ClosingTheDialogWithoutDatesIsSilent) {
    user.When("PideFechadesdeHasta").Close();
    Exporta();
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(QFile::exists(Ruta(kArchivo)));
}

}  // namespace
