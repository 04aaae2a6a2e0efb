/*
 * Checks the reading of company record 1 into the global PAR, and the loading step that also
 * completes blank fields and writes them back. Each test first runs without a company, to pin the
 * exact error text, then adds one and reads again.
 */
#include "common/RegistroEmpresa.h"

#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"

namespace {

class RegistroEmpresaTest : public WorkstationTest {};

TEST_F(RegistroEmpresaTest, ReadsRecordOneOrSaysWhyNot) {
    const LecturaEmpresa sinEmpresa = LeeRegistroEmpresa();
    EXPECT_FALSE(sinEmpresa);
    EXPECT_EQ(sinEmpresa.error, "El registro no se encuentra");
    EXPECT_EQ(sinEmpresa.Aviso(), "Error: leyendo archivo de Empresa 01. Error : El registro no se encuentra");

    AddCompany();
    // Empties the global first, so the values checked below can only come from the read.
    PAR = PARAMEML();
    const LecturaEmpresa leida = LeeRegistroEmpresa();
    EXPECT_TRUE(leida);
    EXPECT_TRUE(leida.error.isEmpty());
    EXPECT_EQ(PAR.NUMEMPRESA, 1);
    EXPECT_EQ(PAR.NOMBRE.Clipped(), "Comercial Los Andes, C.A.");
}

// Each program fills a blank quantity mask with its own default; a record
// with nothing blank is neither changed nor written.
TEST_F(RegistroEmpresaTest, LoadingCompletesWhatIsBlankWithTheProgramsOwnMask) {
    EXPECT_EQ(CargaRegistroEmpresa("@n-12.2", PathOf("Meridan.ini")),
              "Error: leyendo archivo de Empresa 01. Error : El registro no se encuentra");

    AddCompany();
    SetStation("Sistemas", "Reportes", "/srv/reportes");
    EXPECT_EQ(CargaRegistroEmpresa("@n-12.2", PathOf("Meridan.ini")), QString());
    // A separate record fetched by key shows what reached the file, not merely what is in PAR. The
    // company number is its key and must be set before Fetch.
    PARAMEML guardada;
    guardada.NUMEMPRESA = 1;
    ASSERT_EQ(Access(guardada).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    EXPECT_EQ(guardada.MASKDECCANT.Str(), "@n-12.2");
    EXPECT_EQ(guardada.PRECIOVENTAD, 3);
    EXPECT_EQ(guardada.LOGOEMPRESA.Str(), "/srv/reportes/LogoEmpre.gif");

    // Loading again with another mask proves that only a blank one is filled.
    EXPECT_EQ(CargaRegistroEmpresa("@n-15.2", PathOf("Meridan.ini")), QString());
    ASSERT_EQ(Access(guardada).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    EXPECT_EQ(guardada.MASKDECCANT.Str(), "@n-12.2") << "a mask already there stays";
}

}  // namespace
