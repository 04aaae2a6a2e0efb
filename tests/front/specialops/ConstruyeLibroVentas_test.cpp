/*
 * Runs ConstruyeLibroVentas on prepared client documents and checks the rows it leaves in the
 * temporary sales book. A document is tied to its lines by NUMEROMOV and to its buyer by
 * CODPROCLI; the buyer's kind and the two station rates decide which column an amount goes to.
 * DCT::ESTACION says which station is running, and rows are kept apart by it. Further tests remove
 * a table to see how a run fails, and use a second process to see that collecting and emptying do
 * not hold up other programs on the same database.
 */
#include "front/specialops/ConstruyeLibroVentas.h"

#include "common/data/tables/TEMPLIBROVENTAS1.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/testing/OtherProgram.h"
#include "common/testing/WindowTest.h"
#include "common/ui/ProgressWindow.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/front/specialops/LibrosPrueba.h"

#include <QCoreApplication>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace admin;

// Tests speak of days only: Construye(10, 15) covers 10 to 15 March 2024.
Long Dia(int dia) { return DateOf(2024, 3, dia); }

// The amounts of a row that are not 0, by field name.
using Montos = std::map<std::string, std::string>;

// Turns a row into a map so that one comparison covers all fifteen amounts: a value in a column
// where none is expected fails just as a missing one does. Amounts are compared as text, so
// expected values are written with two decimals, such as "0.80".
Montos NoCero(const TEMPLIBROVENTAS& r) {
    const std::pair<const char*, const Dec<17, 2>*> campos[] = {
        {"EXENTOCONT", &r.EXENTOCONT}, {"BASEACONT", &r.BASEACONT}, {"IMPACONT", &r.IMPACONT},
        {"TOTALACONT", &r.TOTALACONT}, {"BASEBCONT", &r.BASEBCONT}, {"IMPBCONT", &r.IMPBCONT},
        {"TOTALBCONT", &r.TOTALBCONT}, {"EXENTOCF", &r.EXENTOCF},   {"BASEACF", &r.BASEACF},
        {"IMPACF", &r.IMPACF},         {"TOTALACF", &r.TOTALACF},   {"BASEBCF", &r.BASEBCF},
        {"IMPBCF", &r.IMPBCF},         {"TOTALBCF", &r.TOTALBCF},   {"RETENIDO", &r.RETENIDO},
    };
    Montos montos;
    for (const auto& [nombre, campo] : campos)
        if (!campo->Value().IsZero()) montos[nombre] = campo->Value().ToString().toStdString();
    return montos;
}

class ConstruyeLibroVentasTest : public LibrosExcelPrueba {
protected:
    // The three clients are the buyer kinds the book tells apart: a taxpayer (the CONT columns),
    // an end consumer (the CF columns) and one that is neither. The insert and its ASSERT sit in
    // AgregaCliente because a constructor cannot use the ASSERT macros.
    ConstruyeLibroVentasTest() {
        DCT::ESTACION = "CAJA01";
        AgregaCliente("C-CONT", "Contribuyente");
        AgregaCliente("C-CF", "Consumidor Final");
        AgregaCliente("C-OTRO", "Ordinario");
    }

    static void AgregaCliente(const char* codigo, const char* tipoContribuyente) {
        PRO = PROCLIML();
        PRO.TIPO = 1;
        PRO.CODIGO = codigo;
        PRO.TIPOCONTRIBUYENTE = tipoContribuyente;
        ASSERT_EQ(Access<PROCLIML>().Insert(), Level::Benign);
    }

    // The rates are stored as text, the way the run reads them from the station settings.
    void Tasas(const char* a, const char* b) {
        SetStation("Sistemas", "IVAA", a);
        SetStation("Sistemas", "IVAB", b);
    }

