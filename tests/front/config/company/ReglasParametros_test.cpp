/*
 * Checks the rules behind the company parameters as plain functions on a PARAMEML record, with no
 * window or table involved. Some of them only answer, such as AnoCierreValido, ContadoresDe and
 * DecideRetiro; others change the record they are given, such as ValidaParametros,
 * CorrigeLongitudes and LimpiaImpuestosInactivos, so most tests build a new record for each case.
 * The last test differs: it fills the shared PAR record and checks which DCT and GLO globals a
 * refresh copies from it.
 */
#include "front/config/company/ReglasParametros.h"

#include "common/globals.h"

#include <gtest/gtest.h>

namespace {

using namespace admin;

// A record that passes every check when the current year is 2024. Tests start from it and spoil
// one thing at a time, so a refusal can be traced to that change.
PARAMEML Completo() {
    PARAMEML par;
    par.NOMCAT1 = "Departamento";
    par.NOMCAT2 = "Grupo";
    par.NOMCAT3 = "Línea";
    par.FECCIERRE = DateOf(2024, 2, 29);
    return par;
}

// The current year is passed in, so the result does not depend on the clock. With 2024 both ends
// count: the first day of 2000 and the last of 2024 are taken, the days just outside are not. A
// date of 0, meaning none, is refused as well.
TEST(ReglasParametros, TheClosingYearRunsFrom2000ToTheCurrentYear) {
    const struct {
        Long fecha;
        bool valida;
    } casos[] = {
        {DateOf(1999, 12, 31), false}, {DateOf(2000, 1, 1), true},  {DateOf(2024, 12, 31), true},
        {DateOf(2025, 1, 1), false},   {0, false},
    };
    for (const auto& c : casos) EXPECT_EQ(AnoCierreValido(c.fecha, 2024), c.valida) << c.fecha;
}

TEST(ReglasParametros, TheSaveChecksStatisticsDatesCategoriesAndYearInThatOrder) {
    struct Caso {
        const char* nombre;
        // Changes a fresh copy of the complete record just before it is validated.
        std::function<void(PARAMEML&)> cambio;
        CampoRechazo campo;
        const char* texto;
    };
    // Categories differ: the name of category 1 is required only when CAT1 is set, while names 2
    // and 3 are always required, and a single blank counts as no name. The last case has two
    // faults, missing dates and a missing category name, and expects the dates to be reported
    // because they are checked first.
    const Caso casos[] = {
        {"todo bien", [](PARAMEML&) {}, CampoRechazo::Ninguno, ""},
        {"estadisticas sin fin", [](PARAMEML& p) { p.APLICAESTADPROD = 1; p.FEC_PER_INI = DateOf(2024, 1, 1); },
         CampoRechazo::FechaPeriodoInicial, "No indicó las fechas del periodo actual"},
        {"estadisticas sin inicio", [](PARAMEML& p) { p.APLICAESTADPROD = 1; p.FEC_PER_FIN = DateOf(2024, 1, 31); },
         CampoRechazo::FechaPeriodoInicial, "No indicó las fechas del periodo actual"},
        {"categoria 1 sin nombre, con la categoria", [](PARAMEML& p) { p.CAT1 = 1; p.NOMCAT1 = ""; },
         CampoRechazo::Categoria1, "Debe indicar el nombre de la categoria 1"},
        {"categoria 1 sin nombre ni categoria", [](PARAMEML& p) { p.NOMCAT1 = ""; }, CampoRechazo::Ninguno, ""},
        {"categoria 2", [](PARAMEML& p) { p.NOMCAT2 = " "; }, CampoRechazo::Categoria2,
         "Debe indicar el nombre de la categoria 2"},
        {"categoria 3", [](PARAMEML& p) { p.NOMCAT3 = ""; }, CampoRechazo::Categoria3,
         "Debe indicar el nombre de la categoria 3"},
        {"año 1999", [](PARAMEML& p) { p.FECCIERRE = DateOf(1999, 6, 1); }, CampoRechazo::FechaCierre,
         "El año indicado no es válido."},
        {"sin cierre", [](PARAMEML& p) { p.FECCIERRE = 0; }, CampoRechazo::FechaCierre, "El año indicado no es válido."},
        {"fechas y categoria: primero las fechas",
         [](PARAMEML& p) { p.APLICAESTADPROD = 1; p.NOMCAT2 = ""; }, CampoRechazo::FechaPeriodoInicial,
         "No indicó las fechas del periodo actual"},
    };
    for (const Caso& c : casos) {
        // Built anew for each case, because both the change and ValidaParametros itself write to
        // the record.
        PARAMEML par = Completo();
        c.cambio(par);
        const Rechazo rechazo = ValidaParametros(par, 2024);
        EXPECT_EQ(rechazo.campo, c.campo) << c.nombre;
        EXPECT_EQ(rechazo.texto, QString::fromUtf8(c.texto)) << c.nombre;
    }
}

TEST(ReglasParametros, WithoutStatisticsThePeriodDatesAreStoredAsNoDate) {
    PARAMEML par = Completo();
    par.FEC_PER_INI = DateOf(2024, 1, 1);
    par.FEC_PER_FIN = DateOf(2024, 1, 31);
    // Validation also tidies the record: with APLICAESTADPROD off, both dates are set to 0 even
    // though nothing is refused. Callers that save afterwards therefore store the cleared dates.
    EXPECT_FALSE(ValidaParametros(par, 2024).Hay());
    EXPECT_EQ(par.FEC_PER_INI, 0);
    EXPECT_EQ(par.FEC_PER_FIN, 0);
    par.APLICAESTADPROD = 1;
    par.FEC_PER_INI = DateOf(2024, 1, 1);
    par.FEC_PER_FIN = DateOf(2024, 1, 31);
    EXPECT_FALSE(ValidaParametros(par, 2024).Hay());
    EXPECT_EQ(par.FEC_PER_FIN, DateOf(2024, 1, 31));
}

TEST(ReglasParametros, OnlyTheTenListedCountersCountAsChanged) {
    // Pointers to members let one loop change each counter in turn. The names beside them are only
    // for the failure text.
    const std::pair<const char*, Long PARAMEML::*> preguntan[] = {
        {"NROINIFAC", &PARAMEML::NROINIFAC}, {"NROINIPRE", &PARAMEML::NROINIPRE}, {"NROINIDEV", &PARAMEML::NROINIDEV},
        {"NROININD", &PARAMEML::NROININD},   {"NROININC", &PARAMEML::NROININC},   {"NROINITRA", &PARAMEML::NROINITRA},
        {"NROINIDES", &PARAMEML::NROINIDES}, {"NROINICAR", &PARAMEML::NROINICAR}, {"NROINIAJU", &PARAMEML::NROINIAJU},
        {"NROINITRAS", &PARAMEML::NROINITRAS},
    };
    const std::pair<const char*, Long PARAMEML::*> callan[] = {
        {"NROINIREC", &PARAMEML::NROINIREC}, {"NROPEDCLI", &PARAMEML::NROPEDCLI},
        {"NROINIODC", &PARAMEML::NROINIODC}, {"CONTADORCAJA", &PARAMEML::CONTADORCAJA},
        {"NROPAGOCXP", &PARAMEML::NROPAGOCXP},
    };
    // The reference for both loops: each copy differs from it in one field, so a difference in
    // ContadoresDe can only come from that counter.
    const PARAMEML abierto = Completo();
    for (const auto& [nombre, campo] : preguntan) {
        PARAMEML par = abierto;
        par.*campo = 4294967;
        EXPECT_NE(ContadoresDe(par), ContadoresDe(abierto)) << nombre;
    }
    // These fields may change without ContadoresDe noticing, so a caller that compares its results
    // sees no change.
    for (const auto& [nombre, campo] : callan) {
        PARAMEML par = abierto;
        par.*campo = 77;
        EXPECT_EQ(ContadoresDe(par), ContadoresDe(abierto)) << nombre;
    }
}

TEST(ReglasParametros, TheFirstLengthOfEachSetDecidesWhetherAllTenAreReset) {
    const struct {
        Long primera;
        Long esperada;   // of every line when reset, else of the first as it was
        bool reinicia;
    } observaciones[] = {{0, 60, true}, {61, 60, true}, {1, 1, false}, {60, 60, false}, {30, 30, false}, {-5, 60, true}};
    for (const auto& c : observaciones) {
        PARAMEML par;
        par.LNGOBS01 = c.primera;
        par.LNGOBS05 = 0;
        // A valid first description length, so that resetting the observations must leave DESAMP07
        // at 0: the two sets are judged apart.
        par.DESAMP01 = 40;
        par.DESAMP07 = 0;
        CorrigeLongitudes(par);
        EXPECT_EQ(par.LNGOBS01, c.esperada) << c.primera;
        EXPECT_EQ(par.LNGOBS05, c.reinicia ? 60 : 0) << c.primera;
        EXPECT_EQ(par.DESAMP07, 0) << "the description lines keep theirs";
    }
    const struct {
        Long primera;
        bool reinicia;
    } descripciones[] = {{0, true}, {81, true}, {80, false}, {1, false}};
    for (const auto& c : descripciones) {
        PARAMEML par;
        // Now the observations are valid and the descriptions vary: 80 leaves DESAMP10 at 3, while
        // 81 turns both checked lines into 80.
        par.LNGOBS01 = 10;
        par.DESAMP01 = c.primera;
        par.DESAMP10 = 3;
        CorrigeLongitudes(par);
        EXPECT_EQ(par.DESAMP10, c.reinicia ? 80 : 3) << c.primera;
        EXPECT_EQ(par.DESAMP01, c.reinicia ? 80 : c.primera) << c.primera;
    }
}

// The two functions complete only what is blank, so running them on a record that the user has
// already filled changes nothing there.
TEST(ReglasParametros, BlankValuesGetTheirDefaultsAndFilledOnesStay) {
    PARAMEML par;
    CompletaValoresVacios(par);
    CompletaObservaciones(par);
    EXPECT_EQ(par.PREFIJO_MOVIL1.Str(), "414");
    EXPECT_EQ(par.PREFIJO_MOVIL2.Str(), "414");
    EXPECT_EQ(par.NOMDETDIR1.Clipped(), "País:");
    EXPECT_EQ(par.NOMDETDIR2.Clipped(), "Estado:");
    EXPECT_EQ(par.NOMDETDIR3.Clipped(), "Ciudad:");
    EXPECT_EQ(par.LEER_CAN_PRE_EN.Clipped(), "Codigo");
    EXPECT_TRUE(par.NOMOBSERV01.Blank()) << "the first caption has no default";
    EXPECT_EQ(par.NOMOBSERV02.Clipped(), "Observacion 02");
    EXPECT_EQ(par.NOMOBSERV10.Clipped(), "Observacion 10");

    PARAMEML lleno;
    lleno.PREFIJO_MOVIL1 = "0424";
    lleno.NOMDETDIR1 = "Provincia:";
    lleno.LEER_CAN_PRE_EN = "Referencia";
    lleno.NOMOBSERV05 = "Chofer";
    // Same calls on a record with some fields filled: each of those must come back exactly as it
    // was set.
    CompletaValoresVacios(lleno);
    CompletaObservaciones(lleno);
    EXPECT_EQ(lleno.PREFIJO_MOVIL1.Str(), "0424");
    EXPECT_EQ(lleno.NOMDETDIR1.Clipped(), "Provincia:");
    EXPECT_EQ(lleno.LEER_CAN_PRE_EN.Clipped(), "Referencia");
    EXPECT_EQ(lleno.NOMOBSERV05.Clipped(), "Chofer");
}

TEST(ReglasParametros, WithoutRegimeInvoicingTheLabelGoesAndTheInvoiceCounterIsCaptionedPlainly) {
    PARAMEML par;
    // A value other than 1 counts as switched off: the 2 becomes 0 and the label is blanked with
    // it.
    par.FACXREGIMEN = 2;
    par.NOMREGIMEN1 = "Zona franca";
    ApagaRegimenSinFacturacion(par);
    EXPECT_EQ(par.FACXREGIMEN, 0);
    EXPECT_TRUE(par.NOMREGIMEN1.Blank());
    EXPECT_EQ(RotuloFactura(par), "Factura:");
    par.FACXREGIMEN = 1;
    par.NOMREGIMEN1 = "Zona franca";
    ApagaRegimenSinFacturacion(par);
    // With the regime on, its name takes the place of "Factura" in the caption, and the colon is
    // added by RotuloFactura, not stored.
    EXPECT_EQ(RotuloFactura(par), "Zona franca:");
}

TEST(ReglasParametros, AReferenceCurrencyWithoutValueTakesTheFirstValues) {
    // The field is text, so no value can be written in several ways: empty, blank, or zero with
    // any number of digits or decimals.
    for (const char* valor : {"", " ", "0", "0.00", "000"}) {
        IGTFCONFIG igtf;
        igtf.VALOR = valor;
        EXPECT_TRUE(IgtfSinValor(igtf)) << valor;
    }
    IGTFCONFIG igtf;
    igtf.VALOR = "36.5";
    EXPECT_FALSE(IgtfSinValor(igtf));
    // The first values are written without looking at what is there: the 36.5 set above is
    // replaced by 5.04. A caller that wants to keep a filled record has to ask IgtfSinValor first.
    IgtfValoresIniciales(igtf);
    EXPECT_EQ(igtf.DESCRIPCION.Clipped(), "Dolar");
    EXPECT_EQ(igtf.VALOR.Clipped(), "5.04");
    EXPECT_EQ(igtf.TIPOOPERACION.Clipped(), "1");
    EXPECT_EQ(igtf.CODIGO.Clipped(), "00");
}

TEST(ReglasParametros, TaxesSwitchedOffLoseTheirNamesRatesAndDiscountAmounts) {
    // Tax 2 is left inactive and tax 3 is switched on, so one call shows both outcomes: the name
    // and rate of tax 2 are wiped while those of tax 3 stay.
    PARAMEML par;
    par.IDIMPUESTO2 = "I.L.A.";
    par.IMPPOR2 = Decimal::FromText("12.5");
    par.ACTIMP3 = 1;
    par.IDIMPUESTO3 = "I.S.V.";
    par.IMPPOR3 = Decimal::FromText("3");
    par.MONTOMAXDCTOIVA = Decimal::FromText("98765432109.99");
    par.MONTOMAXDCTOIVA2 = Decimal::FromText("1");
    LimpiaImpuestosInactivos(par);
    EXPECT_TRUE(par.IDIMPUESTO2.Blank());
    EXPECT_EQ(par.IMPPOR2.Value(), Decimal(0));
    EXPECT_EQ(par.IDIMPUESTO3.Clipped(), "I.S.V.");
    EXPECT_EQ(par.IMPPOR3.Value(), Decimal(3));
    EXPECT_EQ(par.MONTOMAXDCTOIVA.Value(), Decimal(0));
    EXPECT_EQ(par.MONTOMAXDCTOIVA2.Value(), Decimal(0));
    // The discount amounts hang on this switch, not on the tax switches. The first call has
    // already zeroed the amount, so it is set again before the second one.
    par.ACTIVARIVAREDUCIDO = 1;
    par.MONTOMAXDCTOIVA = Decimal::FromText("98765432109.99");
    LimpiaImpuestosInactivos(par);
    EXPECT_EQ(par.MONTOMAXDCTOIVA.Value(), Decimal::FromText("98765432109.99")) << "beyond 32 bits of cents";
}

TEST(ReglasParametros, RemovingARecipientDependsOnRegistrationSessionAndItsNumber) {
    const QString noRegistrado =
        QString::fromUtf8("Dravik no registrado, solo se eliminará el registro de la tabla de destinatarios");
    const QString sinSesion =
        QString::fromUtf8("Dravik sin incio de sesión, no se pude proceder a eliminar el destinatario");
    const QString sinNumero = QString::fromUtf8(
        "Destinatario no registrado en Dravik, solo se eliminará el registro de la tabla de destinatarios");
    // The checks have an order. An idDravik of 0 decides first, even when the token and number are
    // missing too; then comes the token, where empty, "0" and " 0 " all mean no session; last the
    // registration number. Without a session nothing is removed, not even locally, while the other
    // two notices still allow the local removal. The service is called only when all three are
    // present.
    const struct {
        Long idDravik;
        const char* token;
        Long nroRegistro;
        bool local, servicio;
        QString aviso;
    } casos[] = {
        {0, "TOKEN", 7, true, false, noRegistrado}, {0, "", 0, true, false, noRegistrado},
        {5, "", 7, false, false, sinSesion},        {5, "0", 7, false, false, sinSesion},
        {5, " 0 ", 7, false, false, sinSesion},     {5, "TOKEN", 0, true, false, sinNumero},
        {5, "TOKEN", 7, true, true, QString()},
    };
    for (const auto& c : casos) {
        const Retiro retiro = DecideRetiro(c.idDravik, QString::fromLatin1(c.token), c.nroRegistro);
        EXPECT_EQ(retiro.borraLocal, c.local) << c.idDravik << c.token << c.nroRegistro;
        EXPECT_EQ(retiro.llamaServicio, c.servicio) << c.idDravik << c.token << c.nroRegistro;
        EXPECT_EQ(retiro.aviso, c.aviso) << c.idDravik << c.token << c.nroRegistro;
    }
}

TEST(ReglasParametros, TheRefreshAfterTheSaveLeavesFiveGlobalsAsTheyWere) {
    // The five values that must survive are set to something different from what PAR gets below,
    // so that a copy made by mistake would be seen.
    DCT::SIGNOMONEDA = "US$";
    DCT::NROAUTOSER = 0;
    DCT::ACTIVARDRAVIK = 0;
    DCT::MULTIPLICA_DIVIDE = "/";
    GLO::LONOBS04 = 33;
    PAR = PARAMEML();
    PAR.MONEDA = "Bs.";
    PAR.NROAUTOSER = 1;
    PAR.ACTIVARDRAVIK = 1;
    PAR.MULTIPLICA_DIVIDE = "*";
    PAR.LNGOBS04 = 50;
    PAR.CONTRIFORMAL = 1;
    PAR.USAOPERACIONES = 1;
    PAR.OPEROBLIGA = 1;
    PAR.IDIMPUESTO = "I.V.A.";
    PAR.NOMDETDIR2 = "Estado:";
    PAR.HOSTNOTIFY = "avisos.local";
    PAR.PUERTONOTIFY = 7000;
    RefrescaEmpresaTrasParametros();
    // The currency sign shows the split: PAR.MONEDA reaches GLO::MONEDA, checked further down, but
    // DCT::SIGNOMONEDA keeps the old "US$".
    EXPECT_EQ(DCT::SIGNOMONEDA.Clipped(), "US$");
    EXPECT_EQ(DCT::NROAUTOSER, 0);
    EXPECT_EQ(DCT::ACTIVARDRAVIK, 0);
    EXPECT_EQ(DCT::MULTIPLICA_DIVIDE.Str(), "/");
    EXPECT_EQ(GLO::LONOBS04, 33);
    // From here on the values must have been copied from PAR. Names do not always match:
    // OPEROBLIGA in the record goes to DCT::OPERACOBLIGA.
    EXPECT_EQ(DCT::CONTRIFORMAL, 1);
    EXPECT_EQ(DCT::USAOPERACIONES, 1);
    EXPECT_EQ(DCT::OPERACOBLIGA, 1);
    EXPECT_EQ(GLO::IDIMPUESTO.Clipped(), "I.V.A.");
    EXPECT_EQ(GLO::MONEDA.Clipped(), "Bs.");
    EXPECT_EQ(DCT::NOMDETDIR2.Clipped(), "Estado:");
    EXPECT_EQ(DCT::HOSTNOTIFY.Clipped(), "avisos.local");
    EXPECT_EQ(DCT::PUERTONOTIFY, 7000);
}

}  // namespace
