/*
 * Checks the seeding of a new database: SiembraPortal fills empty tables with a company, a first
 * user and that user's rows in ZNNOMSEC, ZNNOMCSE and CWCONUSU, and EstadoSiembra tells whether it
 * has been done. The tests put a key into a global record such as PAR or SEC, fetch by it and
 * compare the fields. Access works on the current database, so tests with their own databases call
 * MakeCurrent first. Two suites repeat on SQLite and MariaDB, one of them killing the seeding
 * before each write. The last tests check the country values and the closing date without any
 * seeding.
 */
#include "portal/SiembraPortal.h"

#include "common/MarcaSiembra.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SIEMBRAML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/ZNNOMCSE.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/testing/KilledAtWrite.h"
#include "common/testing/WorkstationTest.h"
#include "tests/common/data/TestDatabases.h"

using namespace portal;

namespace {

// The first user's code and password come from the installation, so the tests look for PRIMERO and
// Secreta1 and not for built-in values.
Installation Instalacion() {
    Installation i;
    i.usuarioInicial = QStringLiteral("PRIMERO");
    i.claveInicial = QStringLiteral("Secreta1");
    return i;
}

// Row counts of the five seeded tables. It is filled by position, so the order of the members is
// part of every expected value: {1, 1, 1, 3, 1} means three rows in ZNNOMCSE and one in each other
// table.
struct Conteo {
    long long empresas, usuarios, nomina, empresasNomina, contabilidad;
    bool operator==(const Conteo&) const = default;
};

// Counts in whichever database is current. The calls must stay in the order of Conteo's members,
// with ZNNOMCSE as the fourth.
Conteo Cuenta() {
    return {Access<PARAMEML>().Records(), Access<SECUSUML>().Records(), Access<ZNNOMSEC>().Records(),
            Access<ZNNOMCSE>().Records(), Access<CWCONUSU>().Records()};
}

class SiembraPortalTest : public WorkstationTest {
protected:
    // The country has to be set before the seeding runs, since the labels, currency and tax of the
    // company follow from it; 507 gives the Panama values expected below.
    SiembraPortalTest() { DCT::CODIGOPAIS = "507"; }
};

TEST_F(SiembraPortalTest, AnEmptyDatabaseGetsTheCompanyTheFirstUserAndItsCounterpartsOnce) {
    ASSERT_TRUE(SiembraPortal(Instalacion()));
    EXPECT_EQ(Cuenta(), (Conteo{1, 1, 1, 3, 1}));
    EXPECT_TRUE(messages.Messages().empty());

    // The fetch finds the row by this key, so it is set first; the other records below work the
    // same way.
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
    EXPECT_EQ(PAR.NOMBRE.Str(), "Empresa para Demostración");
    EXPECT_EQ(PAR.IDFISCAL.Str(), "R.U.C.");
    EXPECT_EQ(PAR.MONEDA.Str(), "Balboa");
    EXPECT_EQ(PAR.IDIMPUESTO.Str(), "ITBMS");
    // 700 units with two decimals is 7.00.
    EXPECT_EQ(PAR.IMPPOR.Value(), Decimal::FromUnits(700, 2));
    EXPECT_EQ(PAR.NOMDETDIR3.Str(), "Corregimiento:");
    EXPECT_EQ(PAR.FECCIERRE, DateOf(2024, 2, 29));   // the clock stands at 15 March 2024
    EXPECT_EQ(PAR.NROINIFAC, 1);
    EXPECT_EQ(PAR.NROPAGOCXP, 1);
    EXPECT_EQ(PAR.NOMOBSERV10.Str(), "Observación 10");
    EXPECT_EQ(PAR.MASKDECCANT.Str(), "@n-12.2");

    SEC.CODUSER = "PRIMERO";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    EXPECT_EQ(SEC.CLAVE.Str(), "Secreta1");
    EXPECT_EQ(SEC.DESCRIP.Str(), "Usuario Demostracion");
    // With each right at 0 or 1, the sum is 4 only if all four are granted; the test of the exact
    // rights looks at them one by one.
    EXPECT_EQ(SEC.ACCQORORU + SEC.ACCNOMORU + SEC.ACCCONTAB + SEC.ACCEUSU, 4);
    EXPECT_EQ(SEC.ZOMMRPTDEFAULT, 130);
    EXPECT_EQ(SEC.VENCE, 0);
    EXPECT_EQ(SEC.SOLOFAC, 0);
    // No secret question: the reminder cannot be a way into the all-rights user.
    EXPECT_TRUE(SEC.ACCPRE.Blank());
    EXPECT_TRUE(SEC.ACCRES.Blank());

    SEC1.CODUSER = "PRIMERO";
    ASSERT_EQ(Access<ZNNOMSEC>().Fetch(ZNNOMSEC::KEYSEC01), Level::Benign);
    EXPECT_EQ(SEC1.DESCRIP.Str(), "USUARIO DE PRUEBA");
    EXPECT_EQ(SEC1.FECHAALTA, DateOf(2024, 3, 15));
    // Clipped leaves out trailing blanks, so the stored text must be exactly 29 ones with nothing
    // but blanks after them.
    EXPECT_EQ(SEC1.PERMISOS.Clipped(), QString(29, QLatin1Char('1')));
    PWD.CODUSER = "PRIMERO";
    ASSERT_EQ(Access<CWCONUSU>().Fetch(CWCONUSU::KEYPWD01), Level::Benign);
    EXPECT_EQ(PWD.NIVEL, 9);
    EXPECT_EQ(PWD.ACC11, 1);

    // A second start also reports success but must add no row, so the counts stay the same.
    ASSERT_TRUE(SiembraPortal(Instalacion()));
    EXPECT_EQ(Cuenta(), (Conteo{1, 1, 1, 3, 1}));
}

// The first user's rights as the seeding rules list them: these yes/no
// rights are 1 and every other one is 0 (so no invoicing-only restriction and
// no password expiry), the due days 30.
const char* const kDerechosDelPrimerUsuario[] = {
    "ACCEUSU", "ACCECON", "ACCEFOR", "ACCECIE", "ACCGAVETA",
    "ACCARC", "ACCFAC", "ACCCXC", "ACCCOM", "ACCCXP", "ACCBAN", "ACCAJU", "ACTCLIENTE",
    "CREACLIENTE", "VERESTA", "VERPRODUCTO", "REIMPRIMEULT", "ACTVENDEDOR", "ACTDEPOSITO",
    "ACTPRECIO", "ACTDESCTOPAR", "ACTAMPLIAR", "ACTEXISTENCIAS", "ACTDESCTOGLOBAL", "ACTCREDITO", "ACTEXTRA1",
    "ACTESPERA", "ACTEXTRA2", "ACTFACEXI", "ACTFACCXC", "ACTNDCXC", "ACTNCCXC", "ACTADECXC", "ACTPAGCXC",
    "ACTGIRCXC", "ACTIMPCXC",
    "ACTFACCXP", "ACTNDCXP", "ACTNCCXP", "ACTADECXP", "ACTPAGCXP", "ACTGIRCXP", "ACTIMPCXP", "ACTEXTRA3",
    "ACTDEVVENTAS", "ACTDEVCOMPRAS", "ACCREPORTES",
    "ACTIMPFAC", "MODIFPRECIOS", "MODIFCOSTOS", "MODIFEXIS", "GIRFAC", "ACCTWIND",
    "ACCCONSULTAS", "ACCCONSOLIDAR", "MUESTRARESUMEN", "VERPRECIOSCONIVA", "CAMBIARPRECIO", "CAMBIARDEPOSITO",
    "ACTDEPOSITOCOM",
    "AGREGARBAN", "MODIFICARBAN", "ELIMINARBAN", "ANULARBAN", "ACCCAJA", "ELIMINACAJA", "GENERADEP", "PRODEL",
    "ACCEXTRA1", "ACCEXTRA2", "ACCEXTRA3", "ACCEXTRA4", "ACCEXTRA5", "ACCEXTRA6", "ACCEXTRA7",
    "CARGACLIRAP", "ACTUALIZACAJA", "OBSERVACIONFAC", "MODIFICAVCTOCXC", "MODIFICAVCTOCXP", "MODIFDESCXC",
    "MODIFDESCXP", "ACTMOVCAJA", "ACTMOVCAJAFAC", "VENTAMENOS",
    "TRANINVTRASLADOS", "TRANINVCAR", "TRANINVDES", "TRANINVCAMBIOPVP", "TRANINVIMPCARDES",
    "FACPRESUPUESTO", "FACPEDIDOSCLIENTE", "FACNECLI", "FACFACTURACION", "FACREIMPFAC", "FACREIMPNE", "ACTPVPIVA",
    "VENTAMENOSPVP", "MODIFFEC", "VERCOSTOINFOVENT", "VERCIERREDIARIO", "CAMBIAFECCIERRED",
    "ACC_DEV_NE_VEN", "ACC_SOL_PRE_COM", "ACC_ODC_COM", "ACC_NE_COM", "ACC_COM", "ACC_DEV_NE_COM", "ACC_IMP_COM",
    "ACC_IMP_NE_COM", "ACC_IMP_ETIQ_COM",
    "ACCQORORU", "ACCNOMORU", "ACCBANCOS", "ACCPROVEEDORES", "ACCCLIENTES", "ACCPRODUCTOS",
    "ACCCONTAB",   // the accounting program, granted with the user itself
};

// Walks the table's own field definitions instead of a fixed list of members. A one-digit field
// added to SECUSUML later is therefore checked too, and is expected to be 0 until its name is
// added to the list above.
TEST_F(SiembraPortalTest, TheFirstUserGetsExactlyTheSeededRights) {
    ASSERT_TRUE(SiembraPortal(Instalacion()));
    SEC.CODUSER = "PRIMERO";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);

