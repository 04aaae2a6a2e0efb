#include "front/menu/LineaEstado.h"

#include "common/globals.h"

#include <gtest/gtest.h>

using namespace admin;

namespace {

class LineaDeEstado : public ::testing::Test {
protected:
    void SetUp() override {
        DCT::ESTACION = "01";
        DCT::SIGNOMONEDA = "Bs";
        DCT::FACTORCAMBIO = Decimal::FromUnits(150, 2);
        GLO::CODUSER = "ANA";
        DCT::VERSION = "7.1";
        DCT::VERSIONBETA = "b";
        NombrePais = "Colombia";
    }
};

TEST_F(LineaDeEstado, EtiquetasEnAmbosIdiomas) {
    const std::pair<Byte, QString> casos[] = {
        {0, " Estación: 01 Moneda: Bs Factor: 1.5 Usuario: ANA Ver: 7.1b País: Colombia"},
        {1, " Station: 01 Currency: Bs Factor: 1.5 User: ANA Ser: 7.1b Country: Colombia"},
        {2, " Estación: 01 Moneda: Bs Factor: 1.5 Usuario: ANA Ver: 7.1b País: Colombia"},   // not English: Spanish
    };
    for (const auto& [idioma, esperado] : casos) {
        DCT::LANGUAGE = idioma;
        EXPECT_EQ(LineaEstado(), esperado) << int(idioma);
    }
}

TEST_F(LineaDeEstado, FactorComoNumeroLlano) {
    struct Caso {
        Decimal factor;
        QString texto;
    };
    const Caso casos[] = {
        {Decimal::FromUnits(100, 2), "1"},     {Decimal::FromUnits(150, 2), "1.5"},
        {Decimal::FromUnits(25, 2), "0.25"},   {Decimal::FromUnits(0, 2), "0"},
        {Decimal::FromUnits(123400, 2), "1234"}, {Decimal::FromUnits(-5, 1), "-0.5"},
    };
    for (const Caso& c : casos) EXPECT_EQ(FactorComoTexto(c.factor), c.texto);
}

TEST_F(LineaDeEstado, NoPasaDe254Caracteres) {
    NombrePais = QString(60, QLatin1Char('P'));
    DCT::SIGNOMONEDA = QString(15, QLatin1Char('M'));
    DCT::VERSION = QString(10, QLatin1Char('V'));
    DCT::VERSIONBETA = QString(12, QLatin1Char('B'));
    GLO::CODUSER = QString(19, QLatin1Char('U'));
    DCT::ESTACION = QString(6, QLatin1Char('E'));
    const QString linea = LineaEstado();
    EXPECT_LE(linea.size(), 254);
    EXPECT_TRUE(linea.contains(QString(19, QLatin1Char('U')) + " Ver: "));
}

}  // namespace
