/*
 * Checks the building of fixed-column text records. LineaTexto appends texts, amounts, dates and
 * small numbers one after another as Windows-1252 bytes, so a field of the wrong width would shift
 * whatever follows it. An amount that its picture cannot hold is refused and leaves the line as it
 * was, and LineaFactura reports such a refusal by the name of the field. The last tests cover the
 * rulers, titles and captions, whose positions are columns counted from 1.
 */
#include "front/specialops/LineaTexto.h"

#include "front/specialops/SeccionesOstrel.h"

#include <gtest/gtest.h>

namespace {

using admin::LineaTexto;

QByteArray Repite(char c, int n) { return QByteArray(n, c); }

Decimal Monto(const char* texto) { return *Decimal::Parse(QString::fromLatin1(texto)); }

// Tabs, carriage returns and line feeds turn into one blank each, so "\r\n" takes two columns. At
// the start of the text they are dropped like other leading blanks.
TEST(LineaTextoTest, TextsLoseLeadingBlanksAndAreCutOrPadded) {
    struct Case {
        const char* texto;
        int ancho;
        QByteArray esperado;
    } cases[] = {
        {"Bebidas", 10, "Bebidas   "},
        {"   Bebidas", 10, "Bebidas   "},
        {"Bebidas gaseosas", 7, "Bebidas"},
        {"", 3, "   "},
        {"Exacto", 6, "Exacto"},
        {"a\tb\r\nc", 7, "a b  c "},   // a line break would split the record
        {"\nNombre", 6, "Nombre"},
    };
    for (const Case& c : cases) {
        LineaTexto linea;
        linea.Texto(QString::fromUtf8(c.texto), c.ancho);
        EXPECT_EQ(linea.Bytes(), c.esperado) << c.texto;
    }
}

TEST(LineaTextoTest, CharactersTakeTheirWindows1252ByteOrAQuestionMark) {
    // The first expected value is split into two literals because a hex escape takes in as many
    // hex digits as follow, and the "a" of "and" is one.
    struct Case {
        const char* texto;
        QByteArray esperado;
    } cases[] = {
        {"ñandú", "\xF1" "and\xFA"},
        {"Peñón", "Pe\xF1\xF3n"},
        {"€ 5", "\x80 5"},
        {"“x”", "\x93x\x94"},
        {"Ω", "?"},
        {"中文", "??"},
        {"😀", "?"},   // one character outside 16 bits: one column
    };
    for (const Case& c : cases) {
        LineaTexto linea;
        // The width is the expected length, so a correct conversion receives no padding.
        linea.Texto(QString::fromUtf8(c.texto), int(c.esperado.size()));
        EXPECT_EQ(linea.Bytes(), c.esperado) << c.texto;
        EXPECT_EQ(linea.Columnas(), c.esperado.size()) << c.texto;
    }
}

// The picture sets how many columns the amount takes, right-aligned, and the field width adds
// blanks after it: n18.2 in a field of 20 leaves two at the end. Thousands separators and the
// minus sign use columns of the picture.
TEST(LineaTextoTest, AmountsFillTheFirstColumnsOfTheirField) {
    struct Case {
        const char* imagen;
        const char* monto;
        int ancho;
        QByteArray esperado;
    } cases[] = {
        {"n18.2", "1500.5", 20, "          1,500.50  "},
        {"n18.2", "-200", 18, "           -200.00"},
        {"n18.2", "0", 18, "              0.00"},
        {"n18.2", "999999999999.99", 18, "999,999,999,999.99"},       // beyond 32 bits, exact fit
        {"n18.2", "-99999999999.99", 18, "-99,999,999,999.99"},
        {"n14.2", "999999999.99", 20, "999,999,999.99      "},
        {"n14.2", "1.005", 14, "          1.01"},                      // half away from zero
        {"n14.2", "-1.005", 14, "         -1.01"},
    };
    for (const Case& c : cases) {
        LineaTexto linea;
        EXPECT_TRUE(linea.Monto(Picture::Parse(QString::fromLatin1(c.imagen)), Monto(c.monto), c.ancho)) << c.monto;
        EXPECT_EQ(linea.Bytes(), c.esperado) << c.monto;
    }
}

TEST(LineaTextoTest, AnAmountTooWideForItsPictureAddsNothing) {
    struct Case {
        const char* imagen;
        const char* monto;
    } cases[] = {
        {"n18.2", "1000000000000"},
        {"n18.2", "-100000000000"},
        {"n18.2", "999999999999999.99"},
        {"n14.2", "1000000000"},
        {"n14.2", "-100000000"},
    };
    for (const Case& c : cases) {
        LineaTexto linea;
        // A character already in the line shows that a refusal neither adds to it nor removes from
        // it.
        linea.Texto(QStringLiteral("x"), 1);
        EXPECT_FALSE(linea.Monto(Picture::Parse(QString::fromLatin1(c.imagen)), Monto(c.monto), 20)) << c.monto;
        EXPECT_EQ(linea.Bytes(), "x") << c.monto;
    }
}

// Amounts whose hundredths go beyond 64 bits (a sum of two amounts that
// each fit): spelled whole where the picture has room, refused where it
// has none, never spelled from their low 64 bits, which would read 0.05
// for 2^64 + 5 hundredths and 0.00 for 2^64. The digits are 2^63 and 2^64
// as written out by hand.
TEST(LineaTextoTest, AnAmountBeyondSixtyFourBitsOfUnitsIsSpelledWholeOrRefused) {
    // Decimal::Units must be wider than 64 bits for these constants to exist, and signed for the
    // negative case.
    constexpr Decimal::Units k2a63 = Decimal::Units(1) << 63;
    constexpr Decimal::Units k2a64 = Decimal::Units(1) << 64;
    struct Case {
        Decimal::Units centesimos;
        QByteArray esperado;   // in the picture n30.2
    } cases[] = {
        {k2a63 + 1, "     92,233,720,368,547,758.09"},
        {k2a64 - 1, "    184,467,440,737,095,516.15"},   // the most 64 bits hold
        {k2a64, "    184,467,440,737,095,516.16"},
        {k2a64 + 5, "    184,467,440,737,095,516.21"},
        {-k2a64 - 5, "   -184,467,440,737,095,516.21"},
    };
    for (const Case& c : cases) {
        // The units are hundredths, so 2^64 + 5 of them are 184,467,440,737,095,516.21.
        const Decimal monto = Decimal::FromUnits(c.centesimos, 2);
        LineaTexto ancha;
        EXPECT_TRUE(ancha.Monto(Picture::Parse(QStringLiteral("n30.2")), monto, 30)) << c.esperado.constData();
        EXPECT_EQ(ancha.Bytes(), c.esperado);
        // The shortest of these amounts takes 25 columns, so both narrower pictures have to refuse
        // every case.
        for (const char* imagen : {"n18.2", "n14.2"}) {
            LineaTexto linea;
            linea.Texto(QStringLiteral("x"), 1);
            EXPECT_FALSE(linea.Monto(Picture::Parse(QString::fromLatin1(imagen)), monto, 20))
                << imagen << " " << c.esperado.constData();
            EXPECT_EQ(linea.Bytes(), "x") << imagen << " " << c.esperado.constData();
        }
    }
}

// In the accounting file such an amount stops the line at its own field:
// the invoice's amount itself, or "OTR", the sum of two amounts that each
// fit in 64 bits.
TEST(LineaTextoTest, AnInvoiceAmountBeyondSixtyFourBitsIsRefusedNamingItsField) {
    constexpr Decimal::Units k2a63 = Decimal::Units(1) << 63;
    CPDOCUML factura;
    factura.TIPODOC = QStringLiteral("FAC");
    factura.MONTO.SetUnits((Decimal::Units(1) << 64) + 5);
    LineaTexto linea;
    // LineaFactura returns the name of the field it could not write. A null result would fail this
    // comparison.
    EXPECT_STREQ(admin::LineaFactura(factura, linea), "Monto");
    // An amount that fits lets the line get past "Monto" and reach the sum of the other charges.
    factura.MONTO = Decimal(100);
    // 2^63 + 2^63 hundredths make 2^64, whose low 64 bits are all zero: a narrowed sum would pass
    // as 0.00.
    factura.OTROS1.SetUnits(k2a63);
    factura.OTROS2.SetUnits(k2a63);
    // The refused line still holds the fields written before the refusal, so it is emptied before
    // reuse.
    linea.Limpia();
    EXPECT_STREQ(admin::LineaFactura(factura, linea), "OTR");
    // One of the two charges alone, 92,233,720,368,547,758.08, is already too wide for the field.
    factura.OTROS2.SetUnits(0);
    linea.Limpia();
    EXPECT_STREQ(admin::LineaFactura(factura, linea), "OTR");
}

// Zero and negative day numbers both count as no date and fill the field with blanks.
TEST(LineaTextoTest, DatesAreDayMonthYearAndNoDateKeepsItsTenColumns) {
    struct Case {
        Long fecha;
        QByteArray esperado;
    } cases[] = {
        {DateOf(2024, 3, 5), "05/03/2024"},
        {DateOf(1999, 12, 31), "31/12/1999"},
        {1, "28/12/1800"},
        {DateOf(9999, 12, 31), "31/12/9999"},
        {0, "          "},
        {-1, "          "},
    };
    for (const Case& c : cases) {
        LineaTexto linea;
        // The bar after the date makes trailing blanks visible and shows that the next field
        // starts at column 11.
        linea.Fecha(c.fecha).Texto(QStringLiteral("|"), 1);
        EXPECT_EQ(linea.Bytes(), c.esperado + "|");
    }
}

// Unlike the other fields, these have no fixed width: the bar lands in column 2, 3 or 4 according
// to the digits.
TEST(LineaTextoTest, SmallNumbersTakeTheirDigitsAndShiftTheRest) {
    struct Case {
        int numero;
        QByteArray esperado;
    } cases[] = {{0, "0|"}, {7, "7|"}, {10, "10|"}, {255, "255|"}};
    for (const Case& c : cases) {
        LineaTexto linea;
        linea.Numero(c.numero).Texto(QStringLiteral("|"), 1);
        EXPECT_EQ(linea.Bytes(), c.esperado);
    }
}

// The mark at every tenth column runs 1 to 9 and starts over, skipping zero: column 90 shows 9,
// column 100 shows 1 and column 110 shows 2.
TEST(LineaTextoTest, RulerAShowsOneToNineWithoutZero) {
    const QByteArray regla = admin::ReglaA(200);
    ASSERT_EQ(regla.size(), 200);
    EXPECT_EQ(regla[0], '!');
    const std::pair<int, char> digitos[] = {{10, '1'}, {90, '9'}, {100, '1'}, {110, '2'}, {180, '9'}, {190, '1'}, {200, '2'}};
    // Columns count from 1 and bytes from 0, hence the subtraction.
    for (auto [columna, digito] : digitos) EXPECT_EQ(regla[columna - 1], digito) << columna;
    EXPECT_EQ(regla.left(11), "!........1.");
    // Of the 200 columns one holds the opening mark and twenty hold digits; the rest are dots.
    EXPECT_EQ(regla.count('.'), 200 - 1 - 20);
}

// Here the digit is the tens modulo ten, so column 100 shows 0 where ruler A shows 1, and column
// 350 shows 5.
TEST(LineaTextoTest, RulerBShowsTheLastDigitOfTheTens) {
    const QByteArray regla = admin::ReglaB(353);
    ASSERT_EQ(regla.size(), 353);
    const std::pair<int, char> digitos[] = {{10, '1'}, {90, '9'}, {100, '0'}, {110, '1'}, {200, '0'}, {350, '5'}};
    for (auto [columna, digito] : digitos) EXPECT_EQ(regla[columna - 1], digito) << columna;
    EXPECT_EQ(regla.right(3), "...");
}

TEST(LineaTextoTest, TitleMarkersEndAtTheirColumns) {
    // The number beside each marker is the column of its last character, whatever the marker's
    // text says: "200" ends at 190. The title takes 13 columns, dashes run to 97 and "100" fills
    // 98 to 100.
    const QByteArray titulo = admin::LineaTitulo(QStringLiteral("Instancia 01"), {{"100", 100}, {"200", 190}}, 190);
    EXPECT_EQ(titulo, "!Instancia 01" + Repite('-', 97 - 13) + "100" + Repite('-', 187 - 100) + "200");
    const QByteArray proveedores = admin::LineaTitulo(QStringLiteral("Proveedores 06"), {{"100", 103}, {"200", 190}}, 190);
    // A marker ending at column 103 occupies bytes 100 to 102, so the dashes reach byte 99.
    EXPECT_EQ(proveedores.mid(100, 3), "100");
    EXPECT_EQ(proveedores.mid(97, 3), "---");
    EXPECT_EQ(proveedores.size(), 190);
}

TEST(LineaTextoTest, CaptionsStartAtTheirColumns) {
    // The numbers are start columns here, unlike the title's. "Cod" fills 4 to 6, dots run to 19,
    // "Nombre" fills 20 to 25 and dots complete the 30 columns.
    const QByteArray leyendas = admin::LineaLeyendas({{"Cod", 4}, {"Nombre", 20}}, 30);
    EXPECT_EQ(leyendas, "!..Cod" + Repite('.', 19 - 6) + "Nombre" + Repite('.', 30 - 25));
}

}  // namespace