    // A client document of its own operation, dated day `dia` of March 2024.
    static CPDOCUML Doc(const char* tipo, const char* cliente, int dia) {
        // Everything is derived from the day: day 5 gives MOV-5-03, number 105 and fiscal number
        // 1005. Two documents of the same day therefore share their movement number, and with it
        // any lines.
        CPDOCUML d;
        d.TIPOPRO = 1;
        d.TIPODOC = tipo;
        d.CODPROCLI = cliente;
        d.FECHAEMI = Dia(dia);
        d.NUMEROMOV = QStringLiteral("MOV-%1-03").arg(dia);
        d.NUMERO = QString::number(100 + dia);
        d.NUMEROFISCAL = 1000 + dia;
        d.NOMBRE = "Cliente";
        return d;
    }

    // The line belongs to whichever document has the same NUMEROMOV. `total` stays "0" for the
    // taxed lines, so their base can come only from quantity times price.
    static void AgregaLinea(const CPDOCUML& d, const char* codigo, const char* cantidad, const char* precio,
                            const char* alicuota, const char* iva, const char* total = "0") {
        DET = DETMOVML();
        DET.NUMEROMOV = d.NUMEROMOV;
        DET.CODIGO = codigo;
        DET.CANTIDAD = Monto(cantidad);
        DET.PRECIO = Monto(precio);
        DET.ALICUOTA = Monto(alicuota);
        DET.MONTOIVA = Monto(iva);
        DET.TOTAL = Monto(total);
        ASSERT_EQ(Access<DETMOVML>().Insert(), Level::Benign);
    }

    // This station's rows, in the book's order.
    static std::vector<TEMPLIBROVENTAS> Renglones(const QString& estacion = QStringLiteral("CAJA01")) {
        auto page = Access<TEMPLIBROVENTAS>().ReadPage(TEMPLIBROVENTAS::KEYLIB04, Direction::Forward,
                                                       KeyPosition::Start(), 5000,
                                                       {Predicate("ESTACION", Op::Equal, estacion)});
        // An EXPECT, since a function that returns a value cannot use ASSERT. A failed read gives
        // an empty list, and callers check the size before they index.
        EXPECT_TRUE(page.has_value());
        return page.value_or(std::vector<TEMPLIBROVENTAS>());
    }

    // The result is empty when the run failed.
    static std::optional<AlicuotasLibroVentas> Construye(int desde, int hasta) {
        return ConstruyeLibroVentas(Dia(desde), Dia(hasta));
    }
};