    const QSet<QString> granted(std::begin(kDerechosDelPrimerUsuario), std::end(kDerechosDelPrimerUsuario));
    // Collects the names the loop really compared. A misspelled name in the list would never match
    // a field and so never fail in the loop; the check after it catches that.
    QSet<QString> seen;
    for (const FieldDef& f : SECUSUML::Def().Fields()) {
        // Rights are recognised by their definition, an Integer of length 1; texts and longer
        // numbers are skipped, and some of them are checked by name at the end.
        if (f.kind != FieldKind::Integer || f.length != 1) continue;
        const qlonglong value = f.get(&SEC).toLongLong();
        // VALDIASVENC is the one name with a value of its own, 30; otherwise a listed name expects
        // 1 and an unlisted one 0.
        const qlonglong expected = f.name == "VALDIASVENC" ? 30 : granted.contains(f.name) ? 1 : 0;
        EXPECT_EQ(value, expected) << f.name.toStdString();
        seen.insert(f.name);
    }
    for (const QString& right : granted) EXPECT_TRUE(seen.contains(right)) << right.toStdString() << " is no right";
    EXPECT_EQ(SEC.ZOMMRPTDEFAULT, 130);
    EXPECT_EQ(SEC.CLIRAPCODZONA.Str(), "01");
    EXPECT_EQ(SEC.CLIRAPTIPOCLIENT.Str(), "Contribuyente");
    EXPECT_TRUE(SEC.VALCLIENTE.Blank());
    EXPECT_TRUE(SEC.VALVENDEDOR.Blank());
    EXPECT_TRUE(SEC.VALDEPOSITO.Blank());
}

