/*
 * Checks the rules that turn client documents and their lines into rows of the detailed sales
 * book. A document is first accepted or refused; the buyer's text then picks a group and each
 * line's rate a class, and SumaLinea adds the rounded amounts to that place in a
 * MontosLibroVentas. RenglonDeDocumento finally joins the document's own data with those sums into
 * a TEMPLIBROVENTAS row and sets their sign. The tests call these functions on records built in
 * memory, so they need neither a workstation nor a database.
 */
#include "front/specialops/LibroVentasDetallado.h"

#include "tests/front/specialops/LibrosPrueba.h"

#include <gtest/gtest.h>

namespace {

using namespace admin;

// Parse's result is dereferenced unchecked, so pass only valid decimal text.
Decimal M(const char* texto) { return *Decimal::Parse(QString::fromLatin1(texto)); }

AlicuotasLibroVentas Tasas(const char* a, const char* b) {
    AlicuotasLibroVentas t;
    t.a = M(a);
    t.b = M(b);
    return t;
}

// With the default tax of 0 a line's total equals its base. TOTAL is left untouched, so a test
// that needs it sets it itself.
DETMOVML Linea(const char* cantidad, const char* precio, const char* alicuota = "16", const char* iva = "0") {
    DETMOVML l;
    l.CANTIDAD = M(cantidad);
    l.PRECIO = M(precio);
    l.ALICUOTA = M(alicuota);
    l.MONTOIVA = M(iva);
    return l;
}

// Taken are documents with TIPOPRO 1, a status of 0 to 2, no mark and one of the seven listed
// types. The type must match whole and in its case: "fac", the bare "N/C" and "N/DxFAC" are
// refused.
TEST(LibroVentasDetallado, TheBookTakesClientDocumentsOfItsSevenTypesNeitherCancelledNorMarked) {
    struct Case {
        Byte lado;
        const char* tipo;
        Byte estatus, marca;
        bool toma;
    } cases[] = {
        {1, "FAC", 0, 0, true},         {1, "N/D", 1, 0, true},         {1, "N/CxFAC", 2, 0, true},
        {1, "N/CxGIRO", 0, 0, true},    {1, "N/CxN/D", 0, 0, true},     {1, "DEVxFAC", 0, 0, true},
        {1, "N/CxRETIMP", 0, 0, true},  {0, "FAC", 0, 0, false},        {2, "FAC", 0, 0, false},
        {1, "FAC", 3, 0, false},        {1, "FAC", 0, 1, false},        {1, "N/C", 0, 0, false},
        {1, "N/DxFAC", 0, 0, false},    {1, "GIRO", 0, 0, false},       {1, "fac", 0, 0, false},
    };
    for (const Case& c : cases) {
        CPDOCUML d;
        d.TIPOPRO = c.lado;
        d.TIPODOC = c.tipo;
        d.ESTATUS = c.estatus;
        d.MARCA = c.marca;
        EXPECT_EQ(TomaDocumentoLibroVentas(d), c.toma) << c.tipo << " side " << int(c.lado) << " status "
                                                       << int(c.estatus) << " mark " << int(c.marca);
    }
}

// The group comes from an exact match of the whole text: "Contribuyente Especial" begins like a
// known group but belongs to none.
TEST(LibroVentasDetallado, BuyerGroupAndRateClass) {
    EXPECT_EQ(GrupoDe("Contribuyente"), GrupoComprador::Contribuyente);
    EXPECT_EQ(GrupoDe("Consumidor Final"), GrupoComprador::ConsumidorFinal);
    EXPECT_EQ(GrupoDe("Contribuyente Especial"), GrupoComprador::Ninguno);
    EXPECT_EQ(GrupoDe(""), GrupoComprador::Ninguno);

    // The order of the tests matters. Zero is exempt before the rates are looked at, then A is
    // compared, then B. Rates must be equal to the decimals: 16 against 16.5 finds no class.
    struct Case {
        const char *tasa, *a, *b;
        ClaseAlicuota clase;
    } cases[] = {
        {"0", "16", "8", ClaseAlicuota::Exenta},   {"16", "16", "8", ClaseAlicuota::A},
        {"8", "16", "8", ClaseAlicuota::B},        {"12", "16", "8", ClaseAlicuota::SinClase},
        {"16.5", "16.5", "8", ClaseAlicuota::A},   {"16", "16.5", "8", ClaseAlicuota::SinClase},
        {"16", "16", "16", ClaseAlicuota::A},      // rate A equal to rate B: class B is never reached
        {"0", "0", "0", ClaseAlicuota::Exenta},    // missing rates: 0 is still exempt
        {"16", "0", "0", ClaseAlicuota::SinClase},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClaseDe(M(c.tasa), Tasas(c.a, c.b)), c.clase) << c.tasa << " with " << c.a << "/" << c.b;
}

// Each product becomes whole cents before it joins the sum, so the order of rounding and adding is
// part of the result. Rounding the final sum instead would change several of the cases below.
TEST(LibroVentasDetallado, QuantityTimesPriceIsRoundedHalfAwayFromZeroAsEachLineIsAdded) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> lineas;   // quantity, price
        const char* base;
    } cases[] = {
        {{{"1.005", "1.00"}}, "1.01"},
        {{{"-1.005", "1.00"}}, "-1.01"},
        {{{"0.333", "0.15"}}, "0.05"},                       // 0.04995
        {{{"0.004", "1.00"}}, "0.00"},
        {{{"0.5", "0.01"}, {"0.5", "0.01"}}, "0.02"},          // 0.005 each: a cent each, not one between them
        {{{"2", "1.00"}, {"-1.005", "1.00"}}, "0.99"},         // 2.00 - 1.01; their sum, 0.995, would make 1.00
        {{{"1.5", "1.01"}, {"1.5", "1.01"}, {"1.5", "1.01"}}, "4.56"},   // 1.52 each; their sum, 4.545, would make 4.55
        {{{"3", "33.33"}}, "99.99"},
        {{{"1000000.000", "12345678.91"}}, "12345678910000.00"},   // far beyond 32 bits of cents
    };
    for (const Case& c : cases) {
        MontosLibroVentas montos;
        // The sums start at zero for each case and gather over its lines.
        for (const auto& [cantidad, precio] : c.lineas)
            SumaLinea(montos, GrupoComprador::Contribuyente, Tasas("16", "8"), Linea(cantidad, precio));
        EXPECT_EQ(montos.contribuyente.baseA.Value(), M(c.base)) << c.base;
        // These lines carry no tax, so the total has to equal the base.
        EXPECT_EQ(montos.contribuyente.totalA.Value(), M(c.base)) << c.base;
    }
}