TEST_F(ConstruyeLibroVentasTest, ClassificationByTypeBuyerAndRate) {
    struct Case {
        const char* nombre;
        const char *a, *b;        // IVAA, IVAB; nullptr leaves them blank
        CPDOCUML documento;
        // Called after the document is stored; it receives the document so that the lines can take
        // its movement number.
        std::function<void(const CPDOCUML&)> lineas;
        Montos esperados;         // empty: no row at all
    };
    // A note is booked from its own amounts, not from lines. MONTO includes the tax: 116.00 less
    // 16.00 gives the base of 100.00, and 54.00 less 4.00 gives 50.00. The exempt note has 30.00
    // in both MONTO and MONTOEXENTO, which leaves no base.
    auto nota = [](const char* tipo, const char* cliente, const char* alicuota, const char* monto, const char* iva,
                   const char* exento = "0", const char* retiva = "0", Byte marca2 = 0) {
        CPDOCUML d = Doc(tipo, cliente, 1);
        d.ALICUOTA = Monto(alicuota);
        d.MONTO = Monto(monto);
        d.MONTOIVA = Monto(iva);
        d.MONTOEXENTO = Monto(exento);
        d.RETIVA = Monto(retiva);
        d.MARCA2 = marca2;
        return d;
    };
    auto factura = [](const char* tipo, const char* cliente, const char* retiva = "0") {
        CPDOCUML d = Doc(tipo, cliente, 1);
        d.RETIVA = Monto(retiva);
        // The document's own amounts are never what an invoice is summed from.
        d.MONTO = Monto("999.00");
        d.MONTOIVA = Monto("99.00");
        d.ALICUOTA = Monto("16");
        return d;
    };
    // Three lines that count and a fourth that does not. With rates 16 and 8, P1 gives 2 x 50.00 =
    // 100.00 at rate A, P2 gives 10.00 at rate B, and P3 is exempt with 15.00.
    auto tresLineas = [this](const CPDOCUML& d) {
        AgregaLinea(d, "P1", "2", "50.00", "16", "16.00");
        AgregaLinea(d, "P2", "1", "10.00", "8", "0.80");
        AgregaLinea(d, "P3", "3", "5.00", "0", "0", "15.00");
        // 12 is neither rate, so its 7.00 must not show up in any expected column.
        AgregaLinea(d, "P4", "1", "7.00", "12", "0.84");
    };
    auto sinLineas = [](const CPDOCUML&) {};
    // Rules to read out of the table: returns and credit notes are booked negative, but RETENIDO
    // stays positive. Withholding notes, by type or by MARCA2 of 1 or 2, book just RETIVA, and in
    // IMPACONT whoever the buyer is and even without rates. When both rates are 8 the 8 line goes
    // to A alone, not to both. With missing rates a line at 0 is still exempt rather than a match
    // for a rate of 0. A document that ends up with no amount leaves no row, yet a withheld amount
    // by itself is enough for one.
    const Case cases[] = {
        {"invoice, taxpayer", "16", "8", factura("FAC", "C-CONT"), tresLineas,
         {{"BASEACONT", "100.00"}, {"IMPACONT", "16.00"}, {"TOTALACONT", "116.00"}, {"BASEBCONT", "10.00"},
          {"IMPBCONT", "0.80"}, {"TOTALBCONT", "10.80"}, {"EXENTOCONT", "15.00"}}},
        {"invoice, end consumer", "16", "8", factura("FAC", "C-CF"), tresLineas,
         {{"BASEACF", "100.00"}, {"IMPACF", "16.00"}, {"TOTALACF", "116.00"}, {"BASEBCF", "10.00"},
          {"IMPBCF", "0.80"}, {"TOTALBCF", "10.80"}, {"EXENTOCF", "15.00"}}},
        {"invoice, neither kind of buyer", "16", "8", factura("FAC", "C-OTRO"), tresLineas, {}},
        {"invoice without lines", "16", "8", factura("FAC", "C-CONT"), sinLineas, {}},
        {"invoice, rates missing: only the exempt line", nullptr, nullptr, factura("FAC", "C-CONT"), tresLineas,
         {{"EXENTOCONT", "15.00"}}},
        {"invoice, rate A equal to rate B", "8", "8", factura("FAC", "C-CONT"), tresLineas,
         {{"BASEACONT", "10.00"}, {"IMPACONT", "0.80"}, {"TOTALACONT", "10.80"}, {"EXENTOCONT", "15.00"}}},
        {"return on an invoice, withheld kept positive", "16", "8", factura("DEVxFAC", "C-CONT", "12.00"),
         [this](const CPDOCUML& d) { AgregaLinea(d, "P1", "1", "100.00", "16", "16.00"); },
         {{"BASEACONT", "-100.00"}, {"IMPACONT", "-16.00"}, {"TOTALACONT", "-116.00"}, {"RETENIDO", "12.00"}}},
        {"return with no classified line but a withheld amount", "16", "8", factura("DEVxFAC", "C-OTRO", "9.00"),
         tresLineas, {{"RETENIDO", "9.00"}}},
        {"debit note, taxpayer, rate A", "16", "8", nota("N/D", "C-CONT", "16", "116.00", "16.00"), sinLineas,
         {{"BASEACONT", "100.00"}, {"IMPACONT", "16.00"}, {"TOTALACONT", "116.00"}}},
        {"credit note on an invoice, taxpayer, rate A", "16", "8",
         nota("N/CxFAC", "C-CONT", "16", "116.00", "16.00"), sinLineas,
         {{"BASEACONT", "-100.00"}, {"IMPACONT", "-16.00"}, {"TOTALACONT", "-116.00"}}},
        {"credit note on a bill, end consumer, rate B", "16", "8", nota("N/CxGIRO", "C-CF", "8", "54.00", "4.00"),
         sinLineas, {{"BASEBCF", "-50.00"}, {"IMPBCF", "-4.00"}, {"TOTALBCF", "-54.00"}}},
        {"credit note on a debit note, exempt", "16", "8",
         nota("N/CxN/D", "C-CF", "0", "30.00", "0", "30.00"), sinLineas, {{"EXENTOCF", "-30.00"}}},
        {"note at a rate of no class", "16", "8", nota("N/D", "C-CONT", "12", "112.00", "12.00"), sinLineas, {}},
        {"withholding note of an end consumer", "16", "8",
         nota("N/CxRETIMP", "C-CF", "16", "116.00", "16.00", "0", "12.00"), sinLineas, {{"IMPACONT", "-12.00"}}},
        {"withholding note, rates missing", nullptr, nullptr,
         nota("N/CxRETIMP", "C-OTRO", "16", "116.00", "16.00", "0", "12.00"), sinLineas, {{"IMPACONT", "-12.00"}}},
        {"debit note marked as withholding", "16", "8",
         nota("N/D", "C-CF", "16", "116.00", "16.00", "0", "5.00", 1), sinLineas, {{"IMPACONT", "5.00"}}},
        {"credit note marked as withholding", "16", "8",
         nota("N/CxFAC", "C-CONT", "8", "54.00", "4.00", "0", "7.00", 2), sinLineas, {{"IMPACONT", "-7.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        // Blank text is written even for nullptr; otherwise the case would inherit the rates of
        // the one before it.
        SetStation("Sistemas", "IVAA", c.a ? c.a : "");
        SetStation("Sistemas", "IVAB", c.b ? c.b : "");
        Agrega(c.documento);
        c.lineas(c.documento);
        ASSERT_TRUE(Construye(1, 1).has_value());
        const std::vector<TEMPLIBROVENTAS> renglones = Renglones();
        if (c.esperados.empty()) {
            EXPECT_TRUE(renglones.empty());
        } else {
            // ASSERT rather than EXPECT, because the next line reads the first row.
            ASSERT_EQ(renglones.size(), 1u);
            EXPECT_EQ(NoCero(renglones[0]), c.esperados);
        }
        // The next case starts from an empty day.
        ASSERT_EQ(Access<CPDOCUML>().Records(), 1);
        // Only the date is filled in for the lookup. That finds the right document because the
        // check above has made sure there is just one.
        CPD = CPDOCUML();
        CPD.FECHAEMI = Dia(1);
        ASSERT_EQ(Access<CPDOCUML>().Fetch(CPDOCUML::KEYCPD08), Level::Benign);
        ASSERT_EQ(Access<CPDOCUML>().Delete(), Level::Benign);
        auto lineas = Access<DETMOVML>();
        // Each round goes back to the start of the key after a delete and stops when no line is
        // left. The book's own rows need no cleaning here, since the next run empties them for its
        // station.
        while (lineas.Set(DETMOVML::KEYDET03, From::Start) == Level::Benign && lineas.Next() == Level::Benign)
            ASSERT_EQ(lineas.Delete(), Level::Benign);
    }
}

TEST_F(ConstruyeLibroVentasTest, RatesComeFromTheWorkstationAndMissingKeysReadAsZero) {
    // No rates have been set yet, so this reads missing keys.
    EXPECT_EQ(LeeAlicuotasLibroVentas().a.Value(), Decimal(0));
    EXPECT_EQ(LeeAlicuotasLibroVentas().b.Value(), Decimal(0));
    Tasas("16.5", "8");
    EXPECT_EQ(LeeAlicuotasLibroVentas().a.Value(), Monto("16.5"));
    EXPECT_EQ(LeeAlicuotasLibroVentas().b.Value(), Monto("8"));
    // Text that is not a number reads as 0 too; the earlier 8 must not linger.
    SetStation("Sistemas", "IVAB", "ocho");
    EXPECT_EQ(LeeAlicuotasLibroVentas().b.Value(), Decimal(0));
}

TEST_F(ConstruyeLibroVentasTest, SkippedDocumentsAndTheDateRange) {
    Tasas("16", "8");
    // Gives a document amounts that would be booked at rate A. Each one left out below thus
    // differs from the one taken only in the property under test.
    const auto conMonto = [](CPDOCUML d) {
        d.ALICUOTA = Monto("16");
        d.MONTO = Monto("116.00");
        d.MONTOIVA = Monto("16.00");
        return d;
    };
    CPDOCUML proveedor = conMonto(Doc("N/D", "C-CONT", 10));
    proveedor.TIPOPRO = 0;
    CPDOCUML anulado = conMonto(Doc("N/D", "C-CONT", 11));
    anulado.ESTATUS = 3;
    CPDOCUML marcado = conMonto(Doc("N/D", "C-CONT", 12));
    marcado.MARCA = 1;
    Agrega(conMonto(Doc("N/D", "C-CONT", 9)));         // before the start
    Agrega(proveedor);
    Agrega(anulado);
    Agrega(marcado);
    Agrega(conMonto(Doc("GIRO", "C-CONT", 13)));
    Agrega(conMonto(Doc("N/D", "NO-EXISTE", 14)));     // a client missing from PROCLIML
    Agrega(conMonto(Doc("N/D", "C-CONT", 15)));        // the one taken
    Agrega(conMonto(Doc("N/D", "C-CONT", 16)));        // after the end
    // The document taken is dated on the last day, so the end of the range is included.
    ASSERT_TRUE(Construye(10, 15).has_value());
    const std::vector<TEMPLIBROVENTAS> renglones = Renglones();
    ASSERT_EQ(renglones.size(), 1u);
    EXPECT_EQ(renglones[0].FECHA, Dia(15));
    // Fiscal number 1015 is padded with zeros to ten digits.
    EXPECT_EQ(renglones[0].NUMEROFISCAL.Clipped(), "0000001015");
    // The last part of the movement number, MOV-15-03.
    EXPECT_EQ(renglones[0].CAJA.Clipped(), "03");
    // Documents are passed over silently, even the one whose client does not exist.
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ConstruyeLibroVentasTest, EachStationEmptiesAndFillsOnlyItsOwnRows) {
    Tasas("16", "8");
    // Rows another station made and has not turned into its sheet yet.
    for (int i = 0; i < 3; ++i) {
        LIBV = TEMPLIBROVENTAS();
        LIBV.ESTACION = "CAJA02";
        LIBV.NUMEROFISCAL = QStringLiteral("000000900%1").arg(i);
        LIBV.EXENTOCONT = Monto("1.00");
        ASSERT_EQ(Access<TEMPLIBROVENTAS>().Insert(), Level::Benign);
    }
    // A row this station left from its previous run.
    LIBV = TEMPLIBROVENTAS();
    LIBV.ESTACION = "CAJA01";
    LIBV.NUMEROFISCAL = "0000000001";
    ASSERT_EQ(Access<TEMPLIBROVENTAS>().Insert(), Level::Benign);
    // A row of the second table, as another program of the suite leaves it.
    {
        // A named connection of its own, apart from the program's database layer, puts the row
        // there from outside.
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro-programa"));
        base.setDatabaseName(PathOf(QStringLiteral("Meridan.db")));
        ASSERT_TRUE(base.open());
        ASSERT_TRUE(QSqlQuery(base).exec(QStringLiteral("INSERT INTO TEMPLIBROVENTAS1 DEFAULT VALUES")));
    }
    // Qt requires that no QSqlDatabase object still uses a connection when it is removed, hence
    // the block above that ends the life of `base` first.
    QSqlDatabase::removeDatabase(QStringLiteral("otro-programa"));
    // Shows that the row is there before the run, so that the count of 0 further down means the
    // run removed it.
    ASSERT_EQ(Access<TEMPLIBROVENTAS1>().Records(), 1);

    CPDOCUML d = Doc("N/D", "C-CONT", 5);
    d.ALICUOTA = Monto("16");
    d.MONTO = Monto("116.00");
    d.MONTOIVA = Monto("16.00");
    Agrega(d);
    ASSERT_TRUE(Construye(1, 31).has_value());

    const std::vector<TEMPLIBROVENTAS> propios = Renglones();
    ASSERT_EQ(propios.size(), 1u);
    EXPECT_EQ(propios[0].NUMEROFISCAL.Clipped(), "0000001005");
    const std::vector<TEMPLIBROVENTAS> ajenos = Renglones("CAJA02");
    ASSERT_EQ(ajenos.size(), 3u);
    for (const TEMPLIBROVENTAS& r : ajenos) EXPECT_EQ(r.EXENTOCONT.Value(), Monto("1.00"));
    // Unlike the first table, this one is emptied whole, including a row that the station did not
    // write.
    EXPECT_EQ(Access<TEMPLIBROVENTAS1>().Records(), 0);

    // The other station's run leaves this station's rows alone in turn.
    DCT::ESTACION = "CAJA02";
    // The only document is of day 5, so this run finds nothing to collect: it just empties its
    // station's three rows.
    ASSERT_TRUE(Construye(20, 31).has_value());
    EXPECT_TRUE(Renglones("CAJA02").empty());
    EXPECT_EQ(Renglones("CAJA01").size(), 1u);
}

TEST_F(ConstruyeLibroVentasTest, TheProgressWindowShowsTheStepsAndIsClosedAtTheEnd) {
    Tasas("16", "8");
    CPDOCUML d = Doc("N/D", "C-CONT", 5);
    d.ALICUOTA = Monto("16");
    d.MONTO = Monto("116.00");
    d.MONTOIVA = Monto("16.00");
    Agrega(d);
    // A note without any amounts, so the run also meets a document that has nothing to book.
    Agrega(Doc("N/D", "C-CONT", 6));
    ASSERT_TRUE(Construye(1, 31).has_value());
    // Checked after the run has returned: the window is closed and its three message lines are
    // blank again.
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
    EXPECT_EQ(GLO::MENSAJE.Clipped(), "");
    EXPECT_EQ(GLO::MENSAJE2.Clipped(), "");
    EXPECT_EQ(GLO::MENSAJE3.Clipped(), "");
}

// An agenda entry saved by the portal, a program of its own on the same
// database file.
bool GuardaEntradaDeAgenda(const QString& carpeta) {
    // Runs in the other process, so it opens a database of its own and reports through its return
    // value instead of through test macros.
    ConnectionSettings settings;
    settings.folder = carpeta;
    Database portal(settings);
    if (!portal.Open()) return false;
    VARAGENDA entrada;
    entrada.CODUSER = "ADMIN";
    entrada.FECHAAGENDA = DateOf(2024, 3, 15);
    entrada.TEXTOAGENDA = "Llamar al contador";
    // Written through the portal's own connection. A failed insert, for instance after waiting too
    // long for a lock, comes back as false.
    return Access(entrada, &portal).TryInsert() == Level::Benign;
}

TEST_F(ConstruyeLibroVentasTest, TheOtherProgramSavesWhileTheBookIsCollected) {
    Tasas("16", "8");
    // Enough documents for the desktop to be served many times over while
    // they are collected.
    constexpr int kDocumentos = 20000;
    // One transaction around all the inserts, since committing 20000 rows one by one would be
    // slow. It is committed before the run starts, so no lock of the setup is left to hold up the
    // portal.
    ASSERT_TRUE(Base().Begin());
    for (int i = 0; i < kDocumentos; ++i) {
        // Days 1 to 28, all inside the range collected below; the fiscal number is what tells the
        // documents apart.
        CPDOCUML d = Doc("N/D", "C-CONT", 1 + i % 28);
        d.NUMEROFISCAL = 100000 + i;
        d.ALICUOTA = Monto("16");
        d.MONTO = Monto("116.00");
        d.MONTOIVA = Monto("16.00");
        Agrega(d);
    }
    ASSERT_TRUE(Base().Commit());
    // The portal is its own process, started before this one opens the
    // file again, as the two programs are.
    Base().CloseThreadConnection();
    // The folder is captured by value, so the other process has its own copy of the path.
    OtherProgram portal([carpeta = Folder()] { return GuardaEntradaDeAgenda(carpeta); });

    // The portal saves once the first rows have been collected: the
    // progress line then names the row last collected.
    bool terminada = false;
    bool guardo = false;
    QString enCurso;
    std::function<void()> guardaDuranteLaColeccion;
    // Queued on the application, this runs whenever the collection lets events be handled. It puts
    // itself back in the queue until the progress line is longer than the bare "Procesando...",
    // that is, until a row has been named.
    guardaDuranteLaColeccion = [&] {
        if (terminada) return;
        if (GLO::MENSAJE3.Clipped().size() <= QStringLiteral("Procesando...").size()) {
            QMetaObject::invokeMethod(qApp, guardaDuranteLaColeccion, Qt::QueuedConnection);
            return;
        }
        // Noted before the save, so that an empty text afterwards means the portal never got its
        // turn.
        enCurso = GLO::MENSAJE3.Clipped();
        // This call is made from within the collection, which stands still until the portal is
        // done. If the collection held a write lock at this point, the portal could not outwait it
        // and its save would fail.
        guardo = portal.Run();
    };
    QMetaObject::invokeMethod(qApp, guardaDuranteLaColeccion, Qt::QueuedConnection);
    const bool construida = Construye(1, 31).has_value();
    // Order matters here. The queued function refers to local variables, so the flag is set first
    // and the events are then drained: a call still waiting sees the flag and returns without
    // queueing another before the locals go away.
    terminada = true;
    QCoreApplication::processEvents();

    EXPECT_TRUE(construida);
    // Without this check a run too quick for the portal would look like a portal that failed to
    // save.
    ASSERT_FALSE(enCurso.isEmpty()) << "the collection ended before the portal saved";
    EXPECT_TRUE(guardo) << "the portal's save waited on the collection and gave up, at " << enCurso.toStdString();
    EXPECT_EQ(Access<VARAGENDA>().Records(), 1);
    // One row for each document, each as the run alone gives it.
    EXPECT_EQ(Access<TEMPLIBROVENTAS>().Records(), kDocumentos);
    for (const TEMPLIBROVENTAS& r : Renglones()) EXPECT_EQ(r.TOTALACONT.Value(), Monto("116.00"));
}

TEST_F(ConstruyeLibroVentasTest, AReadFailureStopsTheRunWithItsErrorAndKeepsNothingOfIt) {
    Tasas("16", "8");
    // An invoice is needed here: it is summed from its lines, so the run has to read the detail
    // table, whereas a note is booked from its own amounts.
    CPDOCUML d = Doc("FAC", "C-CONT", 5);
    Agrega(d);
    AgregaLinea(d, "P1", "1", "100.00", "16", "16.00");
    // Removed only after the document and its line are stored, so the run finds the document and
    // fails on the detail.
    QuitaTabla("DETMOVML");
    EXPECT_FALSE(Construye(1, 31).has_value());
    ASSERT_EQ(messages.Messages().size(), 1u);
    // Only the start is compared, because the database's own error text follows it.
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error leyendo el detalle de los documentos. Error: "))
        << messages.Messages()[0].text.toStdString();
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Error");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
    // A failed run has to clean up as well: the progress window is closed and no partial book
    // stays behind.
    EXPECT_FALSE(WINDOW_MEN.IsOpen());
    EXPECT_TRUE(Renglones().empty());
}

TEST_F(ConstruyeLibroVentasTest, ADocumentTableThatCannotBeReadIsTold) {
    // Here the failure comes before any document is found, and it has its own text. One message is
    // expected, not one for each step that follows.
    QuitaTabla("CPDOCUML");
    EXPECT_FALSE(Construye(1, 31).has_value());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("Error leyendo documentos. Error: "));
}

// On the server a station empties its rows while another station (a
// process of its own) has a batch of its rows written and not yet
// confirmed, without waiting for it: also when its own rows, left by its
// last book, are most of the table.
class VaciaLibroVentasEnElServidor : public WindowTest {
protected:
    // Rows go into the database passed in, not into the current one. The number is padded to ten
    // digits, so 7 becomes 0000000007, and it starts over at 0 with each call.
    static void Renglones(const char* estacion, int cuantos, Database& base) {
        for (int i = 0; i < cuantos; ++i) {
            TEMPLIBROVENTAS renglon;
            renglon.ESTACION = estacion;
            renglon.NUMEROFISCAL = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
            ASSERT_EQ(Access(renglon, &base).Insert(), Level::Benign);
        }
    }
    // Counts in the current database, so MakeCurrent has to be called on the right one first.
    static long long DeLaEstacion(const char* estacion) {
        return Access<TEMPLIBROVENTAS>().Records({Predicate(QStringLiteral("ESTACION"), Op::Equal, estacion)});
    }
};

TEST_F(VaciaLibroVentasEnElServidor, DoesNotWaitForAnotherStationsOpenBatch) {
    if (!MariaDbAvailable()) GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
    const TestDatabase server(Backend::MariaDB);
    {
        auto base = server.Make();
        ASSERT_TRUE(base->Open({&TEMPLIBROVENTAS::Def()}));
        // 200 of the 203 rows belong to the station that will empty its own. With such a share a
        // server may read the whole table instead of the key, and then it also runs into the rows
        // that another station has locked.
        Renglones("CAJA02", 200, *base);
        Renglones("CAJA01", 3, *base);
    }
    // Waits a second for another station's lock (half its answer's wait).
    ConnectionSettings impaciente = server.Settings();
    impaciente.timeout = 2;
    // Prepared before this process opens its own connection below, with the settings captured by
    // value. The station set inside applies to that process alone.
    OtherProgram segunda([impaciente] {
        Database base(impaciente);
        if (!base.Open({&TEMPLIBROVENTAS::Def()})) return false;
        base.MakeCurrent();
        DCT::ESTACION = "CAJA02";
        return VaciaTempLibroVentas();
    });

    auto base = server.Make();
    ASSERT_TRUE(base->Open({&TEMPLIBROVENTAS::Def()}));
    base->MakeCurrent();
    ASSERT_TRUE(base->Begin());
    // Written but not committed: these five rows stay locked while the second station empties its
    // 200.
    Renglones("CAJA01", 5, *base);
    // Has to run between Begin and Commit, because after the commit there would be no lock left to
    // wait for.
    EXPECT_TRUE(segunda.Run()) << "the second station waited for the first one's batch and gave up";
    ASSERT_TRUE(base->Commit());
    EXPECT_EQ(DeLaEstacion("CAJA02"), 0);
    // The 3 rows from the setup and the 5 of the batch: the other station's emptying removed none
    // of them.
    EXPECT_EQ(DeLaEstacion("CAJA01"), 8);
}

}  // namespace
