#include "front/startup/ClavesEstacion.h"

#include "front/startup/GrabaConfiguracionEstacion.h"
#include "tests/front/startup/EntornoEstacion.h"

using namespace admin;

namespace {

// The workstation settings keys as the settings file's own description
// lists them, in the loader's order, each exactly as it is written.
const QStringList kCarpetas = {"RutaDatos", "Colombia", "Reportes", "Towind"};
const QStringList kEstacionAntesDeActiva = {"Impfiscal"};
const QStringList kEstacionTrasActiva = {
    "Gaveta", "Copias", "PuertoFiscal", "PuertoGaveta", "Visor", "PuertoVisor", "termicafiscal", "ivafiscal",
    "chequefactura", "Estacion", "Sucursal", "StringGaveta", "MsgVisorL1", "MsgVisorL2", "VisorComaPunto",
    "NroAutoriza", "FechaAutoriza", "NroPtoEmision"};
// The format files after "factura" and "usane" and before "factura2".
const QStringList kFormatos = {
    "nefac", "ajustesinventario", "cargosalinventario", "compra", "descargosdelinventario", "devolucioncompra",
    "devolucionfactura", "notaentregaprecios", "notaentrega", "notaentregacompra", "ordendecompra",
    "pedidosdecliente", "presupuesto", "trasladosentredepositos", "edocuentacxc", "edocuentacxp", "giros", "nc",
    "nd", "recibonc", "recibodecaja", "solicitud", "devolucionneventas", "devolucionnecompras", "ndcxp",
    "retfuentecom", "facturaespera", "propago", "procobro", "proretimp", "RptCierreD"};
// Each document's printer key; its port, copies and paper keys add "Puerto",
// "Copia" and "Papel", except the two invoices' (below).
const QStringList kImpresoras = {
    "impajustesinventario", "impcargosalinventario", "impcompra", "impdescargosdelinventario",
    "impdevolucioncompra", "impdevolucionfactura", "impnotaentregaprecios", "impnotaentrega",
    "impnotaentregacompra", "impordendecompra", "imppedidosdecliente", "imppresupuesto",
    "imptrasladosentredepositos", "impedocuentacxc", "impedocuentacxp", "impgiros", "impnc", "impnd",
    "imprecibonc", "imprecibodecaja", "impsolicitud", "impchequecobro", "impchequepago", "impdevolucionneventas",
    "impdevolucionnecompras", "IMPNDCXP", "impnefac", "impcombandp", "impcombannd", "impcombannc",
    "impretfuentecom", "impfacturaespera", "imppropago", "impprocobro", "impproretimp"};

QStringList ClavesDeImpresoras() {
    QStringList claves = {"impfactura",  "impfacPuerto",  "impfacCopia",  "impfacPapel",
                          "impfactura2", "impfacPuerto2", "impfacCopia2", "impfacPapel2"};
    for (const QString& impresora : kImpresoras)
        claves << impresora << impresora + "Puerto" << impresora + "Copia" << impresora + "Papel";
    return claves;
}

QStringList ClavesDeProductos() {
    QStringList claves;
    for (int n = 1; n <= 12; ++n) claves << QStringLiteral("AF%1").arg(n);
    return claves;
}

// "Activa" is read from and written to the electronic-invoicing section.
QStringList OrdenDeLectura() {
    return kCarpetas + kEstacionAntesDeActiva + QStringList{"[Factura Electronica]Activa"} + kEstacionTrasActiva +
           QStringList{"factura", "usane"} + kFormatos + QStringList{"factura2"} + ClavesDeImpresoras() +
           ClavesDeProductos();
}

// The saver leaves the folders out and writes "factura2" right after "factura".
QStringList ClavesGrabadasEnSistemas() {
    return kEstacionAntesDeActiva + kEstacionTrasActiva + QStringList{"factura", "factura2", "usane"} + kFormatos +
           ClavesDeImpresoras() + ClavesDeProductos();
}

// The keys of a section of a settings file's text, in file order.
QStringList ClavesDeSeccion(const QString& texto, const QString& seccion) {
    QStringList claves;
    bool dentro = false;
    for (const QString& linea : texto.split(QLatin1Char('\n'))) {
        const QString l = linea.trimmed();
        if (l.startsWith(QLatin1Char('[')))
            dentro = l.mid(1, l.size() - 2) == seccion;
        else if (dentro && l.contains(QLatin1Char('=')))
            claves << l.section(QLatin1Char('='), 0, 0).trimmed();
    }
    return claves;
}

using ClavesEstacionTest = EntornoEstacion;

TEST_F(ClavesEstacionTest, TheLoaderReadsTheDescribedKeysInTheirOrder) {
    QStringList leidas;
    for (const ClaveEstacion& c : ClavesEnOrdenDeLectura())
        leidas << (c.seccion == SeccionSistemas ? c.clave : "[" + c.seccion + "]" + c.clave);
    EXPECT_EQ(leidas, OrdenDeLectura());
}

TEST_F(ClavesEstacionTest, TheSaverWritesTheDescribed214KeysAndNoFolder) {
    ASSERT_TRUE(GrabaConfiguracionEstacion());
    const QString texto = LeeArchivo("Meridan.ini");
    const QStringList sistemas = ClavesDeSeccion(texto, "Sistemas");
    EXPECT_EQ(sistemas, ClavesGrabadasEnSistemas());
    EXPECT_EQ(ClavesDeSeccion(texto, "Factura Electronica"), QStringList{"Activa"});
    EXPECT_EQ(sistemas.size() + 1, 214);
}

TEST_F(ClavesEstacionTest, EveryKeyDefaultsToABlankButActivaToZero) {
    for (const ClaveEstacion& c : ClavesEnOrdenDeLectura())
        EXPECT_EQ(c.porDefecto, c.clave == "Activa" ? "0" : " ") << c.clave.toStdString();
}

// The general-parameters window edits the station's fiscal printer, drawer and
// display keys of the loader's table, the three payment VAT rates and the
// financial-transactions tax, which the main frame reads with the POS device.
TEST_F(ClavesEstacionTest, TheGeneralParametersAndTheFrameReadTheirKeysFromTheTable) {
    Dec<7, 2> a, b, c;
    QStringList parametros;
    for (const ClaveEstacion& clave : ClavesParametrosGenerales(a, b, c)) parametros << clave.clave;
    EXPECT_EQ(parametros, (QStringList{"Impfiscal", "Copias", "PuertoFiscal", "PuertoGaveta", "Visor", "PuertoVisor",
                                       "termicafiscal", "ivafiscal", "IVAA", "IVAB", "IVAC", "IGTF",
                                       "porcentajeIGTF"}));
    QStringList dispositivos;
    for (const ClaveEstacion& clave : ClavesDispositivos()) dispositivos << clave.clave;
    EXPECT_EQ(dispositivos, (QStringList{"zelbarpos", "IGTF", "porcentajeIGTF"}));

    EscribeArchivo("Meridan.ini", "[Sistemas]\nIVAB=12.5\nIGTF=1\nporcentajeIGTF=3\nCopias=2\n");
    DCT::IGTF = 0;
    GLO::COPIAS = 0;
    LeeClaves(IniFile(Ruta("Meridan.ini")), ClavesParametrosGenerales(a, b, c));
    EXPECT_EQ(b.Value(), *Decimal::Parse("12.5"));
    EXPECT_EQ(DCT::IGTF, 1);
    EXPECT_EQ(DCT::IGTFPORCENTAJE.Clipped(), "3");
    EXPECT_EQ(GLO::COPIAS, 2);
}

}  // namespace