TEST(LibroVentasDetallado, LinesGoToTheirGroupAndClassAndTotalsFollowBaseAndTax) {
    MontosLibroVentas montos;
    const AlicuotasLibroVentas tasas = Tasas("16", "8");
    DETMOVML exenta = Linea("2", "10.00", "0");
    // Linea does not fill TOTAL; here it is given the value that quantity times price also yields,
    // 2 x 10.00.
    exenta.TOTAL = M("20.00");
    SumaLinea(montos, GrupoComprador::ConsumidorFinal, tasas, exenta);
    SumaLinea(montos, GrupoComprador::ConsumidorFinal, tasas, Linea("1", "50.00", "8", "4.00"));
    SumaLinea(montos, GrupoComprador::ConsumidorFinal, tasas, Linea("2", "50.00", "8", "8.00"));
    // Rate 12 is neither 16 nor 8, so this line adds nothing, not even its tax.
    SumaLinea(montos, GrupoComprador::ConsumidorFinal, tasas, Linea("1", "50.00", "12", "6.00"));
    // A buyer without a group adds nothing either, though the line's rate is A.
    SumaLinea(montos, GrupoComprador::Ninguno, tasas, Linea("1", "50.00", "16", "8.00"));
    EXPECT_EQ(montos.consumidorFinal.exento.Value(), M("20.00"));
    // 1 x 50.00 + 2 x 50.00. The tax is the sum of the MONTOIVA given, 4.00 + 8.00 = 12.00, not
    // multiplied by the quantity, and the total is 150.00 + 12.00.
    EXPECT_EQ(montos.consumidorFinal.baseB.Value(), M("150.00"));
    EXPECT_EQ(montos.consumidorFinal.impB.Value(), M("12.00"));
    EXPECT_EQ(montos.consumidorFinal.totalB.Value(), M("162.00"));
    EXPECT_TRUE(montos.consumidorFinal.baseA.Value().IsZero());
    EXPECT_TRUE(montos.contribuyente.baseA.Value().IsZero());
    EXPECT_TRUE(montos.contribuyente.impA.Value().IsZero());
}

// The fields hold recognisable values, so a row that takes one from the wrong source shows it.
// NUMERO is short to reveal padding, NUMEROMOV ends in the register, and the name is longer than
// the row keeps.
CPDOCUML Documento(const char* tipo) {
    CPDOCUML d;
    d.TIPOPRO = 1;
    d.TIPODOC = tipo;
    d.FECHAEMI = DateOf(2024, 3, 5);
    d.NUMEROMOV = "0000000123-07";
    d.NUMERO = "881";
    d.NUMEROREF = "0000000456";
    d.NOMBRE = QString(80, u'N');
    d.RIF = "V-12345678";
    d.DATOIMPFISCAL = "Z0001";
    d.SERIALIMPFISCAL = "Z1B1234567";
    d.NUMEROFISCAL = 12345;
    d.NUMEROFISCAL2 = 77;
    d.RETIVA = M("12.00");
    return d;
}