TEST_F(SiembraPortalTest, OnlyTheEmptyTablesOfADatabaseNeverSeededAreSeeded) {
    // The company and a user exist before the seeding, which leaves only the other three tables
    // empty.
    AddCompany();
    AddUser("OTRO", "clave");
    ASSERT_TRUE(SiembraPortal(Instalacion()));
    // These counts equal those of a fully seeded database, so they cannot tell whose rows they
    // are. The checks below do: PRIMERO is not among the users and the company keeps its own name.
    EXPECT_EQ(Cuenta(), (Conteo{1, 1, 1, 3, 1}));
    SEC.CODUSER = "PRIMERO";
    EXPECT_NE(Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01), Level::Benign);
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
    EXPECT_EQ(PAR.NOMBRE.Str(), "Comercial Los Andes, C.A.");
}

// A database seeded once is never seeded again: with every user gone (on
// any station), no start brings the first user and its known password back.
class SiembraUnicaTest : public WindowTest, public ::testing::WithParamInterface<Backend> {
protected:
    // A skip here still runs TearDown, where resetting the empty pointers does nothing.
    void SetUp() override {
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        server_ = std::make_unique<TestDatabase>(GetParam());
        // Two connections to the same database stand for two stations. The loop goes over the
        // addresses of the members, so that the assignment fills the members themselves.
        for (auto* estacion : {&primera_, &segunda_}) {
            *estacion = server_->Make();
            ASSERT_TRUE((*estacion)->Open());
        }
    }
    // Both connections are closed before the TestDatabase that made them goes away.
    void TearDown() override {
        primera_.reset();
        segunda_.reset();
        server_.reset();
    }
    std::unique_ptr<TestDatabase> server_;
    std::unique_ptr<Database> primera_, segunda_;
};

