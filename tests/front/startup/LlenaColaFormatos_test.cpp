#include "front/startup/LlenaColaFormatos.h"

#include "common/globals.h"
#include "front/startup/ClavesEstacion.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace admin;

namespace {

void LimpiaGlobales() {
    for (const ClaveEstacion& c : ClavesEnOrdenDeLectura())
        std::visit([](auto* global) { *global = {}; }, c.global);
    DCT::COMBANDP = "";
    DCT::COMBANND = "";
    DCT::COMBANNC = "";
}

struct Entrada {
    QString reporte, impresora, puerto, copias, papel;
};

struct Caso {
    const char* nombre;
    QString carpeta;
    std::vector<std::pair<CString<125>*, QString>> valores;
    std::vector<Entrada> esperado;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class ColaFormatos : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override { LimpiaGlobales(); }
};

TEST_P(ColaFormatos, SeFormaComoSeEspera) {
    const Caso& caso = GetParam();
    GLO::RUTAREPORTES = caso.carpeta;
    for (const auto& [global, valor] : caso.valores) *global = valor;
    DCT::COLAFORMATOS = {{"viejo", "", "", "", ""}};

    LlenaColaFormatos();

    ASSERT_EQ(DCT::COLAFORMATOS.size(), qsizetype(caso.esperado.size()));
    for (size_t i = 0; i < caso.esperado.size(); ++i) {
        const DCT::FormatoImpresion& f = DCT::COLAFORMATOS[qsizetype(i)];
        const Entrada& e = caso.esperado[i];
        EXPECT_EQ(f.REPORTE.Str(), e.reporte) << i;
        EXPECT_EQ(f.IMPRESORA.Str(), e.impresora) << i;
        EXPECT_EQ(f.PUERTO.Str(), e.puerto) << i;
        EXPECT_EQ(f.COPIAS.Str(), e.copias) << i;
        EXPECT_EQ(f.PAPEL.Str(), e.papel) << i;
    }
}

TEST(ColaFormatosCierre, ElReporteDeCierreDiarioNoEntra) {
    LimpiaGlobales();
    GLO::RUTAREPORTES = "/r";
    DCT::RPTCIERREDIARIO = "/r/cierre.frm";
    LlenaColaFormatos();
    EXPECT_TRUE(DCT::COLAFORMATOS.isEmpty());
}

const QString Largo81 = QString(81, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(
    Casos, ColaFormatos,
    ::testing::Values(
        Caso{"SinFormatosColaVacia", "C:\\R", {}, {}},
        Caso{"EjemploDeLaCarpeta",
             "C:\\R",
             {{&DCT::FACTURA, "C:\\R\\FACTURA1.frm"}, {&DCT::IMPFACTURA, "Epson  "},
              {&DCT::IMPFACPUERTO, "LPT1"}, {&DCT::IMPFACCOPIA, "2"}, {&DCT::IMPFACPAPEL, "Carta"}},
             {{"FACTURA1.frm", "Epson", "LPT1", "2", "Carta"}}},
        Caso{"FormatoSinImpresora",
             "/r",
             {{&DCT::COMPRA, "/r/compra.frm"}},
             {{"compra.frm", "", "", "", ""}}},
        Caso{"ImpresoraSinFormatoNoEntra",
             "/r",
             {{&DCT::IMPCOMPRA, "Epson"}, {&DCT::COMPRA, " "}},
             {}},
        Caso{"CarpetaEnBlancoQuitaUnCaracter",
             " ",
             {{&DCT::NC, "/nc.frm"}},
             {{"nc.frm", "", "", "", ""}}},
        Caso{"FueraDeLaCarpetaSeCortaIgual",
             "/reportes",
             {{&DCT::ND, "/otra/carpeta/nd.frm"}},
             {{"eta/nd.frm", "", "", "", ""}}},
        Caso{"NoMasLargoQueLaCarpetaNoEntra",
             "/reportes",
             {{&DCT::ND, "/reportes/"}, {&DCT::NC, "/rep"}},
             {}},
        Caso{"MismoArchivoDosEntradas",
             "/r",
             {{&DCT::NOTAENTREGA, "/r/ne.frm"}, {&DCT::NOTAENTREGAPRECIOS, "/r/ne.frm"},
              {&DCT::IMPNOTAENTREGA, "A"}, {&DCT::IMPNOTAENTREGAPRECIOS, "B"}},
             {{"ne.frm", "B", "", "", ""}, {"ne.frm", "A", "", "", ""}}},
        Caso{"NombreLargoSeCortaA80",
             "/r",
             {{&DCT::GIROS, "/r/" + Largo81}},
             {{Largo81.left(80), "", "", "", ""}}},
        Caso{"OrdenAscendenteDeReporte",
             "/r",
             {{&DCT::FACTURA, "/r/z.frm"}, {&DCT::COMPRA, "/r/a.frm"},
              {&DCT::FORMATORETIMP, "/r/m.frm"}, {&DCT::FORMATORETIMPIMPRESORA, "P"},
              {&DCT::FORMATORETIMPPAPEL, "A4"}},
             {{"a.frm", "", "", "", ""}, {"m.frm", "P", "", "", "A4"}, {"z.frm", "", "", "", ""}}},
        Caso{"SinEntradaParaSegundaFacturaNiCierre",
             "/r",
             {{&DCT::FACTURA2, "/r/f2.frm"}, {&DCT::IMPCHEQUECOBRO, "P"}},
             {}},
        Caso{"DocumentosBancariosSoloSiAlguienLosFija",
             "/r",
             {{&DCT::COMBANDP, "/r/dp.frm"}, {&DCT::IMPCOMBANDP, "Banco"}},
             {{"dp.frm", "Banco", "", "", ""}}}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

}  // namespace