// Class 1 rows keep their sign and have no reference. In class 2 a return refers to NUMEROREF as
// it stands, while the other credits refer to NUMERO padded to ten digits: 881 becomes 0000000881.
TEST(LibroVentasDetallado, TheRowOfADocument) {
    struct Case {
        const char* tipo;
        Byte clase;
        const char* numeroRef;
    } cases[] = {
        {"FAC", 1, ""},
        {"N/D", 1, ""},
        {"DEVxFAC", 2, "0000000456"},
        {"N/CxFAC", 2, "0000000881"},
        {"N/CxN/D", 2, "0000000881"},
        {"N/CxGIRO", 2, "0000000881"},
        {"N/CxRETIMP", 2, "0000000881"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        MontosLibroVentas montos;
        // A single exempt amount is enough to see the sign that the class gives.
        montos.contribuyente.exento = M("1.00");
        const TEMPLIBROVENTAS r = RenglonDeDocumento(Documento(c.tipo), "Contribuyente", montos, "CAJA01");
        EXPECT_EQ(r.ESTACION.Clipped(), "CAJA01");
        EXPECT_EQ(r.LIBRO, 1);
        EXPECT_EQ(r.FECHA, DateOf(2024, 3, 5));
        EXPECT_EQ(r.CAJA.Clipped(), "07");
        EXPECT_EQ(r.DATOIMPFISCAL.Clipped(), "Z0001");
        EXPECT_EQ(r.SERIAL.Clipped(), "Z1B1234567");
        EXPECT_EQ(r.ENTERO1, 0);
        EXPECT_EQ(r.ENTERO2, 0);
        EXPECT_EQ(r.NUMEROFISCAL2, 77);
        EXPECT_EQ(r.TEXTO1.Clipped(), "0");
        EXPECT_EQ(r.TEXTO2.Clipped(), "0");
        EXPECT_EQ(r.NUMEROFISCAL.Clipped(), "0000012345");
        EXPECT_EQ(r.CLASE, c.clase);
        EXPECT_EQ(r.NUMEROREF.Clipped(), c.numeroRef);
        EXPECT_EQ(r.TIPOCONTRIBUYENTE.Clipped(), "Contribuyente");
        // The 80 characters of the name are cut to 61.
        EXPECT_EQ(r.NOMBRE.Clipped(), QString(61, u'N'));
        EXPECT_EQ(r.RIF.Clipped(), "V-12345678");
        EXPECT_EQ(r.TIPODOC.Clipped(), c.tipo);
        EXPECT_EQ(r.EXENTOCONT.Value(), c.clase == 1 ? M("1.00") : M("-1.00"));
    }
}

TEST(LibroVentasDetallado, CreditKindsAreNegatedExceptTheWithheldAmount) {
    MontosLibroVentas montos;
    // Within a group each field has a different figure, so an amount written to the wrong column
    // is noticed. Totals agree with their parts: 2 + 3 = 5 and 6 + 7 = 13.
    for (MontosGrupo* g : {&montos.contribuyente, &montos.consumidorFinal}) {
        g->exento = M("1.00");
        g->baseA = M("2.00");
        g->impA = M("3.00");
        g->totalA = M("5.00");
        g->baseB = M("6.00");
        g->impB = M("7.00");
        g->totalB = M("13.00");
    }
    // The withheld amount is positive here and must stay so, while the fourteen others change
    // sign.
    montos.retenido = M("9.00");
    const TEMPLIBROVENTAS r = RenglonDeDocumento(Documento("DEVxFAC"), "Contribuyente", montos, "");
    const std::pair<const Dec<17, 2>*, const char*> esperados[] = {
        {&r.EXENTOCONT, "-1"}, {&r.BASEACONT, "-2"}, {&r.IMPACONT, "-3"}, {&r.TOTALACONT, "-5"},
        {&r.BASEBCONT, "-6"},  {&r.IMPBCONT, "-7"},  {&r.TOTALBCONT, "-13"}, {&r.EXENTOCF, "-1"},
        {&r.BASEACF, "-2"},    {&r.IMPACF, "-3"},    {&r.TOTALACF, "-5"},  {&r.BASEBCF, "-6"},
        {&r.IMPBCF, "-7"},     {&r.TOTALBCF, "-13"}, {&r.RETENIDO, "9"},
    };
    for (const auto& [campo, valor] : esperados) EXPECT_EQ(campo->Value(), M(valor)) << valor;
}

// Ten digits is a minimum, not a limit: shorter numbers get leading zeros, 2147483647 fits exactly
// and an eleven-digit number keeps all its digits.
TEST(LibroVentasDetallado, FiscalNumbersKeepEveryDigit) {
    EXPECT_EQ(DiezDigitos(0), "0000000000");
    EXPECT_EQ(DiezDigitos(12345), "0000012345");
    EXPECT_EQ(DiezDigitos(2147483647), "2147483647");
    EXPECT_EQ(DiezDigitos(98765432109LL), "98765432109");
}

// Trailing blanks do not count, so "AB12  " gives 12. A text shorter than two characters is taken
// whole, and an empty one gives an empty register.
TEST(LibroVentasDetallado, ACashRegisterIsTheLastTwoCharactersOfTheOperation) {
    // The first element names its type so that the plain braces after it can be converted to the
    // same pair.
    for (const auto& [mov, caja] : {std::pair{"0000000123-07", "07"}, {"7", "7"}, {"", ""}, {"AB12  ", "12"}}) {
        CPDOCUML d = Documento("FAC");
        d.NUMEROMOV = mov;
        EXPECT_EQ(RenglonDeDocumento(d, "", MontosLibroVentas(), "").CAJA.Clipped(), caja) << mov;
    }
}

}  // namespace
