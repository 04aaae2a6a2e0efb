/*
 * Tests the rows that a start adds to the company database, calling the two seeding functions in
 * their start-up order. Row counts of eighteen tables are compared as one value, and single
 * records are fetched through the global record buffers to check their contents. The first group
 * of tests uses the SQLite workstation fixture. The last one cuts a first start short at
 * successive writes, on SQLite and MariaDB, and requires the next start to complete the data.
 */
#include "front/startup/FilasIniciales.h"

#include "common/data/FileManager.h"
#include "common/data/tables/ALMACEN.h"
#include "common/data/tables/CONCEPTOSRET.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/ENTIDADGEO1.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/OPERACIONES.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/TEMPULTDOCUMENTO.h"
#include "common/data/tables/TIPOSDEVOLUCION.h"
#include "common/data/tables/TIPOSMONEDA.h"
#include "common/data/tables/TIPOSTAR.h"
#include "common/data/tables/VENDEDORES.h"
#include "common/data/tables/ZONAS.h"
#include "common/testing/KilledAtWrite.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/front/startup/EntornoEstacion.h"

using namespace admin;

namespace {

// One row count for each seeded table. The defaulted comparison makes two values equal only when
// every count matches.
struct Conteos {
    long long contadores, zonas, instrumentos, operaciones, vendedores, departamentos, grupos, lineas,
        almacenes, geo1, geo2, geo3, productos, clientes, devoluciones, monedas, conceptos, fiscal;
    bool operator==(const Conteos&) const = default;
};

// Lets a failed comparison print the counts in field order instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Conteos& c) {
    return os << c.contadores << ' ' << c.zonas << ' ' << c.instrumentos << ' ' << c.operaciones << ' '
              << c.vendedores << ' ' << c.departamentos << ' ' << c.grupos << ' ' << c.lineas << ' '
              << c.almacenes << ' ' << c.geo1 << ' ' << c.geo2 << ' ' << c.geo3 << ' ' << c.productos
              << ' ' << c.clientes << ' ' << c.devoluciones << ' ' << c.monedas << ' ' << c.conceptos
              << ' ' << c.fiscal;
}

Conteos Cuenta() {
    // The values are matched to the fields by position alone, so this order must follow the
    // declaration of Conteos. All are of the same type, and a swap would still compile.
    return {Access<TEMPULTDOCUMENTO>().Records(), Access<ZONAS>().Records(),
            Access<TIPOSTAR>().Records(),         Access<OPERACIONES>().Records(),
            Access<VENDEDORES>().Records(),       Access<DEPARTML>().Records(),
            Access<GRUPOS>().Records(),           Access<LINEAS>().Records(),
            Access<ALMACEN>().Records(),          Access<ENTIDADGEO1>().Records(),
            Access<ENTIDADGEO2>().Records(),      Access<ENTIDADGEO3>().Records(),
            Access<INVENTML>().Records(),         Access<PROCLIML>().Records(),
            Access<TIPOSDEVOLUCION>().Records(),  Access<TIPOSMONEDA>().Records(),
            Access<CONCEPTOSRET>().Records(),     Access<CONFIGFISCAL>().Records()};
}

// The counts after a complete first start, in field order: for example 10 contadores, 5 almacenes
// and 21 conceptos. A seeded row added or removed must be reflected here.
const Conteos PrimerInicio{10, 1, 9, 3, 1, 2, 1, 1, 5, 1, 1, 1, 1, 2, 5, 1, 21, 1};

