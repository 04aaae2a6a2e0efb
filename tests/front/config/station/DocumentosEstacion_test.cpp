/*
 * Checks the table that ties the printed documents of a workstation to their settings keys and
 * global variables. A key leads through DocumentoDeClave to a row of DocumentosEstacion, through
 * VariableDeClave to a text variable that can be set, and through ImpresoraDeClave to the printer,
 * port, copies and paper variables. The expected wiring is written out by hand for a selection of
 * documents, and a second test walks the whole table for duplicates, unbound keys and the number
 * per tab. The variables are program-wide globals, so the tests write to them directly.
 */
#include "front/config/station/DocumentosEstacion.h"

#include "common/globals.h"

#include <gtest/gtest.h>

namespace {

using namespace admin;

// A printed document as the workstation form's description gives it.
struct Esperado {
    PestanaEstacion pestana;
    const char* claveFormato;
    // Null for a document that has a printer but no format; its claveFormato is then empty.
    CString<125>* formato;
    const char* claveImpresora;
    // This and the three pointers after it are compared by address, so the test tells which
    // variable is wired and does not depend on what it holds.
    CString<125>* impresora;
    CString<125>* puerto;
    CString<125>* copias;
    CString<125>* papel;
};

TEST(DocumentosEstacion, EveryDocumentReachesTheVariablesItsKeysName) {
    using namespace DCT;
    using P = PestanaEstacion;
    // The names do not follow one pattern: impfactura goes with IMPFACPUERTO, while
    // impfacturaespera goes with IMPFACTURAESPERAPUERTO. That is why the variables are spelled out
    // here and not derived from the key.
    const Esperado esperados[] = {
        {P::Ventas, "factura", &FACTURA, "impfactura", &IMPFACTURA, &IMPFACPUERTO, &IMPFACCOPIA, &IMPFACPAPEL},
        {P::Ventas, "factura2", &FACTURA2, "impfactura2", &IMPFACTURA2, &IMPFACPUERTO2, &IMPFACCOPIA2, &IMPFACPAPEL2},
        {P::Ventas, "nefac", &NEFAC, "impnefac", &IMPNEFAC, &IMPNEFACPUERTO, &IMPNEFACCOPIA, &IMPNEFACPAPEL},
        {P::Ventas, "devolucionfactura", &DEVOLUCIONFACTURA, "impdevolucionfactura", &IMPDEVOLUCIONFACTURA,
         &IMPDEVFACPUERTO, &IMPDEVFACCOPIA, &IMPDEVFACPAPEL},
        {P::Ventas, "facturaespera", &FACTURAESPERA, "impfacturaespera", &IMPFACTURAESPERA,
         &IMPFACTURAESPERAPUERTO, &IMPFACTURAESPERACOPIA, &IMPFACTURAESPERAPAPEL},
        {P::Ventas, "presupuesto", &PRESUPUESTO, "imppresupuesto", &IMPPRESUPUESTO, &IMPPRESPUERTO, &IMPPRESCOPIA,
         &IMPPRESPAPEL},
        {P::Compras, "devolucionnecompras", &DEVOLUCIONNECOMPRAS, "impdevolucionnecompras", &IMPDEVOLUCIONNECOMPRAS,
         &IMPDEVOLUCIONNECOMPRASPUERTO, &IMPDEVOLUCIONNECOMPRASCOPIA, &IMPDEVOLUCIONNECOMPRASPAPEL},
        {P::Compras, "proretimp", &FORMATORETIMP, "impproretimp", &FORMATORETIMPIMPRESORA, &FORMATORETIMPPUERTO,
         &FORMATORETIMPCOPIA, &FORMATORETIMPPAPEL},
        {P::Inventario, "cargosalinventario", &CARGOSALINVENTARIO, "impcargosalinventario", &IMPCARGOSINVENTARIO,
         &IMPCARINVPUERTO, &IMPCARINVCOPIA, &IMPCARINVPAPEL},
        {P::Inventario, "descargosdelinventario", &DESCARGOSDELINVENTARIO, "impdescargosdelinventario",
         &IMPDESCARGOSDELINVENTARIO, &IMPDESPUERTO, &IMPDESCOPIA, &IMPDESPAPEL},
        {P::CxcCxp, "ndcxp", &NDCXP, "IMPNDCXP", &IMPNDCXP, &IMPNDCXPPUERTO, &IMPNDCXPCOPIA, &IMPNDCXPPAPEL},
        {P::CxcCxp, "propago", &FORMATOPRGPAGOS, "imppropago", &FORMATOPRGPAGOSIMPRESORA, &FORMATOPRGPAGOSPUERTO,
         &FORMATOPRGPAGOSCOPIA, &FORMATOPRGPAGOSPAPEL},
        {P::CxcCxp, "procobro", &FORMATOPRGCOBROS, "impprocobro", &FORMATOPRGCOBROSIMPRESORA,
         &FORMATOPRGCOBROSPUERTO, &FORMATOPRGCOBROSCOPIA, &FORMATOPRGCOBROSPAPEL},
        {P::BancosCaja, "", nullptr, "impchequecobro", &IMPCHEQUECOBRO, &IMPCHEQUECOBROPUERTO, &IMPCHEQUECOBROCOPIA,
         &IMPCHEQUECOBROPAPEL},
        {P::BancosCaja, "", nullptr, "impcombannc", &IMPCOMBANNC, &IMPCOMBANNCPUERTO, &IMPCOMBANNCCOPIA,
         &IMPCOMBANNCPAPEL},
    };
    for (const Esperado& e : esperados) {
        const QString clave = QString::fromLatin1(e.claveImpresora);
        const int fila = DocumentoDeClave(clave);
        // Row 0 is a valid answer and -1 means not found. The assertion stops the test before a
        // negative row is used as an index.
        ASSERT_GE(fila, 0) << e.claveImpresora;
        const DocumentoEstacion& d = DocumentosEstacion().at(fila);
        EXPECT_EQ(d.pestana, e.pestana) << e.claveImpresora;
        EXPECT_EQ(d.claveFormato, QString::fromLatin1(e.claveFormato)) << e.claveImpresora;
        if (e.formato) {
            // Written through the key and read from the global itself, which shows that both are
            // the same storage.
            VariableDeClave(d.claveFormato).SetText("formato de prueba");
            EXPECT_EQ(e.formato->Str(), "formato de prueba") << e.claveFormato;
        }
        const ImpresoraDocumento impresora = ImpresoraDeClave(clave);
        EXPECT_EQ(impresora.impresora, e.impresora) << e.claveImpresora;
        EXPECT_EQ(impresora.puerto, e.puerto) << e.claveImpresora;
        EXPECT_EQ(impresora.copias, e.copias) << e.claveImpresora;
        EXPECT_EQ(impresora.papel, e.papel) << e.claveImpresora;
    }
}

TEST(DocumentosEstacion, EachTabHoldsItsDocumentsAndNoDocumentIsListedTwice) {
    std::map<PestanaEstacion, int> porPestana;
    QStringList claves;
    for (const DocumentoEstacion& d : DocumentosEstacion()) {
        ++porPestana[d.pestana];
        for (const QString& clave : {d.claveFormato, d.claveImpresora}) {
            // A document may lack a format or a printer. Its empty key is passed over, or the
            // second such document would count as a duplicate.
            if (clave.isEmpty()) continue;
            // Compared without regard to case, so two keys that differ only in capitals count as
            // one. Format and printer keys share the one list, so neither may repeat the other.
            EXPECT_FALSE(claves.contains(clave, Qt::CaseInsensitive)) << clave.toStdString();
            EXPECT_TRUE(VariableDeClave(clave).IsBound()) << clave.toStdString();
            claves << clave;
        }
    }
    // The five counts add up to 36 documents. Adding or moving one in the table means changing the
    // count of its tab here.
    EXPECT_EQ(porPestana[PestanaEstacion::Ventas], 9);
    EXPECT_EQ(porPestana[PestanaEstacion::Compras], 7);
    EXPECT_EQ(porPestana[PestanaEstacion::Inventario], 3);
    EXPECT_EQ(porPestana[PestanaEstacion::CxcCxp], 11);
    EXPECT_EQ(porPestana[PestanaEstacion::BancosCaja], 6);
}

TEST(DocumentosEstacion, TheDailyClosingReportHasAFormatOfTwoHundredAndFiftyCharactersAndNoPrinter) {
    const int fila = DocumentoDeClave(QStringLiteral("rptcierred"));
    ASSERT_GE(fila, 0);
    EXPECT_TRUE(DocumentosEstacion().at(fila).claveImpresora.isEmpty());
    const QString largo(250, QLatin1Char('x'));
    // 252 characters are set and the first 250 must remain, so yz is cut off. The key has capitals
    // here and none in the lookup above, and both spellings must be found.
    VariableDeClave(QStringLiteral("RptCierreD")).SetText(largo + QStringLiteral("yz"));
    EXPECT_EQ(DCT::RPTCIERREDIARIO.Str(), largo);
    // Some rows have an empty key, so an empty search text must give -1 and not the first of those
    // rows.
    EXPECT_EQ(DocumentoDeClave(QString()), -1);
    EXPECT_EQ(DocumentoDeClave(QStringLiteral("ajustesinventario")), -1);
}

}  // namespace