TEST_P(SiembraUnicaTest, EmptyingTheUsersNeverSeedsTheFirstUserAgain) {
    // SiembraPortal takes no database and works on the current one, while EstadoSiembra is told
    // which to ask.
    primera_->MakeCurrent();
    EXPECT_EQ(EstadoSiembra(*primera_), Siembra::SinSembrar);
    ASSERT_TRUE(SiembraPortal(Instalacion()));
    EXPECT_EQ(EstadoSiembra(*primera_), Siembra::Sembrada);

    segunda_->MakeCurrent();
    EXPECT_EQ(EstadoSiembra(*segunda_), Siembra::Sembrada) << "the mark is the database's, not the station's";
    // Delete removes the row held in SEC, so it is fetched first. Afterwards the users table is as
    // empty as before the first seeding, and only the mark tells the two states apart.
    SEC.CODUSER = "PRIMERO";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    ASSERT_EQ(Access<SECUSUML>().Delete(), Level::Benign);
    ASSERT_EQ(Access<SECUSUML>().Records(), 0);
    // Each station starts once more on the empty table. The call succeeds without seeding, and the
    // count must stay 0 on both.
    for (Database* estacion : {segunda_.get(), primera_.get()}) {
        estacion->MakeCurrent();
        ASSERT_TRUE(SiembraPortal(Instalacion()));
        EXPECT_EQ(Access<SECUSUML>().Records(), 0);
    }
    EXPECT_TRUE(messages.Messages().empty());
}

// The last argument names each instance after its backend, so a failure shows which database it
// came from.
INSTANTIATE_TEST_SUITE_P(Bases, SiembraUnicaTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

// The seeded rows as the seeding rules give them, for the first user
// PRIMERO of an installation in Panama.
void EsperaLoSembrado() {
    // A failed ASSERT leaves only this function and not the test that called it, so a caller that
    // goes on afterwards has to ask HasFailure().
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().TryFetch(PARAMEML::KEYPAR01), Level::Benign);
    EXPECT_EQ(PAR.IDFISCAL.Str(), "R.U.C.");
    EXPECT_EQ(PAR.IDIMPUESTO.Str(), "ITBMS");
    EXPECT_EQ(PAR.IMPPOR.Value(), Decimal::FromUnits(700, 2));
    SEC.CODUSER = "PRIMERO";
    ASSERT_EQ(Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01), Level::Benign);
    EXPECT_EQ(SEC.DESCRIP.Str(), "Usuario Demostracion");
    EXPECT_EQ(SEC.CLAVE.Str(), "Secreta1");
    SEC1.CODUSER = "PRIMERO";
    ASSERT_EQ(Access<ZNNOMSEC>().TryFetch(ZNNOMSEC::KEYSEC01), Level::Benign);
    EXPECT_EQ(SEC1.DESCRIP.Str(), "USUARIO DE PRUEBA");
    EXPECT_EQ(SEC1.ESTADO, 1);
    // One ZNNOMCSE row for each of the companies 1, 2 and 3; together they are the 3 in the counts
    // below.
    for (Short empresa : {1, 2, 3}) {
        CSE.CODUSER = "PRIMERO";
        CSE.EMPRESA = empresa;
        EXPECT_EQ(Access<ZNNOMCSE>().TryFetch(ZNNOMCSE::KEYCSE01), Level::Benign) << "payroll company " << empresa;
    }
    PWD.CODUSER = "PRIMERO";
    ASSERT_EQ(Access<CWCONUSU>().TryFetch(CWCONUSU::KEYPWD01), Level::Benign);
    EXPECT_EQ(PWD.NIVEL, 9);
    EXPECT_EQ(Cuenta(), (Conteo{1, 1, 1, 3, 1}));
}

template <class... Tablas>
bool Vacia() {
    // The empty Filter selects every row. The fold stops at the first table whose deletion fails
    // and returns false, leaving the tables after it untouched.
    return ((Access<Tablas>().DeleteRows(Filter{}) == Level::Benign) && ...);
}

class SiembraCortadaTest : public WindowTest, public ::testing::WithParamInterface<Backend> {
protected:
    SiembraCortadaTest() { DCT::CODIGOPAIS = "507"; }
    void SetUp() override {
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        servidor_ = std::make_unique<TestDatabase>(GetParam());
    }
    // The first start's seeding, in the process about to be killed.
    Cut PrimerArranqueMatadoAntesDeEscritura(int n) {
        // The seeding runs inside the process that gets killed, so this one only sees what reached
        // the database. The result tells whether the cut took place, the seeding finished first,
        // or the attempt itself failed.
        return servidor_->KillBeforeWrite(n, [] { SiembraPortal(Instalacion()); });
    }
    std::unique_ptr<TestDatabase> servidor_;
};