class Siembra : public EntornoEstacion {
protected:
    void SetUp() override {
        EntornoEstacion::SetUp();
        // The seeding takes the company name and the country from these globals, so values from an
        // earlier test must not remain.
        PAR = PARAMEML{};
        DCT::CODIGOPAIS = "58";
    }
    void Inicia() {
        SiembraFilasIniciales();
        SiembraFilasTrasEmpresa();
    }
    // Looks the client up by type and code. On success the global PRO holds the fetched row, which
    // the tests go on to inspect and BorraCliente goes on to delete.
    bool ExisteCliente(const QString& codigo) {
        PRO = PROCLIML{};
        PRO.TIPO = 1;
        PRO.CODIGO = codigo;
        return Access<PROCLIML>().TryFetch(PROCLIML::KEYPRO01) == Level::Benign;
    }
    void BorraCliente(const QString& codigo) {
        // The lookup is also what selects the row: Delete takes no key and acts on the record just
        // fetched.
        ASSERT_TRUE(ExisteCliente(codigo));
        ASSERT_EQ(Access<PROCLIML>().Delete(), Level::Benign);
    }
    bool ExisteDepartamento(const QString& codigo) {
        DEP = DEPARTML{};
        DEP.CODDEP = codigo;
        return Access<DEPARTML>().TryFetch(DEPARTML::KEYDEP01) == Level::Benign;
    }
    void BorraDepartamento(const QString& codigo) {
        ASSERT_TRUE(ExisteDepartamento(codigo));
        ASSERT_EQ(Access<DEPARTML>().Delete(), Level::Benign);
    }
};

TEST_F(Siembra, UnaBaseVaciaRecibeTodasLasFilas) {
    PAR.NOMBRE = "Comercial Andes";
    Inicia();
    EXPECT_EQ(Cuenta(), PrimerInicio);

    // The generic client takes its name from the company record set at the top of the test.
    ASSERT_TRUE(ExisteCliente(".........."));
    EXPECT_EQ(PRO.DESCRIP, "Comercial Andes");
    EXPECT_EQ(PRO.VENDEDOR, "01");
    EXPECT_EQ(PRO.ZONA, "01");
    EXPECT_EQ(PRO.TIPOCONTRIBUYENTE, "Contribuyente");
    ASSERT_TRUE(ExisteCliente("01"));
    EXPECT_EQ(PRO.DESCRIP, "?Eventual");

    ASSERT_TRUE(ExisteDepartamento("9999"));
    EXPECT_EQ(DEP.DESCRIP, "Insumos internos");

    INV = INVENTML{};
    INV.CODPRO = "01";
    ASSERT_EQ(Access<INVENTML>().TryFetch(INVENTML::KEYINV01), Level::Benign);
    EXPECT_EQ(INV.DESCRIP1, "?Modificable");
    EXPECT_EQ(INV.UNIDAD, "UND");
    EXPECT_EQ(INV.CODGRU, "Unico");
    EXPECT_EQ(Decimal(INV.FACTORUNIDAD), Decimal(1));

    RET = CONCEPTOSRET{};
    RET.CODRET = "14A";
    ASSERT_EQ(Access<CONCEPTOSRET>().TryFetch(CONCEPTOSRET::KEYRET01), Level::Benign);
    EXPECT_EQ(RET.NOMBRE, "Tarjetas de crédito consumo");

    CFI = CONFIGFISCAL{};
    CFI.CODIGO = "1";
    EXPECT_EQ(Access<CONFIGFISCAL>().TryFetch(CONFIGFISCAL::KEYCFI01), Level::Benign);

    ENG1 = ENTIDADGEO1{};
    // Positions before the first row in key order, so that the following Next reads it. The name
    // expected below begins with a blank, which is part of the value.
    ASSERT_EQ(Access<ENTIDADGEO1>().Set(ENTIDADGEO1::KEYENG101, From::Start), Level::Benign);
    ASSERT_EQ(Access<ENTIDADGEO1>().Next(), Level::Benign);
    EXPECT_EQ(ENG1.NOMBREEGEO1.Str(), " SELECCIONE");
    EXPECT_TRUE(Mensajes().empty());
}

// Equal counts after two starts show that rows already present are neither duplicated nor added
// to.
TEST_F(Siembra, UnSegundoInicioNoAgregaNada) {
    Inicia();
    Inicia();
    EXPECT_EQ(Cuenta(), PrimerInicio);
    EXPECT_TRUE(Mensajes().empty());
}

