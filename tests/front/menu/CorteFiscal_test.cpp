#include "front/menu/CorteFiscal.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/ProgressWindow.h"

#include <QFile>
#include <QWidget>
#include <functional>

using namespace admin;

namespace {

const QString kSimulador = QStringLiteral(MERIDAN_FISCAL_SIMULATOR);

// The station's printer of the examples: 40 columns on COM1 at 9600 baud,
// no parity, stop-bit code 0, 8 data bits, model 1.
CONFIGFISCAL Impresora(const QString& serial = QStringLiteral("ABC123")) {
    CONFIGFISCAL c;
    c.CODIGO = "1";
    c.NROCOLUMNAS = 40;
    c.PUERTOSERIAL = 0;
    c.BAUDIOS = 6;
    c.PARIDAD = 0;
    c.BITSPARADA = 0;
    c.BITSDATOS = 3;
    c.SERIALIMP = serial;
    c.MODELOIMPFISCAL = 1;
    return c;
}

struct CasoSolicitud {
    const char* nombre;
    std::function<void(CONFIGFISCAL&)> ajuste;
    QString pais;
    TipoCorte tipo;
    QString esperada;   // empty: refused
};

class SolicitudFiscalTest : public ::testing::TestWithParam<CasoSolicitud> {};

TEST_P(SolicitudFiscalTest, ArmaLaSolicitudCampoPorCampo) {
    const CasoSolicitud& caso = GetParam();
    CONFIGFISCAL c = Impresora();
    if (caso.ajuste) caso.ajuste(c);
    const SolicitudFiscal s = ArmaSolicitudFiscal(c, caso.pais, caso.tipo);
    if (caso.esperada.isEmpty()) {
        EXPECT_TRUE(s.texto.isEmpty());
        EXPECT_FALSE(s.rechazo.isEmpty());
    } else {
        EXPECT_EQ(s.texto, caso.esperada);
        EXPECT_TRUE(s.rechazo.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SolicitudFiscalTest,
    ::testing::Values(
        CasoSolicitud{"EjemploX", {}, "58", TipoCorte::X, "40|0|6|0|0|3|ABC123|X|1|58\r"},
        CasoSolicitud{"EjemploZ", {}, "58", TipoCorte::Z, "40|0|6|0|0|3|ABC123|Z|1|58\r"},
        CasoSolicitud{"SerialVacio", [](CONFIGFISCAL& c) { c.SERIALIMP = ""; }, "58", TipoCorte::X,
                      "40|0|6|0|0|3||X|1|58\r"},
        CasoSolicitud{"ColumnasCero", [](CONFIGFISCAL& c) { c.NROCOLUMNAS = 0; }, "58", TipoCorte::X,
                      "0|0|6|0|0|3|ABC123|X|1|58\r"},
        CasoSolicitud{"ColumnasNegativas", [](CONFIGFISCAL& c) { c.NROCOLUMNAS = -42; }, "58", TipoCorte::Z,
                      "-42|0|6|0|0|3|ABC123|Z|1|58\r"},
        CasoSolicitud{"CodigosAltos",
                      [](CONFIGFISCAL& c) {
                          c.PUERTOSERIAL = 8;
                          c.BAUDIOS = 14;
                          c.PARIDAD = 2;
                          c.BITSPARADA = 2;
                          c.MODELOIMPFISCAL = 255;
                      },
                      "1", TipoCorte::X, "40|8|14|2|2|3|ABC123|X|255|1\r"},
        CasoSolicitud{"SerialConBlancos", [](CONFIGFISCAL& c) { c.SERIALIMP = " A B "; }, "58", TipoCorte::X,
                      "40|0|6|0|0|3| A B |X|1|58\r"},
        CasoSolicitud{"SerialConSeparador", [](CONFIGFISCAL& c) { c.SERIALIMP = "ABC|Z"; }, "58", TipoCorte::X, ""},
        CasoSolicitud{"SerialConSaltoDeLinea", [](CONFIGFISCAL& c) { c.SERIALIMP = "ABC\n1"; }, "58", TipoCorte::X,
                      ""},
        CasoSolicitud{"SerialConRetorno", [](CONFIGFISCAL& c) { c.SERIALIMP = "ABC\r"; }, "58", TipoCorte::Z, ""},
        CasoSolicitud{"PaisConSeparador", {}, "5|8", TipoCorte::X, ""},
        CasoSolicitud{"PaisConSaltoDeLinea", {}, "58\n", TipoCorte::Z, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Records what the cut showed while the library worked, and passes the call
// on (to the simulator, or answers a fixed text).
class LibreriaObservada final : public FiscalPrinterLibrary {
public:
    explicit LibreriaObservada(FiscalPrinterLibrary* siguiente = nullptr) : siguiente_(siguiente) {}

    FiscalReply IfReportesFiscales(const QString& request) override {
        solicitudes.push_back(request);
        progresoAbierto = WINDOW_MEN.IsOpen();
        lineas = {WINDOW_MEN.Line(1), WINDOW_MEN.Line(2)};
        if (siguiente_) return siguiente_->IfReportesFiscales(request);
        FiscalReply r;
        r.answered = true;
        r.answer = respuestaFija;
        return r;
    }

    std::vector<QString> solicitudes;
    bool progresoAbierto = false;
    QStringList lineas;
    QString respuestaFija = QStringLiteral("OK");

private:
    FiscalPrinterLibrary* siguiente_;
};

class CorteFiscalTest : public WorkstationTest {
protected:
    CorteFiscalTest() {
        AddCompany();
        CFI = Impresora();
        EXPECT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);
        DCT::CODIGOPAIS = "58";
        GLO::MENSAJE = "";
        GLO::MENSAJE2 = "";
        qunsetenv("VASQADDS_DIARIO");
        SetStation("Sistemas", "LibreriaFiscal", kSimulador);
    }
    ~CorteFiscalTest() override { qunsetenv("VASQADDS_DIARIO"); }

    QStringList Diario() const {
        QFile f(PathOf("DiarioFiscal.txt"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lineas;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty()) lineas << QString::fromUtf8(l).section('|', 0, 5);
        return lineas;
    }

    QStringList Textos() const {
        QStringList t;
        for (const ShownMessage& m : messages.Messages()) t << m.text;
        return t;
    }

    VasqAddsLibrary estacion;   // the station's library, as configured
};

TEST_F(CorteFiscalTest, CortesXyZLleganALaImpresoraConSusContadores) {
    LibreriaObservada observada(&estacion);
    EXPECT_EQ(CorteFiscalX(observada), "OK|X|1|0");
    EXPECT_EQ(CorteFiscalX(observada), "OK|X|2|0");
    EXPECT_EQ(CorteFiscalZ(observada), "OK|Z|2|1");
    EXPECT_EQ(CorteFiscalX(observada), "OK|X|1|1");
    EXPECT_EQ(Diario(), (QStringList{"X|1|0|ABC123|1|58", "X|2|0|ABC123|1|58", "Z|2|1|ABC123|1|58",
                                     "X|1|1|ABC123|1|58"}));
    EXPECT_EQ(observada.solicitudes.front(), "40|0|6|0|0|3|ABC123|X|1|58\r");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
}

TEST_F(CorteFiscalTest, ElProgresoAcompanaLaLlamadaYElCorteXConservaLaSegundaLineaDelZ) {
    LibreriaObservada observada(&estacion);
    CorteFiscalX(observada);
    EXPECT_TRUE(observada.progresoAbierto);
    EXPECT_EQ(observada.lineas, (QStringList{"Un momento por favor procesando reporte X", ""}));
    CorteFiscalZ(observada);
    EXPECT_EQ(observada.lineas, (QStringList{"Un momento por favor procesando reporte Z",
                                             "Este proceso puede demorar, aun despues de imprimir....."}));
    CorteFiscalX(observada);
    EXPECT_EQ(observada.lineas, (QStringList{"Un momento por favor procesando reporte X",
                                             "Este proceso puede demorar, aun despues de imprimir....."}));
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
}

TEST_F(CorteFiscalTest, LaRespuestaDeErrorDeLaImpresoraNoSeInterpreta) {
    CFI.NROCOLUMNAS = 0;
    ASSERT_EQ(Access<CONFIGFISCAL>().Update(), Level::Benign);
    EXPECT_EQ(CorteFiscalZ(estacion), "ERROR|3|Numero de columnas invalido");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
    EXPECT_TRUE(Diario().isEmpty());
}

TEST_F(CorteFiscalTest, DeLaRespuestaSeGuardanLos99PrimerosCaracteres) {
    LibreriaObservada fija;
    fija.respuestaFija = QString(150, QLatin1Char('R'));
    EXPECT_EQ(CorteFiscalX(fija), QString(99, QLatin1Char('R')));
}

TEST_F(CorteFiscalTest, UnaLibreriaQueNoRespondeSeInforma) {
    const std::vector<std::pair<QString, std::function<void()>>> casos = {
        {"No hay librería de impresora fiscal configurada",
         [this] { SetStation("Sistemas", "LibreriaFiscal", ""); }},
        {"No se pudo cargar la librería de la impresora fiscal",
         [this] { SetStation("Sistemas", "LibreriaFiscal", "Fiscal\\NoExiste.so"); }},
        {"no devolvió respuesta",
         [this] {
             SetStation("Sistemas", "LibreriaFiscal", kSimulador);
             qputenv("VASQADDS_DIARIO", PathOf("carpeta-que-no-existe").toUtf8());
         }},
    };
    for (const auto& [pieza, prepara] : casos) {
        SCOPED_TRACE(pieza.toStdString());
        prepara();
        messages.Clear();
        EXPECT_EQ(CorteFiscalX(estacion), QString());
        ASSERT_EQ(messages.Messages().size(), 1u);
        const ShownMessage& m = messages.Messages().front();
        EXPECT_TRUE(m.text.startsWith("Error: no se obtuvo respuesta de la impresora fiscal para reporte X. Error: "))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(pieza)) << m.text.toStdString();
        EXPECT_EQ(m.caption, "Mensaje de Error");
        EXPECT_EQ(m.icon, Icon::Stop);
        EXPECT_FALSE(WINDOW_MEN.IsOpen());
    }
}

TEST_F(CorteFiscalTest, SinEmpresaNiConfiguracionNoSeEnviaNada) {
    LibreriaObservada observada;
    CFI.CODIGO = "1";
    ASSERT_EQ(Access<CONFIGFISCAL>().Fetch(CONFIGFISCAL::KEYCFI01), Level::Benign);
    ASSERT_EQ(Access<CONFIGFISCAL>().Delete(), Level::Benign);
    CorteFiscalZ(observada);
    CorteFiscalX(observada);
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
    ASSERT_EQ(Access<PARAMEML>().Delete(), Level::Benign);
    CorteFiscalX(observada);

    EXPECT_TRUE(observada.solicitudes.empty());
    ASSERT_EQ(Textos().size(), 3);
    EXPECT_EQ(Textos()[0], "Error: leyendo archivo de configuracion fiscal para reporte Z. Error: El registro no se encuentra");
    EXPECT_EQ(Textos()[1], "Error: leyendo archivo de configuracion fiscal para reporte X. Error: El registro no se encuentra");
    EXPECT_EQ(Textos()[2], "Error: leyendo archivo de parametros. Error: El registro no se encuentra");
    for (const ShownMessage& m : messages.Messages()) {
        EXPECT_EQ(m.caption, "Mensaje de Error");
        EXPECT_EQ(m.icon, Icon::Stop);
    }
}

TEST_F(CorteFiscalTest, UnSerialQueMoveriaLosCamposSeRechazaSinAbrirElProgreso) {
    CFI.SERIALIMP = "ABC|Z";
    ASSERT_EQ(Access<CONFIGFISCAL>().Update(), Level::Benign);
    LibreriaObservada observada;
    CorteFiscalX(observada);
    EXPECT_TRUE(observada.solicitudes.empty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages().front().text.contains("serial de la impresora fiscal"));
    EXPECT_EQ(GLO::MENSAJE.Clipped(), "");
}

}  // namespace
