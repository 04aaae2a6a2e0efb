#include "platform/FiscalPrinter.h"

#include "common/globals.h"
#include "common/testing/WorkstationTest.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QLibraryInfo>

namespace {

const QString kSimulador = QStringLiteral(MERIDAN_FISCAL_SIMULATOR);
const QString kSolicitudX = QStringLiteral("40|0|6|0|0|3|ABC123|X|1|58\r");

class FiscalPrinterTest : public WorkstationTest {
protected:
    FiscalPrinterTest() { qunsetenv("VASQADDS_DIARIO"); }
    ~FiscalPrinterTest() override { qunsetenv("VASQADDS_DIARIO"); }

    // The simulator's entry, called directly.
    QString Llama(const QByteArray& solicitud, int espacio = 256, int* resultado = nullptr) {
        QLibrary simulador(kSimulador);
        auto entrada = reinterpret_cast<IfReportesFiscalesEntry>(simulador.resolve(FISCAL_PRINTER_ENTRY_NAME));
        EXPECT_NE(entrada, nullptr) << simulador.errorString().toStdString();
        if (!entrada) return {};
        QByteArray respuesta(espacio, 'x');
        const int r = entrada(solicitud.constData(), respuesta.data(), espacio);
        if (resultado) *resultado = r;
        return QString::fromUtf8(respuesta.constData());
    }
};

TEST_F(FiscalPrinterTest, LaRutaDeLaLibreriaSaleDeLaConfiguracionDeLaEstacion) {
    EXPECT_EQ(VasqAddsLibrary::ConfiguredPath(), QString());
    SetStation("Sistemas", "LibreriaFiscal", "Fiscal\\libVasqAdds.so");
    EXPECT_EQ(VasqAddsLibrary::ConfiguredPath(), PathOf("Fiscal/libVasqAdds.so"));
    SetStation("Sistemas", "LibreriaFiscal", "/opt/fiscal/libVasqAdds.so");
    EXPECT_EQ(VasqAddsLibrary::ConfiguredPath(), "/opt/fiscal/libVasqAdds.so");
}

TEST_F(FiscalPrinterTest, LaLibreriaDeLaEstacionEsLaConfigurada) {
    EXPECT_FALSE(FiscalPrinterLibrary::Current().IfReportesFiscales(kSolicitudX).answered);
    SetStation("Sistemas", "LibreriaFiscal", kSimulador);
    const FiscalReply r = FiscalPrinterLibrary::Current().IfReportesFiscales(kSolicitudX);
    EXPECT_TRUE(r.answered) << r.failure.toStdString();
    EXPECT_EQ(r.answer, "OK|X|1|0");
}

TEST_F(FiscalPrinterTest, UnaLibreriaSinLaEntradaSeInforma) {
    const QString qtCore = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6";
    ASSERT_TRUE(QFile::exists(qtCore));
    VasqAddsLibrary ajena(qtCore);
    const FiscalReply r = ajena.IfReportesFiscales(kSolicitudX);
    EXPECT_FALSE(r.answered);
    EXPECT_TRUE(r.failure.contains("no tiene la entrada IfReportesFiscales")) << r.failure.toStdString();
}

// A station whose library cannot be loaded is told why, in Spanish.
TEST_F(FiscalPrinterTest, UnaLibreriaQueNoCargaDiceElMotivoEnCastellano) {
    QFile texto(PathOf("Fiscal/texto.so"));
    ASSERT_TRUE(QDir(Folder()).mkpath("Fiscal"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("no es una biblioteca");
    texto.close();
    const struct {
        const char* configurada;
        QString motivo;
    } casos[] = {
        {"Fiscal\\NoExiste.so", "No existe el archivo o la carpeta"},
        {"Fiscal\\texto.so",
         "El archivo no es una biblioteca que este equipo pueda cargar, o le falta otra biblioteca de la que depende"},
    };
    for (const auto& caso : casos) {
        SetStation("Sistemas", "LibreriaFiscal", caso.configurada);
        const QString ruta = VasqAddsLibrary::ConfiguredPath();
        const FiscalReply r = FiscalPrinterLibrary::Current().IfReportesFiscales(kSolicitudX);
        EXPECT_FALSE(r.answered) << caso.configurada;
        EXPECT_EQ(r.failure, "No se pudo cargar la librería de la impresora fiscal " + ruta + ": " + caso.motivo)
            << r.failure.toStdString();
    }
}

struct CasoRechazo {
    const char* solicitud;
    const char* respuesta;
};

TEST_F(FiscalPrinterTest, ElSimuladorRevisaCadaCampo) {
    const CasoRechazo casos[] = {
        {"40|0|6|0|0|3|ABC123|X|1|58", "ERROR|1|Solicitud sin terminador"},
        {"40|0|6|0|0|3|ABC123|X|1\r", "ERROR|2|Numero de campos invalido"},
        {"40|0|6|0|0|3|ABC|123|X|1|58\r", "ERROR|2|Numero de campos invalido"},
        {"0|0|6|0|0|3|ABC123|X|1|58\r", "ERROR|3|Numero de columnas invalido"},
        {"-40|0|6|0|0|3|ABC123|X|1|58\r", "ERROR|3|Numero de columnas invalido"},
        {" 40|0|6|0|0|3|ABC123|X|1|58\r", "ERROR|3|Numero de columnas invalido"},
        {"40|9|6|0|0|3|ABC123|X|1|58\r", "ERROR|4|Puerto serial invalido"},
        {"40|0|15|0|0|3|ABC123|X|1|58\r", "ERROR|5|Velocidad invalido"},
        {"40|0|6|3|0|3|ABC123|X|1|58\r", "ERROR|6|Paridad invalido"},
        {"40|0|6|0|3|3|ABC123|X|1|58\r", "ERROR|7|Bits de parada invalido"},
        {"40|0|6|0|0|4|ABC123|X|1|58\r", "ERROR|8|Bits de datos invalido"},
        {"40|0|6|0|0|3||X|1|58\r", "ERROR|9|Serial de impresora vacio"},
        {"40|0|6|0|0|3|ABC123|x|1|58\r", "ERROR|10|Tipo de reporte invalido"},
        {"40|0|6|0|0|3|ABC123|X|256|58\r", "ERROR|11|Modelo invalido"},
        {"40|0|6|0|0|3|ABC123|X|1|\r", "ERROR|12|Codigo de pais invalido"},
        {"40|0|6|0|0|3|ABC123|X|1|5a\r", "ERROR|12|Codigo de pais invalido"},
    };
    for (const CasoRechazo& caso : casos) {
        SCOPED_TRACE(caso.solicitud);
        EXPECT_EQ(Llama(caso.solicitud), caso.respuesta);
    }
    EXPECT_FALSE(QFile::exists(PathOf("DiarioFiscal.txt")));
}

TEST_F(FiscalPrinterTest, ElSimuladorLlevaLosContadoresPorSerialEnSuDiario) {
    qputenv("VASQADDS_DIARIO", PathOf("").toUtf8());
    EXPECT_EQ(Llama("40|0|6|0|0|3|AAA|X|1|58\r"), "OK|X|1|0");
    EXPECT_EQ(Llama("40|0|6|0|0|3|BBB|Z|1|58\r"), "OK|Z|0|1");
    EXPECT_EQ(Llama("40|0|6|0|0|3|AAA|X|1|58\r"), "OK|X|2|0");
    EXPECT_EQ(Llama("40|0|6|0|0|3|AAA|Z|1|58\r"), "OK|Z|2|1");
    EXPECT_EQ(Llama("40|0|6|0|0|3|AAA|Z|1|58\r"), "OK|Z|0|2");
    EXPECT_EQ(Llama("48|1|12|2|1|3|BBB|X|7|507\r"), "OK|X|1|1");

    QFile diario(PathOf("DiarioFiscal.txt"));
    ASSERT_TRUE(diario.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = diario.readAll().trimmed().split('\n');
    ASSERT_EQ(lineas.size(), 6);
    EXPECT_TRUE(lineas.last().startsWith("X|1|1|BBB|7|507|"));
}

TEST_F(FiscalPrinterTest, ElSimuladorNoPasaDelEspacioDeLaRespuesta) {
    int resultado = 0;
    EXPECT_EQ(Llama(kSolicitudX.toUtf8(), 5, &resultado), "OK|X");
    EXPECT_EQ(resultado, 4);
}

TEST_F(FiscalPrinterTest, SinDiarioLaImpresoraNoResponde) {
    qputenv("VASQADDS_DIARIO", PathOf("no/existe").toUtf8());
    int resultado = 0;
    EXPECT_EQ(Llama(kSolicitudX.toUtf8(), 256, &resultado), "");
    EXPECT_LT(resultado, 0);
    const FiscalReply r = VasqAddsLibrary(kSimulador).IfReportesFiscales(kSolicitudX);
    EXPECT_FALSE(r.answered);
    EXPECT_EQ(r.failure, "La librería de la impresora fiscal no devolvió respuesta");
}

}  // namespace