// These two rows are restored one by one: each returns although its table still holds another row.
TEST_F(Siembra, ElClienteGenericoYElDepartamento9999Vuelven) {
    Inicia();
    BorraCliente("..........");
    BorraDepartamento("9999");
    Inicia();
    EXPECT_TRUE(ExisteCliente(".........."));
    EXPECT_TRUE(ExisteDepartamento("9999"));
    EXPECT_EQ(Cuenta(), PrimerInicio);
}

// The counterpart of the previous test: the rows coded 01 are left to the user, and once deleted
// they stay deleted while the generic ones remain.
TEST_F(Siembra, ElClienteEventualYElDepartamento01NoVuelven) {
    Inicia();
    BorraCliente("01");
    BorraDepartamento("01");
    Inicia();
    EXPECT_FALSE(ExisteCliente("01"));
    EXPECT_FALSE(ExisteDepartamento("01"));
    EXPECT_TRUE(ExisteCliente(".........."));
    EXPECT_TRUE(ExisteDepartamento("9999"));
}

// One row of the user's own is enough to keep the defaults out: the count stays at 1 instead of
// the 5 of a first start.
TEST_F(Siembra, UnaTablaConUnaFilaPropiaNoSeCompleta) {
    ALM = ALMACEN{};
    ALM.CODIGO = "77";
    ALM.DESCRIPCION = "Propio";
    ASSERT_EQ(Access<ALMACEN>().Insert(), Level::Benign);
    Inicia();
    EXPECT_EQ(Access<ALMACEN>().Records(), 1);
}

TEST_F(Siembra, LaMonedaNacionalSegunElPais) {
    struct Caso {
        const char* pais;
        const char* moneda;
        long long factor;
    };
    // Country code, expected currency code and exchange factor. A country without an entry, such
    // as 54, or a blank one still gets one row, but with an empty code and a factor of 0.
    const Caso casos[] = {
        {"58", "Bolivares", 1}, {"57", "Pesos ($)", 1}, {"52", "Pesos ($)", 1}, {"507", "Balboa", 1},
        {"51", "Sol", 1},       {"504", "Lempira", 1},  {"503", "US Dolar", 1}, {"809", "PESO", 1},
        {"505", "CORDOBA", 1},  {"54", "", 0},          {"", "", 0},
    };
    for (const Caso& c : casos) {
        TMO = TIPOSMONEDA{};
        // Empties the table by returning to the start and deleting the first row each time; the
        // loop ends when Next finds none. Without this the row of the previous country would keep
        // the new one from being seeded.
        while (Access<TIPOSMONEDA>().Set(TIPOSMONEDA::KEYTMO01, From::Start) == Level::Benign &&
               Access<TIPOSMONEDA>().Next() == Level::Benign)
            ASSERT_EQ(Access<TIPOSMONEDA>().Delete(), Level::Benign);
        DCT::CODIGOPAIS = c.pais;
        SiembraFilasIniciales();
        ASSERT_EQ(Access<TIPOSMONEDA>().Records(), 1) << c.pais;
        ASSERT_EQ(Access<TIPOSMONEDA>().Set(TIPOSMONEDA::KEYTMO01, From::Start), Level::Benign);
        ASSERT_EQ(Access<TIPOSMONEDA>().Next(), Level::Benign);
        EXPECT_EQ(TMO.CODIGO.Str(), c.moneda) << c.pais;
        EXPECT_EQ(Decimal(TMO.FACTORCAMBIO), Decimal(c.factor)) << c.pais;
    }
}

