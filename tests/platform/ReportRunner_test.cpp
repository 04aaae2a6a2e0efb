#include "platform/ReportRunner.h"

#include "common/globals.h"
#include "common/testing/UrlCatcher.h"
#include "platform/testing/WithoutModules.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "platform/ReportKit.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>

namespace {

namespace F = QORREPORTES::PROCESOSFeq;

class ReportRunnerTest : public WorkstationTest {
protected:
    ReportRunnerTest() {
        QDir(Folder()).mkpath("Reportes/Ventas");
        GLO::RUTAPROG = Folder();
        FRB::REPORTSEARCHPATH = ".\\Reportes";
        FRB::REPORTEDITACTION = 0;
    }

    QString Reporte(const QString& nombre) const { return PathOf("Reportes/" + nombre); }

    void EscribeTexto(const QString& nombre, const QByteArray& texto) const {
        QFile f(Reporte(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }

    void EscribePdf(const QString& nombre, int paginas) const {
        QPdfWriter writer(Reporte(nombre));
        QPainter painter(&writer);
        for (int p = 0; p < paginas; ++p) {
            if (p > 0) writer.newPage();
            painter.drawText(200, 200, QStringLiteral("Ventas del mes, página %1").arg(p + 1));
        }
    }
};

TEST_F(ReportRunnerTest, LosNombresDeReporteQuedanDentroDeLaCarpeta) {
    const QString carpeta = PathOf("Reportes");
    ASSERT_TRUE(QFile::link("/etc/hostname", Reporte("enlace.txt")));
    const struct {
        const char* nombre;
        QString esperado;   // empty: refused
    } casos[] = {
        {"ventas.pdf", carpeta + "/ventas.pdf"},
        {"Ventas\\Mensual.txt", carpeta + "/Ventas/Mensual.txt"},
        {"  Ventas/../ventas.pdf  ", carpeta + "/ventas.pdf"},
        {"", ""},
        {"..", ""},
        {"../Meridan.ini", ""},
        {"..\\Meridan.ini", ""},
        {"Ventas/../../Meridan.ini", ""},
        {"/etc/passwd", ""},
        {"enlace.txt", ""},
        {"../Reportes2/ventas.pdf", ""},   // a sibling whose name starts with the folder's
        {"..\\Reportes2\\ventas.pdf", ""},
    };
    QDir(Folder()).mkpath("Reportes2");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::optional<QString> ruta = ReportFilePath(".\\Reportes", caso.nombre);
        EXPECT_EQ(ruta.value_or(QString()), caso.esperado);
    }
    EXPECT_EQ(ReportFilePath(carpeta, carpeta + "/ventas.pdf").value_or(QString()), carpeta + "/ventas.pdf");
    EXPECT_EQ(ReportFolder("Reportes"), carpeta);
    for (const char* enBlanco : {"", "  "}) {
        SCOPED_TRACE(std::string("carpeta \"") + enBlanco + "\"");
        EXPECT_FALSE(ReportFilePath(enBlanco, "Meridan.ini")) << "never the installation folder";
        EXPECT_FALSE(ReportFilePath(enBlanco, "Reportes/ventas.pdf"));
    }
}

TEST_F(ReportRunnerTest, SinCarpetaDeReportesNingunReporteCorreYElMensajeDicePorQue) {
    EscribeTexto("ventas.txt", "Ventas");
    FRB::REPORTSEARCHPATH = "";
    FRB::REPORTFILENAME = "Meridan.ini";
    QORREPORTES::PROCESOS("1");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().text,
              "No se ha indicado la carpeta de reportes (clave \"Reportes\" de la sección [Sistemas] de "
              "Meridan.ini).|No se ejecuta el reporte \"Meridan.ini\".");
    EXPECT_EQ(messages.Messages().front().icon, Icon::Stop);
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
}

TEST_F(ReportRunnerTest, UnReporteDeTextoSeMuestraComoTexto) {
    EscribeTexto("Ventas/Diario.txt", "Ventas del día\nTotal: 1.234,50\n");
    FRB::REPORTFILENAME = "Ventas\\Diario.txt";
    user.When("PROCESOS")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().TextOf(F::Texto), "Ventas del día\nTotal: 1.234,50\n");
            EXPECT_EQ(w.Window().Title(), "Reporte 7 - Diario.txt");
        })
        .Press(F::Cerrar);
    QORREPORTES::PROCESOS("7");
    EXPECT_EQ(user.OpenedWindows(), QStringList{"PROCESOS"});
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ReportRunnerTest, UnReportePdfSeMuestraConSusPaginas) {
    EscribePdf("Mensual.PDF", 3);
    FRB::REPORTFILENAME = "Mensual.PDF";
    user.When("PROCESOS")
        .Do([](WindowManager& w) {
            auto* vista = w.Window().findChild<QPdfView*>();
            ASSERT_NE(vista, nullptr);
            ASSERT_NE(vista->document(), nullptr);
            EXPECT_EQ(vista->document()->pageCount(), 3);
        })
        .Close();
    QORREPORTES::PROCESOS("1");
    EXPECT_EQ(user.OpenedWindows(), QStringList{"PROCESOS"});
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ReportRunnerTest, SinElModuloPdfElVisorDelEscritorioMuestraElReporte) {
    EscribePdf("Mensual.pdf", 2);
    FRB::REPORTFILENAME = "Mensual.pdf";
    const WithoutModules sinModulos;
    UrlCatcher visor("file");
    QORREPORTES::PROCESOS("1");
    EXPECT_EQ(visor.urls, QList<QUrl>{QUrl::fromLocalFile(Reporte("Mensual.pdf"))});
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ReportRunnerTest, LoQueNoSePuedeMostrarSeExplicaSinAbrirVentana) {
    EscribeTexto("roto.pdf", "esto no es un PDF");
    const struct {
        const char* archivo;
        QString mensaje;
    } casos[] = {
        {"falta.txt", "No se encontró el archivo del reporte: " + Reporte("falta.txt")},
        {"Ventas", "No se encontró el archivo del reporte: " + Reporte("Ventas")},
        {"roto.pdf", "No se pudo abrir el reporte " + Reporte("roto.pdf") + ". Error: no es un archivo PDF válido"},
        {"../Meridan.ini", "El reporte \"../Meridan.ini\" no está dentro de la carpeta de reportes " + PathOf("Reportes") + "."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.archivo);
        messages.Clear();
        FRB::REPORTFILENAME = caso.archivo;
        QORREPORTES::PROCESOS("1");
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages().front().text, caso.mensaje);
        EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
        EXPECT_EQ(messages.Messages().front().icon, Icon::Stop);
    }
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
}

}  // namespace