// Killed before each of its writes in turn, a first start leaves the
// seeding whole or not at all, and the next start ends with every row.
TEST_P(SiembraCortadaTest, AFirstStartKilledAtAnyWriteLeavesTheNextStartEverySeededRow) {
    // The only two states a cut may leave; something like {1, 1, 0, 0, 0} would be a seeding
    // broken off halfway.
    const Conteo nada{0, 0, 0, 0, 0}, todo{1, 1, 1, 3, 1};
    // The number of writes is not fixed here: the loop moves the cut one write further each round
    // until the seeding finishes before reaching it. With five writes, rounds 1 to 5 would be cut
    // and round 6 would be the last.
    for (int escritura = 1;; ++escritura) {
        const Cut corte = PrimerArranqueMatadoAntesDeEscritura(escritura);
        ASSERT_NE(corte, Cut::Failed) << "write " << escritura;
        // A new connection each round, as the next start would open one.
        auto base = servidor_->Make();
        ASSERT_TRUE(base->Open());
        base->MakeCurrent();
        const Conteo dejado = Cuenta();
        EXPECT_TRUE(dejado == nada || dejado == todo) << "killed before write " << escritura;
        // The mark and the rows must agree. A mark without rows would stop every later start from
        // seeding, and rows without the mark would let a later start seed again once a table was
        // emptied.
        EXPECT_EQ(EstadoSiembra(*base) == Siembra::Sembrada, dejado == todo) << "killed before write " << escritura;

        ASSERT_TRUE(SiembraPortal(Instalacion()));
        EsperaLoSembrado();
        // The exit comes after the checks, so the uncut round is checked as well. HasFailure()
        // also ends the loop after a failure inside EsperaLoSembrado, which does not end this test
        // by itself.
        if (corte == Cut::Finished || HasFailure()) break;
        // SIEMBRAML has to be emptied with the rest: with the mark still there the next round
        // would seed nothing. The inner parentheses keep the commas between the table names from
        // splitting the macro's argument.
        ASSERT_TRUE((Vacia<PARAMEML, SECUSUML, ZNNOMSEC, ZNNOMCSE, CWCONUSU, SIEMBRAML>()));
    }
    EXPECT_TRUE(messages.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Bases, SiembraCortadaTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

// One country code and the values expected for it. The tax is in hundredths, so 1200 stands for
// 12.00.
struct CasoPais {
    const char* codigo;
    const char* idFiscal;
    const char* impuesto;
    int centesimas;
    const char* detalle1;
};

class ValoresPaisTest : public ::testing::TestWithParam<CasoPais> {};

TEST_P(ValoresPaisTest, LabelsCurrencyAndTaxFollowTheCountryCode) {
    const CasoPais caso = GetParam();
    const ValoresPais v = ValoresDelPais(QString::fromLatin1(caso.codigo));
    EXPECT_EQ(v.idFiscal, QString::fromUtf8(caso.idFiscal));
    EXPECT_EQ(v.idImpuesto, QString::fromUtf8(caso.impuesto));
    EXPECT_EQ(v.impuesto, Decimal::FromUnits(caso.centesimas, 2));
    EXPECT_EQ(v.detalle1, QString::fromUtf8(caso.detalle1));
}

// The codes "1" and " " have no entry of their own: they get an empty tax-number label and the
// same tax as 58. Of these codes only 507 has "Provincia:" as its first detail.
INSTANTIATE_TEST_SUITE_P(Paises, ValoresPaisTest,
                         ::testing::Values(CasoPais{"58", "R.I.F.", "I.V.A.", 1200, "Estado:"},
                                           CasoPais{"507", "R.U.C.", "ITBMS", 700, "Provincia:"},
                                           CasoPais{"51", "R.U.C.", "I.G.V.", 1800, "Estado:"},
                                           CasoPais{"809", "R.N.C.", "ITBIS", 1800, "Estado:"},
                                           CasoPais{"1", "", "I.V.A.", 1200, "Estado:"},
                                           CasoPais{" ", "", "I.V.A.", 1200, "Estado:"}));

// The same record is filled three times, so each call must overwrite the earlier date. The cases
// are a February of 28 days, one of 29 in a leap year, and a January whose previous month lies in
// the year before.
TEST(EmpresaInicial, TheLastCloseIsTheLastDayOfThePreviousMonth) {
    PARAMEML empresa;
    EmpresaInicial(empresa, "58", DateOf(2025, 3, 15));
    EXPECT_EQ(empresa.FECCIERRE, DateOf(2025, 2, 28));
    EmpresaInicial(empresa, "58", DateOf(2024, 3, 10));
    EXPECT_EQ(empresa.FECCIERRE, DateOf(2024, 2, 29));
    EmpresaInicial(empresa, "58", DateOf(2024, 1, 1));
    EXPECT_EQ(empresa.FECCIERRE, DateOf(2023, 12, 31));
}

}  // namespace