TEST_F(Siembra, UnaInstalacionNuevaDeUnPaisConocidoTraeSuMoneda) {
    EscribeArchivo("Meridan.ini", "[Sistemas]\npais=507\n");
    // Clears the country given by SetUp, so that 507 can only come from the settings file. The
    // file must be read before seeding, which chooses the currency from this global.
    DCT::CODIGOPAIS = "";
    LeeCodigoPaisEstacion();
    EXPECT_EQ(DCT::CODIGOPAIS, "507");
    SiembraFilasIniciales();
    ASSERT_EQ(Access<TIPOSMONEDA>().Set(TIPOSMONEDA::KEYTMO01, From::Start), Level::Benign);
    ASSERT_EQ(Access<TIPOSMONEDA>().Next(), Level::Benign);
    EXPECT_EQ(TMO.CODIGO, "Balboa");
    EXPECT_EQ(Decimal(TMO.FACTORCAMBIO), Decimal(1));
}

template <class... Tablas>
bool Vacia() {
    // The tables are emptied from left to right with a filter that has no conditions. The fold
    // stops at the first failure, so true means that every listed table was emptied.
    return ((Access<Tablas>().DeleteRows(Filter{}) == Level::Benign) && ...);
}

// A first start killed before each of its writes in turn, on a database of
// its own: each seeding is whole or not there at all, and the next start
// ends with every row.
class SiembraCortada : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so servidor_ is not used while
        // still null.
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        PAR = PARAMEML{};
        DCT::CODIGOPAIS = "58";
        servidor_ = std::make_unique<TestDatabase>(GetParam());
    }
    // Static, so that its address is a plain function that can be handed to KillBeforeWrite.
    static void Inicia() {
        SiembraFilasIniciales();
        SiembraFilasTrasEmpresa();
    }
    Cut PrimerInicioMatadoAntesDeEscritura(int n) { return servidor_->KillBeforeWrite(n, &Inicia); }
    MessageResponder mensajes_;
    std::unique_ptr<TestDatabase> servidor_;
};

TEST_P(SiembraCortada, UnPrimerInicioMatadoEnCualquierEscrituraDejaAlSiguienteTodasLasFilas) {
    Conteos primeraParte = PrimerInicio;
    // The state between the two seedings: everything from the first is there, while conceptos and
    // fiscal are still to come.
    primeraParte.conceptos = primeraParte.fiscal = 0;
    const Conteos nada{};
    // There is no fixed number of writes. The cut moves one write further each round until a run
    // finishes before reaching it.
    for (int escritura = 1;; ++escritura) {
        const Cut corte = PrimerInicioMatadoAntesDeEscritura(escritura);
        ASSERT_NE(corte, Cut::Failed) << "write " << escritura;
        {
            // Opens a new connection for this round only; the inner block closes it before the
            // next cut run starts.
            auto base = servidor_->Make();
            ASSERT_TRUE(base->Open());
            base->MakeCurrent();
            const Conteos dejado = Cuenta();
            // Three outcomes are allowed: nothing, the whole first seeding, or both. Any other
            // combination, such as zones without clients, means that a seeding was left half done.
            EXPECT_TRUE(dejado == nada || dejado == primeraParte || dejado == PrimerInicio)
                << "killed before write " << escritura << ": " << dejado;
            Inicia();
            EXPECT_EQ(Cuenta(), PrimerInicio) << "killed before write " << escritura;
            // Leaves only after the finished run has been checked as well. Stopping on a failure
            // avoids repeating it for every later write.
            if (corte == Cut::Finished || HasFailure()) break;
            // The next round must begin as a first start again, because rows left here would keep
            // their tables from being seeded.
            ASSERT_TRUE((Vacia<TEMPULTDOCUMENTO, ZONAS, TIPOSTAR, OPERACIONES, VENDEDORES, DEPARTML, GRUPOS, LINEAS,
                               ALMACEN, ENTIDADGEO1, ENTIDADGEO2, ENTIDADGEO3, INVENTML, PROCLIML, TIPOSDEVOLUCION,
                               TIPOSMONEDA, CONCEPTOSRET, CONFIGFISCAL>()));
        }
    }
    EXPECT_TRUE(mensajes_.Messages().empty());
}

// Names each case after its database, so that a report tells which one failed.
INSTANTIATE_TEST_SUITE_P(Bases, SiembraCortada, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

}  // namespace
