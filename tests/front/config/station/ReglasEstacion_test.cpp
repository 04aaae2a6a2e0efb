#include "front/config/station/ReglasEstacion.h"

#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "front/startup/EspejoEmpresa.h"
#include "front/startup/LeeConfiguracionEstacion.h"

#include <gtest/gtest.h>

namespace {

using namespace admin;

struct Cierre {
    Long cierre;
    Long finDeMes;
    Long desde;
    Long hasta;
};

TEST(ReglasEstacion, ClosingDateMovesToItsMonthsEndAndGivesTheNextMonthAsProcessPeriod) {
    const Cierre casos[] = {
        {DateOf(2024, 3, 15), DateOf(2024, 3, 31), DateOf(2024, 4, 1), DateOf(2024, 4, 30)},
        {DateOf(2024, 1, 31), DateOf(2024, 1, 31), DateOf(2024, 2, 1), DateOf(2024, 2, 29)},
        {DateOf(2023, 1, 31), DateOf(2023, 1, 31), DateOf(2023, 2, 1), DateOf(2023, 2, 28)},
        {DateOf(2024, 2, 1), DateOf(2024, 2, 29), DateOf(2024, 3, 1), DateOf(2024, 3, 31)},
        {DateOf(2024, 12, 5), DateOf(2024, 12, 31), DateOf(2025, 1, 1), DateOf(2025, 1, 31)},
    };
    for (const Cierre& c : casos) {
        const Long finDeMes = CierreAFinDeMes(c.cierre);
        EXPECT_EQ(finDeMes, c.finDeMes) << c.cierre;
        FijaPeriodoProceso(finDeMes);
        EXPECT_EQ(GLO::FECPRODES, c.desde) << c.cierre;
        EXPECT_EQ(GLO::FECPROHAS, c.hasta) << c.cierre;
    }
}

TEST(ReglasEstacion, NoClosingDateStaysNoDate) { EXPECT_EQ(CierreAFinDeMes(0), 0); }

TEST(ReglasEstacion, OnlyModelOneOfRigazsaOrVMaxMakesAFamily) {
    struct Caso {
        const char* fabricante;
        Byte modelo;
        Byte rigazsa, vmax;
    };
    const Caso casos[] = {
        {"Rigazsa", 1, 1, 0}, {"VMax", 1, 0, 1},  {"Rigazsa", 2, 0, 0}, {"VMax", 0, 0, 0},
        {"Epson", 1, 0, 0},   {"Rigazsa  ", 1, 1, 0}, {"", 1, 0, 0},
    };
    for (const Caso& c : casos) {
        const FamiliaImpresora familia = FamiliaDe(QString::fromUtf8(c.fabricante), c.modelo);
        EXPECT_EQ(familia.rigazsa, c.rigazsa) << c.fabricante << " " << int(c.modelo);
        EXPECT_EQ(familia.vmax, c.vmax) << c.fabricante << " " << int(c.modelo);
    }
}

TEST(ReglasEstacion, AModelIsAWholeNumberThatFitsOneByte) {
    const std::pair<const char*, std::optional<Byte>> casos[] = {
        {"", Byte(0)},   {"0", Byte(0)},        {"1", Byte(1)},         {" 12", Byte(12)},
        {"255", Byte(255)}, {"256", std::nullopt}, {"300", std::nullopt}, {"999", std::nullopt},
        {"-1", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(ModeloDeTexto(QString::fromUtf8(texto)), esperado) << texto;
}

TEST(ReglasEstacion, SwitchingTheFiscalPrinterOffZeroesTheNineDeviceFieldsAndTheirCopies) {
    CONFIGFISCAL fiscal;
    fiscal.CODIGO = "1";
    fiscal.NROCOLUMNAS = 40;
    fiscal.ESSERIAL = 1;
    fiscal.PUERTOSERIAL = 2;
    fiscal.BAUDIOS = 6;
    fiscal.PARIDAD = 1;
    fiscal.BITSPARADA = 2;
    fiscal.BITSDATOS = 3;
    fiscal.BITSGAVETA = 4;
    fiscal.MODELOIMPFISCAL = 9;
    fiscal.SERIALIMP = "Z1B8001234";
    fiscal.STRGAVETA = "27,112";
    fiscal.USACAJON = 1;
    CopiaImpresoraFiscal(fiscal);
    EXPECT_EQ(DCT::NROCOLUMNAS, 40);
    EXPECT_EQ(DCT::MODELOIMPFISCAL, 9);
    EXPECT_EQ(DCT::BITSGAVETA, 4);

    ApagaImpresoraFiscal(fiscal);
    for (Long valor : {fiscal.NROCOLUMNAS, Long(fiscal.ESSERIAL), Long(fiscal.PUERTOSERIAL), Long(fiscal.BAUDIOS),
                       Long(fiscal.PARIDAD), Long(fiscal.BITSPARADA), Long(fiscal.BITSDATOS),
                       Long(fiscal.BITSGAVETA), Long(fiscal.MODELOIMPFISCAL)})
        EXPECT_EQ(valor, 0);
    for (Long valor : {DCT::NROCOLUMNAS, Long(DCT::ESSERIAL), Long(DCT::PUERTOSERIAL), Long(DCT::BAUDIOS),
                       Long(DCT::PARIDAD), Long(DCT::BITSPARADA), Long(DCT::BITSDATOS), Long(DCT::BITSGAVETA),
                       Long(DCT::MODELOIMPFISCAL)})
        EXPECT_EQ(valor, 0);
    EXPECT_EQ(fiscal.CODIGO.Str(), "1");
    EXPECT_EQ(fiscal.SERIALIMP.Str(), "Z1B8001234");
    EXPECT_EQ(fiscal.STRGAVETA.Clipped(), "27,112");
    EXPECT_EQ(fiscal.USACAJON, 1);
}

TEST(ReglasEstacion, TheCompanyRefreshCopiesItsTwentySixGlobalsAndNothingElse) {
    PAR = PARAMEML();
    PAR.IDIMPUESTO = "IVA";
    PAR.MONEDA = "Bs.";
    PAR.IMPPOR = Decimal::Parse("16.00").value();
    PAR.FECCIERRE = DateOf(2024, 3, 31);
    PAR.TITPRECIO3 = "Mayor";
    PAR.IDIMPUESTO3 = "IGTF";
    PAR.ACTIMP3 = 1;
    PAR.ACTIVARDRAVIK = 1;
    PAR.ACTIVARIVAREDUCIDO = 1;
    PAR.NOMCAT1 = "Marca";
    DCT::ACTIVARIVAREDUCIDO = 0;
    DCT::NOMCAT1 = "";
    RefrescaEmpresaEstacion();
    EXPECT_EQ(GLO::IDIMPUESTO.Str(), "IVA");
    EXPECT_EQ(GLO::MONEDA.Str(), "Bs.");
    EXPECT_EQ(GLO::IMPPOR.Value().ToString(2), "16.00");
    EXPECT_EQ(GLO::FECCIERRE, DateOf(2024, 3, 31));
    EXPECT_EQ(GLO::TITPRECIO3.Str(), "Mayor");
    EXPECT_EQ(DCT::IDIMPUESTO3.Str(), "IGTF");
    EXPECT_EQ(DCT::ACTIMP3, 1);
    EXPECT_EQ(DCT::ACTIVARDRAVIK, 1);
    // Not among the form's globals: the main frame's refresh copies them.
    EXPECT_EQ(DCT::ACTIVARIVAREDUCIDO, 0);
    EXPECT_EQ(DCT::NOMCAT1.Str(), "");
}

}  // namespace
