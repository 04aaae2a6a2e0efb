// Every entry of every window of Quillon, filled in as a person does: each
// reached by Tab, and by Enter where the window moves on with Enter, its
// keys typed one by one. What is typed is what the entry holds, and what the
// window shows again once opened on what it kept; a code typed to its full
// length in capitals shows whole. The values and the way they show come from
// the windows' own descriptions (pictures, lists), not from the code.
#include "common/data/FileManager.h"
#include "common/data/tables/CONCEPTOSRET.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/DEPARTML.h"
#include "common/data/tables/GRUPOS.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/LINEAS.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/PROCLIML.h"
#include "common/data/tables/ALMACEN.h"
#include "common/data/tables/VENDEDORES.h"
#include "common/data/tables/ZONAS.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/data/tables/ENTIDADGEO1.h"
#include "common/data/tables/ENTIDADGEO2.h"
#include "common/data/tables/ENTIDADGEO3.h"
#include "common/data/tables/TIPOSIMPRESORA.h"
#include "common/data/tables/TIPOSMONEDA.h"
#include "common/data/tables/TIPTRAN.h"
#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/globals_factelec.h"
#include "common/globals_station.h"
#include "common/settings/IniFile.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/TypedEntries.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/SelectorCodigos.h"
#include "common/ui/WindowManager.h"
#include "common/windows/SELECDEPARTAMENTOS.h"
#include "common/windows/SELECGRUPOS.h"
#include "common/windows/SELECLINEAS.h"
#include "front/config/catalogues/CambioMoneda.h"
#include "front/config/catalogues/MantenimientoRegion.h"
#include "front/config/catalogues/TipTran_Brw.h"
#include "front/config/catalogues/TiposMoneda.h"
#include "front/config/catalogues/UpdateTiposMoneda.h"
#include "front/config/company/ConceptosRet_brw.h"
#include "front/config/company/Conceptosret_Frm.h"
#include "front/config/company/UpdateParameML.h"
#include "front/config/company/Update_Form_RD.h"
#include "front/config/notifications/Update_Detalle_DNotify.h"
#include "front/config/notifications/Update_USU_NotiFy.h"
#include "front/config/station/FacturaElectronicaConfig.h"
#include "front/config/station/SeleccInventario_POS.h"
#include "front/config/station/UpdateParaEstacion.h"
#include "front/config/station/UpdateParaEstacion_POS.h"
#include "front/config/station/TiposImpresora_Frm.h"
#include "front/config/users/Pideususario_copia.h"
#include "front/config/users/Usuarios.h"
#include "front/config/users/Usuarios_Frm.h"
#include "front/menu/CambioFecha.h"
#include "front/specialops/GoogleMaps.h"
#include "front/specialops/IndiqueFechasExcel.h"
#include "front/specialops/PideFechadesdeHasta.h"
#include "front/specialops/SeniatTXT_Win.h"
#include "front/specialops/VentanaIndiqueFechas.h"
#include "front/startup/Login.h"
#include "platform/testing/NoWebBrowser.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace {

void Request(int request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = 0;
}

// A record read by its key into its buffer, as the list hands it to its form.
template <typename Table>
void Read(const KeyName& key) {
    EXPECT_EQ(Access<Table>().Fetch(key), Level::Benign);
}

namespace Moneda = admin::UpdateTiposMonedaFeq;
namespace Concepto = admin::Conceptosret_FrmFeq;

// The six entries of a taxpayer class's page of the withholding concept.
std::vector<TypedEntry> ClassEntries(int clase, int page) {
    using namespace Concepto;
    return {
        {Clase(clase, Retencion), "12", "12.00", page},
        {Clase(clase, Monto), "1500000", "1,500,000.00", page},
        {Clase(clase, Sustraendo), "83.33", "83.33", page},
        {Clase(clase, Clasificacion), "Honorarios", "Honorarios", page},
        {Clase(clase, Referencia), "Art. 9 num. 1", "Art. 9 num. 1", page},
    };
}

std::vector<TypedEntry> ConceptEntries() {
    using namespace Concepto;
    std::vector<TypedEntry> entries = {
        {Codigo, "22", "22"},
        {Nombre, "Servicios de vigilancia", "Servicios de vigilancia"},
        {Proximo, "45", "000045"},
    };
    const int pages[] = {TabPNR, TabPJD, TabPNNR, TabPJND};
    for (int clase = 0; clase < 4; ++clase) {
        const std::vector<TypedEntry> own = ClassEntries(clase, pages[clase]);
        entries.insert(entries.end(), own.begin(), own.end());
    }
    return entries;
}

// A transaction type, so that the list opens on its rows rather than seeding its default set.
void ATransactionType() {
    TIP = TIPTRAN();
    TIP.TIPTRAN_ = "FAC";
    TIP.NOMBRE = "Factura";
    EXPECT_EQ(Access<TIPTRAN>().Insert(), Level::Benign);
}

namespace Impresora = admin::TiposImpresora_FrmFeq;
namespace Nivel = admin::MantenimientoRegionFeq;
namespace Fechas = admin::VentanaIndiqueFechasFeq;
namespace FechasExcel = admin::IndiqueFechasExcelFeq;

// The dates a window asks for, in its picture dd/mm/yyyy.
std::vector<TypedEntry> Dates(int from, int to) {
    return {{from, "01/03/2024", "01/03/2024"}, {to, "31/03/2024", "31/03/2024"}};
}

// A level of the geographic entities, its parent's name in the parent's buffer.
EntryWindow RegionLevel(const char* window, int level, const char* name, std::function<void()> read) {
    return {window, [level] { Request(InsertRecord); admin::MantenimientoRegion(level); },
            {{Nivel::Nombre, name, name}}, Nivel::Aceptar,
            [level, read] {
                read();
                Request(ViewRecord);
                admin::MantenimientoRegion(level);
            }};
}

namespace Suscripcion = admin::Update_Detalle_DNotifyFeq;
namespace Destinatario = admin::Update_USU_NotiFyFeq;
namespace Correlativos = admin::Update_Form_RDFeq;
namespace Selector = SelectorCodigosFeq;

// A subscription of the user to an event, in the buffer as its list leaves it.
void ASubscription() {
    SECD = SECUSUDNOTIFY();
    SECD.CODUSER = "ADMIN";
    SECD.TIPOMODULO = "CXC";
    SECD.NROSUSCRIPCION = 3;
    SECD.EVENTOSUSCRIPCION = "Cobro recibido";
    EXPECT_EQ(Access<SECUSUDNOTIFY>().Insert(), Level::Benign);
}

// The four categories of receipts, each with its invoices' and credit notes'
// prefix, next number and range; the numbers show in eight places with
// leading zeros.
std::vector<TypedEntry> ReceiptNumbering() {
    using namespace Correlativos;
    std::vector<TypedEntry> entries;
    for (int categoria = 0; categoria < 4; ++categoria) {
        const QString serie = QStringLiteral("B0%1").arg(categoria + 1);
        const auto entry = [categoria](Campo campo) { return Entrada(categoria, campo); };
        entries.push_back({entry(PrefijoFactura), serie, serie});
        entries.push_back({entry(ProximaFactura), "125", "00000125"});
        entries.push_back({entry(DesdeFactura), "1", "00000001"});
        entries.push_back({entry(HastaFactura), "50000000", "50000000"});
        entries.push_back({entry(PrefijoNC), serie + "NC", serie + "NC"});
        entries.push_back({entry(ProximaNC), "7", "00000007"});
        entries.push_back({entry(DesdeNC), "1", "00000001"});
        entries.push_back({entry(HastaNC), "99999999", "99999999"});
    }
    return entries;
}

namespace Parametros = admin::UpdateParameMLFeq;

// The company record as the general parameters open on it: the days until a
// document falls due are 30, and inventory category 1 is in use.
void TheCompanyAsItStands() {
    PARAMEML fila;
    fila.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>(fila).Fetch(PARAMEML::KEYPAR01), Level::Benign);
    fila.DIASVEN = 30;
    fila.CAT1 = 1;
    ASSERT_EQ(Access<PARAMEML>(fila).Update(), Level::Benign);
    INV = INVENTML();
    INV.CODPRO = "SERV01";
    INV.DESCRIP1 = "Servicio de entrega";
    EXPECT_EQ(Access<INVENTML>().Insert(), Level::Benign);
}

void GeneralParameters() {
    TheCompanyAsItStands();
    admin::UpdateParameML(LeeInstalacion());
}

// What shows every group of the general parameters: the switches that
// show the automatic service number, the special regime, the special
// taxpayer's withholding, the tax discount, the second and third taxes, the
// financial-transactions tax, the statistics period, the enquiries in another
// currency, the customers' additional fields, text messages and the
// notification service.
void ShowEveryGroup(Script& s) {
    using namespace Parametros;
    const std::pair<int, std::vector<int>> switches[] = {
        {TabCorrelativos, {NroAutoSer, FacXRegimen}},
        {TabImpuestos, {ConEspecial, ActivarIvaReducido, ActImp2, ActImp3, Igtf}},
        {TabFinancieros, {AplicaEstadProd}},
        {TabOtraMoneda, {Reconversion + 2}},
        {TabCamposAdicionales, {UsaCamposAdd}},
        {TabSms, {ActMsn}},
        {TabDravik, {ActivarDravik}},
    };
    for (const auto& [page, boxes] : switches) {
        s.Do([page](WindowManager& w) { w.Window().Select(page); });
        for (int box : boxes) s.Press(box);
    }
}

std::vector<TypedEntry> GeneralParameterEntries() {
    using namespace Parametros;
    std::vector<TypedEntry> entries = {
        {Nombre, "Distribuidora Los Andes, C.A.", "Distribuidora Los Andes, C.A."},
        {Direcc1, "Av. Urdaneta, Esq. Ibarras", "Av. Urdaneta, Esq. Ibarras"},
        {Direcc2, "Edif. Karam, piso 3", "Edif. Karam, piso 3"},
        {NumTel, "0212-5641234", "0212-5641234"},
        {IdFiscal, "R.I.F.", "R.I.F.", TabCorrelativos},
        {NumFiscal, "J-31234567-8", "J-31234567-8", TabCorrelativos},
        {IdFiscal2, "N.I.T.", "N.I.T.", TabCorrelativos},
        {NumFiscal2, "4455667", "4455667", TabCorrelativos},
        {NroEstablecimiento, "0001", "0001", TabCorrelativos},
        {Parametros::Moneda, "Bolívares", "Bolívares", TabCorrelativos},
        {ContadorSer, "15", "000015", TabCorrelativos},
        {NomRegimen1, "General", "General", TabCorrelativos},
        {NomRegimen2, "Especial", "Especial", TabCorrelativos},
        {NroIniFac2, "5", "000005", TabCorrelativos},
    };
    // The document counters, each a number of six places with leading zeros.
    int next = 101;
    for (int counter = NroIniFac; counter <= NroIniAju; ++counter, ++next)
        entries.push_back({counter, QString::number(next), QStringLiteral("%1").arg(next, 6, 10, QLatin1Char('0')),
                           TabCorrelativos});
    const std::vector<TypedEntry> rest = {
        {Copias, "2", "02", TabFinancieros},
        {DiasVen, "45", "45", TabFinancieros},
        {TitPrecio1, "Detal", "Detal", TabFinancieros},
        {TitPrecio2, "Mayor", "Mayor", TabFinancieros},
        {TitPrecio3, "Oferta", "Oferta", TabFinancieros},
        {PosInicialCodRef, "1", "1", TabFinancieros},
        {LargoCodRef, "13", "13", TabFinancieros},
        {PosInicialMedida, "14", "14", TabFinancieros},
        {LargoMedida, "6", "6", TabFinancieros},
        {FecCierre, "3/2024", "3/2024", TabFinancieros},
        {FecPerIni, "01/01/2024", "01/01/2024", TabFinancieros},
        {FecPerFin, "31/12/2024", "31/12/2024", TabFinancieros},
        {CodPro, "SERV01", "SERV01", TabFinancieros},
        {CodProFor, "MONTOPRODUCTOS*0.1", "MONTOPRODUCTOS*0.1", TabFinancieros},
        {IdImpuesto, "I.V.A.", "I.V.A.", TabImpuestos},
        {ImpPor, "16", "16.00", TabImpuestos},
        {MontoMaxDctoIva, "2000000", "2,000,000.00", TabImpuestos},
        {MontoMaxDctoIva2, "5000000", "5,000,000.00", TabImpuestos},
        {PorA, "16", "16.00", TabImpuestos},
        {PorB, "8", "8.00", TabImpuestos},
        {PorC, "9", "9.00", TabImpuestos},
        {IdImpuesto2, "I.S.L.R.", "I.S.L.R.", TabImpuestos},
        {ImpPor2, "3", "3.00", TabImpuestos},
        {IdImpuesto3, "I.M.", "I.M.", TabImpuestos},
        {ImpPor3, "1.5", "1.50", TabImpuestos},
        {PorRetImp, "75", "75.00", TabImpuestos},
        {PorRetImpCli, "100", "100.00", TabImpuestos},
        {IgtfPorcentaje, "3", "3", TabImpuestos},
        {IgtfValor, "36.50", "36.50", TabImpuestos},
        {IgtfDescripcion, "Dólar", "Dólar", TabImpuestos},
        {NomCat1, "Departamento", "Departamento", TabClasificadores},
        {NomCat2, "Grupo", "Grupo", TabClasificadores},
        {NomCat3, "Línea", "Línea", TabClasificadores},
        {NomDetDir1, "Estado:", "Estado:", TabClasificadores},
        {NomDetDir2, "Ciudad:", "Ciudad:", TabClasificadores},
        {NomDetDir3, "Municipio:", "Municipio:", TabClasificadores},
        {NombreMoneda, "Dólar", "Dólar", TabOtraMoneda},
        {FactorConversion, "36.5", "36.50", TabOtraMoneda},
        {NombreTablaAdic, "Datos extra", "Datos extra", TabCamposAdicionales},
    };
    entries.insert(entries.end(), rest.begin(), rest.end());
    for (int n = 1; n <= 10; ++n) {
        const QString name = QStringLiteral("Campo %1").arg(n);
        entries.push_back({CampoAdicional(n), name, name, TabCamposAdicionales});
    }
    for (int n = 1; n <= 10; ++n) {
        const QString line = QStringLiteral("Línea %1").arg(n);
        entries.push_back({NomObserv(n), line, line, TabObservaciones});
        entries.push_back({LngObs(n), "45", "45", TabObservaciones});
    }
    for (int n = 1; n <= 10; ++n) entries.push_back({DesAmp(n), "70", "70", TabObservaciones});
    const std::vector<TypedEntry> services = {
        {UsuarioSms, "andes", "andes", TabSms},
        {ClaveSms, "Clave-SMS1", "Clave-SMS1", TabSms},
        {NumeroMovil1, "1234567", "1234567", TabSms},
        {NumeroMovil2, "7654321", "7654321", TabSms},
        {Token, "TK-2024-XYZ", "TK-2024-XYZ", TabDravik},
        {Host, "avisos.losandes.com.ve", "avisos.losandes.com.ve", TabDravik},
        {Puerto, "7000", "7,000", TabDravik},
        // The company's account at the services, the same two fields as on the text messages' tab.
        {UsuarioEmpresa, "andes", "andes", TabDravik},
        {ClaveEmpresa, "Clave-SMS1", "Clave-SMS1", TabDravik},
    };
    entries.insert(entries.end(), services.begin(), services.end());
    return entries;
}

namespace Estacion = admin::UpdateParaEstacionFeq;
namespace Pos = admin::UpdateParaEstacion_POSFeq;

// Products the programmed keys and the quick-sale buttons name.
void Products() {
    for (const char* code : {"A001", "A002"}) {
        INV = INVENTML();
        INV.CODPRO = code;
        INV.DESCRIP1 = "Arroz blanco";
        EXPECT_EQ(Access<INVENTML>().Insert(), Level::Benign);
    }
}

// A printer type the station's fiscal printer is of.
void APrinterType() {
    TIMP = TIPOSIMPRESORA();
    TIMP.MODELOIMPFISCAL = 220;
    TIMP.NOMBREIMPFISCAL = "TM-T20II";
    EXPECT_EQ(Access<TIPOSIMPRESORA>().Insert(), Level::Benign);
}

void StationParameters() {
    Products();
    APrinterType();
    // Invoicing by tax regime shows the second invoice's row.
    DCT::FACXREGIMEN = 1;
    admin::UpdateParaEstacion(LeeInstalacion());
}

// The switches of the delivery note with invoice, the fiscal printer, the
// drawer and the pole display, which show their fields.
void ShowStationGroups(Script& s) {
    using namespace Estacion;
    const std::pair<int, int> switches[] = {
        {Ventas, UsaNotaEntrega}, {ImpresoraFiscal, UsaImpresoraFiscal}, {GavetaVisor, UsaGaveta}, {GavetaVisor, UsaVisor},
    };
    for (const auto& [page, box] : switches) {
        s.Do([page](WindowManager& w) { w.Window().Select(page); });
        s.Press(box);
    }
}

std::vector<TypedEntry> StationEntries() {
    using namespace Estacion;
    std::vector<TypedEntry> entries = {
        {Estacion::Estacion, "WW088", "WW088", Datos},
        {Sucursal, "M09", "M09", Datos},
        {NroAutoriza, "AUT-2024-0000123456X", "AUT-2024-0000123456X", Datos},
        {FechaAutoriza, "15/01/2024", "15/01/2024", Datos},
        {NroPtoEmision, "PTO-EMISION-00000099", "PTO-EMISION-00000099", Datos},
        {Copias, "2", "02", Ventas},
    };
    // The report format of each document, by the tab it is on (rows 30 to 34
    // are the bank documents, which have a printer and no format).
    const std::pair<int, std::pair<int, int>> formats[] = {
        {Ventas, {0, 8}}, {Compras, {9, 15}}, {Inventario, {16, 18}}, {CxcCxp, {19, 29}}, {BancosCaja, {35, 35}},
    };
    for (const auto& [page, rows] : formats)
        for (int row = rows.first; row <= rows.second; ++row) {
            const QString file = QStringLiteral("formato%1.frx").arg(row);
            entries.push_back({Formato(row), file, file, page});
        }
    for (int n = 3; n <= 12; ++n) entries.push_back({Tecla(n), "A001", "A001", Teclas});
    const std::vector<TypedEntry> devices = {
        {NumItems, "3", "3.0", ImpresoraFiscal},
        {NumTotales, "2", "2.0", ImpresoraFiscal},
        {IpAddress, "10.0.0.25", "10.0.0.25", ImpresoraFiscal},
        {Port, "9100", "9100", ImpresoraFiscal},
        {NroColumnas, "40", "40", ImpresoraFiscal},
        {Modelo, "220", "220", ImpresoraFiscal},
        {SerialImpresora, "Z1A2345678", "Z1A2345678", ImpresoraFiscal},
        {StringGavetaFiscal, "27,112,0,25,250", "27,112,0,25,250", ImpresoraFiscal},
        {StringGaveta, "27,112", "27,112", GavetaVisor},
        {MensajeLinea1, "Bienvenidos", "Bienvenidos", GavetaVisor},
        {MensajeLinea2, "Gracias, vuelva", "Gracias, vuelva", GavetaVisor},
        // The display's test values, which nothing keeps.
        {PrecioPrueba, "12.5", {}, GavetaVisor},
        {NombreProductoPrueba, "Arroz blanco", {}, GavetaVisor},
    };
    entries.insert(entries.end(), devices.begin(), devices.end());
    return entries;
}

// The point of sale's programmed keys and its two pages of 25 quick-sale
// buttons: a picture (which Tab skips), a product and a caption each.
std::vector<TypedEntry> PointOfSaleEntries() {
    using namespace Pos;
    std::vector<TypedEntry> entries;
    for (int n = 3; n <= 12; ++n) entries.push_back({Tecla(n), "A002", "A002", Teclas});
    for (int p = 1; p <= 2; ++p) {
        const int page = p == 1 ? Pagina1 : Pagina2;
        const QString label = QStringLiteral("Página %1").arg(p);
        entries.push_back({Etiqueta(p), label, label, page});
        for (int b = 1; b <= 25; ++b) {
            const QString picture = QStringLiteral("/srv/pos/boton_%1_%2.png").arg(p).arg(b);
            const QString caption = QStringLiteral("Botón %1-%2").arg(p).arg(b);
            entries.push_back({Imagen(p, b), picture, picture, page, Arrive::ByClick});
            entries.push_back({Producto(p, b), "A001", "A001", page});
            entries.push_back({Descripcion(p, b), caption, caption, page});
        }
    }
    return entries;
}

namespace Usuario = admin::Usuarios_FrmFeq;

// What the user form's defaults name: a customer, a seller, a warehouse, a
// department, a group, a line and a zone.
void TheUsersDefaults() {
    PRO = PROCLIML();
    PRO.TIPO = 1;
    PRO.CODIGO = "C001";
    PRO.DESCRIP = "Cliente de contado";
    EXPECT_EQ(Access<PROCLIML>().Insert(), Level::Benign);
    VEN = VENDEDORES();
    VEN.CODIGO = "V01";
    VEN.NOMBRE = "Ventas directas";
    EXPECT_EQ(Access<VENDEDORES>().Insert(), Level::Benign);
    ALM = ALMACEN();
    ALM.CODIGO = "A01";
    ALM.DESCRIPCION = "Mostrador";
    EXPECT_EQ(Access<ALMACEN>().Insert(), Level::Benign);
    DEP = DEPARTML();
    DEP.CODDEP = "01";
    DEP.DESCRIP = "Víveres";
    EXPECT_EQ(Access<DEPARTML>().Insert(), Level::Benign);
    GRU = GRUPOS();
    GRU.DESCRIP = "Bebidas";
    EXPECT_EQ(Access<GRUPOS>().Insert(), Level::Benign);
    LIN = LINEAS();
    LIN.DESCRIP = "Enlatados";
    EXPECT_EQ(Access<LINEAS>().Insert(), Level::Benign);
    ZON = ZONAS();
    ZON.CODIGO = "07";
    ZON.NOMBRE = "Oriente";
    EXPECT_EQ(Access<ZONAS>().Insert(), Level::Benign);
}

void NewUser() {
    TheUsersDefaults();
    // Text messages are in use: the form shows their tab.
    DCT::ACT_MSN = 1;
    SEC = SECUSUML();
    Request(InsertRecord);
    admin::Usuarios_Frm();
}

// The rights that show the tabs and groups with entries: the password's
// renewal, sales with invoicing and its details and quick customers,
// purchases, receivables and personal text messages.
void ShowEveryRight(Script& s) {
    using namespace Usuario;
    s.Press(VENCE);
    const std::pair<int, std::vector<int>> rights[] = {
        {TabDatosGenerales, {ACCCXC}},
        {TabAccesos, {ACCFAC, ACCCOM}},
        {TabMovVentas, {FACFACTURACION}},
        {TabFacturas, {ACTCREDITO}},
        {TabFacturasCont, {ACTIVARTELEFONOS, CREACLIENTE, CARGACLIRAP}},
        {TabSMS, {PERSONALES_SMS}},
    };
    for (const auto& [page, boxes] : rights) {
        s.Do([page](WindowManager& w) { w.Window().Select(page); });
        for (int box : boxes) s.Press(box);
    }
}

std::vector<TypedEntry> UserEntries() {
    using namespace Usuario;
    return {
        {CODUSER, "MARIA01", "MARIA01"},
        {DESCRIP, "María Fernanda Rodríguez", "María Fernanda Rodríguez"},
        {CLAVE, "Clave123", "Clave123"},
        {DIASVENCE, "30", "30"},
        {ACCPRE, "Nombre de mi mascota", "Nombre de mi mascota"},
        {ACCRES, "Firulais", "Firulais"},
        {VALNIVEL1, "01", "01", TabAccesos},
        {VALNIVEL2, "Bebidas", "Bebidas", TabAccesos},
        {VALNIVEL3, "Enlatados", "Enlatados", TabAccesos},
        {ZOMMRPTDEFAULT, "120", "120 %", TabAccesos, Arrive::ByKey, "120 %"},
        {VALCLIENTE, "C001", "C001", TabFacturas},
        {VALVENDEDOR, "V01", "V01", TabFacturas},
        {VALDEPOSITO, "A01", "A01", TabFacturas},
        {VALDIASVENC, "15", "15", TabFacturas},
        {CANMAXITEM, "40", "40", TabFacturas},
        {NOMBRECAMPOSINO, "¿Entrega?", "¿Entrega?", TabFacturasCont},
        {NOMBRECAMPO1, "Placa", "Placa", TabFacturasCont},
        {NOMBRECAMPO2, "Chofer", "Chofer", TabFacturasCont},
        {PORMAXDESPAR, "10", "10.00", TabCargaClientes},
        {PORMAXDESGLO, "5", "5.00", TabCargaClientes},
        {CLIRAPMTOCREDI, "1500000", "1,500,000.00", TabCargaClientes},
        {CLIRAPDIASCRED, "30", "30", TabCargaClientes},
        {CLIRAPCODZONA, "07", "07", TabCargaClientes},
        {VALDEPOSITOCOM, "A01", "A01", TabMovCompras},
        {VALCOBRADOR, "V01", "V01", TabCxC},
        {USUARIO_SMS, "maria.sms", "maria.sms", TabSMS},
        {CLAVE_SMS, "Sms-2024", "Sms-2024", TabSMS},
    };
}

namespace FacturaElectronica = admin::FacturaElectronicaConfigFeq;
namespace Mapas = admin::GoogleMapsFeq;

void ElectronicInvoicing() {
    EXPECT_TRUE(IniFile(QStringLiteral("Meridan.ini"))
                    .Write(QStringLiteral("Factura Electronica"), QStringLiteral("Activa"), QStringLiteral("1")));
    admin::FacturaElectronicaConfig();
}

// The service's access and the numbering of its three documents, in test
// mode, where the e-mail shows too.
std::vector<TypedEntry> ElectronicInvoicingEntries() {
    using namespace FacturaElectronica;
    std::vector<TypedEntry> entries = {
        {Token, "TK-EMPRESA-0001", "TK-EMPRESA-0001"},
        {TokenPassword, "Secreto-99", "Secreto-99"},
        {Url, "https://factura.example/api", "https://factura.example/api"},
        {FacturaElectronica::Usuario, "losandes", "losandes"},
        {Clave, "Clave-FE1", "Clave-FE1"},
        {Correo, "facturas@losandes.com.ve", "facturas@losandes.com.ve"},
    };
    const char* prefixes[] = {"FAC-", "NC-", "ND-"};
    for (int document = 0; document < 3; ++document) {
        entries.push_back({Documento(document, Ultima), "125", "125"});
        entries.push_back({Documento(document, Prefijo), prefixes[document], prefixes[document]});
        entries.push_back({Documento(document, Desde), "1", "1"});
        entries.push_back({Documento(document, Hasta), "500000", "500000"});
    }
    return entries;
}

void MapViewer() {
    const NoWebBrowser::Installed noBrowser;
    admin::GoogleMaps(LeeInstalacion());
}

const std::vector<EntryWindow> kWindows = {
    {"UpdateTiposMoneda", [] { Request(InsertRecord); admin::UpdateTiposMoneda(); },
     {{Moneda::Signo, "EUR", "EUR"}, {Moneda::Factor, "40", "40.00"}}, Moneda::Aceptar,
     [] {
         TMO.CODIGO = "EUR";
         Read<TIPOSMONEDA>(TIPOSMONEDA::KEYTMO01);
         Request(ViewRecord);
         admin::UpdateTiposMoneda();
     }},
    {"Conceptosret_Frm", [] { Request(InsertRecord); admin::Conceptosret_Frm(); }, ConceptEntries(), Concepto::Aceptar,
     [] {
         RET.CODRET = "22";
         Read<CONCEPTOSRET>(CONCEPTOSRET::KEYRET01);
         Request(ViewRecord);
         admin::Conceptosret_Frm();
     },
     [](Script& s) { s.Press(Concepto::ActivarCorrelativo); }},
    {"TiposImpresora_Frm", [] { Request(InsertRecord); admin::TiposImpresora_Frm(); },
     {{Impresora::Fabricante, "Epson", "Epson"},
      {Impresora::Pais, "Venezuela", "Venezuela"},
      {Impresora::Modelo, "220", "220"},
      {Impresora::Nombre, "TM-T20II", "TM-T20II"}},
     Impresora::Ok,
     [] {
         TIMP.MODELOIMPFISCAL = 220;
         Read<TIPOSIMPRESORA>(TIPOSIMPRESORA::KEYTIMP01);
         Request(ViewRecord);
         admin::TiposImpresora_Frm();
     },
     {}, false},
    RegionLevel("Update_Regiones1", 1, "Zulia",
           [] {
               ENG1.NOMBREEGEO1 = "Zulia";
               Read<ENTIDADGEO1>(ENTIDADGEO1::KEYENG101);
           }),
    RegionLevel("Update_Regiones2", 2, "Maracaibo",
           [] {
               ENG2.NOMBREEGEO1 = ENG1.NOMBREEGEO1.Str();
               ENG2.NOMBREEGEO2 = "Maracaibo";
               Read<ENTIDADGEO2>(ENTIDADGEO2::KEYENG201);
           }),
    RegionLevel("Update_Regiones3", 3, "Chiquinquirá",
           [] {
               ENG3.NOMBREEGEO2 = ENG2.NOMBREEGEO2.Str();
               ENG3.NOMBREEGEO3 = "Chiquinquirá";
               Read<ENTIDADGEO3>(ENTIDADGEO3::KEYENG301);
           }),
    {"CambioFecha", [] { admin::CambioFecha(); }, {{admin::CambioFechaFeq::Fecha, "01/02/2024", "01/02/2024"}},
     admin::CambioFechaFeq::Aceptar, [] { admin::CambioFecha(); }},
    {"PideFechadesdeHasta", [] { admin::PideFechadesdeHasta(); }, Dates(Fechas::FechaDesde, Fechas::FechaHasta),
     Fechas::Aceptar, [] { admin::PideFechadesdeHasta(); }},
    {"SeniatTXT_Win", [] { admin::SeniatTXT_Win(); }, Dates(Fechas::FechaDesde, Fechas::FechaHasta), Fechas::Cancelar,
     [] { admin::SeniatTXT_Win(); }},
    // The window of the four spreadsheet exports, whose book is not what is looked at here.
    {"IndiqueFechasExcel", [] { admin::IndiqueFechasExcel(QStringLiteral("IndiqueFechasExcel"), [](MSEXCELCLASS&) {}); },
     Dates(FechasExcel::FechaDesde, FechasExcel::FechaHasta), FechasExcel::Aceptar,
     [] { admin::IndiqueFechasExcel(QStringLiteral("IndiqueFechasExcel"), [](MSEXCELCLASS&) {}); }},
    {"Pideususario_copia", [] { admin::Pideususario_copia(); },
     {{admin::Pideususario_copiaFeq::NuevoUsuario, "ANAR02"}}, admin::Pideususario_copiaFeq::Aceptar},
    // The lists' locators: the list moves to what is typed; nothing is kept.
    {"TiposMoneda", [] { Request(0); admin::TiposMoneda(); }, {{admin::TiposMonedaFeq::Buscar, "EUR"}},
     admin::TiposMonedaFeq::Salir},
    {"CambioMoneda", [] { Request(SelectRecord); admin::CambioMoneda(); }, {{admin::CambioMonedaFeq::Buscar, "EUR"}},
     admin::CambioMonedaFeq::Salir},
    {"ConceptosRet_brw", [] { Request(0); admin::ConceptosRet_brw(); }, {{admin::ConceptosRet_brwFeq::Buscar, "19A"}},
     admin::ConceptosRet_brwFeq::Salir},
    {"TipTran_Brw", [] { ATransactionType(); Request(0); admin::TipTran_Brw(); }, {{admin::TipTran_BrwFeq::Buscar, "FAC"}},
     admin::TipTran_BrwFeq::Salir},
    {"Usuarios", [] { Request(0); admin::Usuarios(); }, {{admin::UsuariosFeq::Buscar, "Usuario"}},
     admin::UsuariosFeq::Salir},
    {"SeleccInventario_POS", [] { Request(SelectRecord); admin::SeleccInventario_POS(); },
     {{admin::SeleccInventario_POSFeq::Buscar, "Arroz"}}, admin::SeleccInventario_POSFeq::Salir},
    {"SELECDEPARTAMENTOS", [] { DEP = DEPARTML(); Request(SelectRecord); SELECDEPARTAMENTOS(); },
     {{Selector::Buscar, "05"}}, Selector::Cerrar},
    {"SELECGRUPOS", [] { GRU = GRUPOS(); Request(SelectRecord); SELECGRUPOS(); }, {{Selector::Buscar, "Bebidas"}},
     Selector::Cerrar},
    {"SELECLINEAS", [] { LIN = LINEAS(); Request(SelectRecord); SELECLINEAS(); }, {{Selector::Buscar, "Enlatados"}},
     Selector::Cerrar},
    {"Update_Detalle_DNotify", [] { ASubscription(); Request(ChangeRecord); admin::Update_Detalle_DNotify(); },
     {{Suscripcion::Usuario, "ADMIN", "ADMIN"},
      {Suscripcion::Tipo, "BANCOS", "BANCOS"},
      {Suscripcion::Nro, "5", "5"},
      {Suscripcion::Evento, "Cheque devuelto", "Cheque devuelto"},
      {Suscripcion::Monto, "1500.50", "1,500.50"}},
     Suscripcion::Aceptar,
     [] {
         SECD.CODUSER = "ADMIN";
         SECD.TIPOMODULO = "BANCOS";
         SECD.NROSUSCRIPCION = 5;
         Read<SECUSUDNOTIFY>(SECUSUDNOTIFY::KEYSECD01);
         Request(ViewRecord);
         admin::Update_Detalle_DNotify();
     }},
    {"Update_USU_NotiFy", [] { SECN = SECUSUNOTIFY(); Request(InsertRecord); admin::Update_USU_NotiFy(LeeInstalacion()); },
     {{Destinatario::NroRegistro, "41", "41"},
      {Destinatario::Usuario, "ADMIN", "ADMIN"},
      {Destinatario::Nombre, "Administrador", "Administrador"},
      {Destinatario::Clave, "Avisos7"},
      {Destinatario::Correo, "admin@losandes.com.ve", "admin@losandes.com.ve"},
      {Destinatario::Telefono, "+58(414)1234567", "+58(414)1234567"}},
     Destinatario::Aceptar,
     [] {
         SECN.CODUSER = "ADMIN";
         Read<SECUSUNOTIFY>(SECUSUNOTIFY::KEYSECN01);
         Request(ViewRecord);
         admin::Update_USU_NotiFy(LeeInstalacion());
     }},
    // The event catalogue's form (Update_base_Notify) only shows its event: nothing is typed into it.
    {"Update_Form_RD", [] { Request(0); admin::Update_Form_RD(); }, ReceiptNumbering(), Correlativos::Aceptar,
     [] { admin::Update_Form_RD(); }},
    // Esc in its fields goes back a field: the window opened again is left by "&Cancelar".
    {"UpdateParameML", GeneralParameters, GeneralParameterEntries(), Parametros::Aceptar,
     [] { admin::UpdateParameML(LeeInstalacion()); }, ShowEveryGroup, true, Parametros::Cancelar},
    {"UpdateParaEstacion", StationParameters, StationEntries(), Estacion::Aceptar,
     [] { admin::UpdateParaEstacion(LeeInstalacion()); }, ShowStationGroups, true, Estacion::Cancelar},
    {"UpdateParaEstacion_POS", [] { Products(); admin::UpdateParaEstacion_POS(); }, PointOfSaleEntries(), Pos::Aceptar,
     [] { admin::UpdateParaEstacion_POS(); }, {}, true, Pos::Cancelar},
    {"Usuarios_Frm", NewUser, UserEntries(), Usuario::Aceptar,
     [] {
         SEC.CODUSER = "MARIA01";
         Read<SECUSUML>(SECUSUML::KEYSEC01);
         Request(ViewRecord);
         admin::Usuarios_Frm();
     },
     ShowEveryRight, true, Usuario::Cancelar},
    {"FacturaElectronicaConfig", ElectronicInvoicing, ElectronicInvoicingEntries(), FacturaElectronica::Aceptar,
     [] { admin::FacturaElectronicaConfig(); }, [](Script& s) { s.Press(FacturaElectronica::ModoPrueba); }, true,
     FacturaElectronica::Cancelar},
    // The places and the map service's address take what is typed; the window keeps nothing.
    {"GoogleMaps", MapViewer,
     {{Mapas::Dir1, "Plaza Bolívar"}, {Mapas::Dir2, "Calle 5 #3-10"}, {Mapas::Url, "https://mapas.example/maps"}},
     Mapas::Salir, {}, {}, false},
    {"Login", [] { admin::Login(); },
     {{admin::LoginFeq::Usuario, "ADMIN"}, {admin::LoginFeq::Clave, "Clave123"}}, admin::LoginFeq::Aceptar},
};

class QuillonEntries : public WorkstationTest {
protected:
    QuillonEntries() {
        AddCompany();
        AddUser(QStringLiteral("ADMIN"), QStringLiteral("Clave123"));
        GLO::CODUSER = "ADMIN";
        // The login reads the company's fiscal settings before it opens.
        CFI = CONFIGFISCAL();
        CFI.CODIGO = "1";
        EXPECT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);
        messages.AnswerText(QStringLiteral("Fueron modificados los valores de los contadores"), Button::Yes);
        messages.AnswerText(QStringLiteral("¿Desea salvar los valores modificados?"), Button::Yes);
    }
};

class TypedEntries : public QuillonEntries, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TypedEntries, WhatIsTypedIsWhatTheEntryHoldsAndWhatIsKept) {
    const auto& [w, how] = GetParam();
    TypeEveryEntry(user, w, how);
}

INSTANTIATE_TEST_SUITE_P(Quillon, TypedEntries, ::testing::ValuesIn(EntryCases(kWindows)), EntryCaseTestName);

// The same on the real display, where the keys go through the desktop.
class TypedEntriesOnTheDesktop : public TypedEntries {
protected:
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

TEST_P(TypedEntriesOnTheDesktop, WhatIsTypedIsWhatTheEntryHoldsAndWhatIsKept) {
    const auto& [w, how] = GetParam();
    TypeEveryEntry(user, w, how);
}

INSTANTIATE_TEST_SUITE_P(Quillon, TypedEntriesOnTheDesktop, ::testing::ValuesIn(EntryCases(kWindows)), EntryCaseTestName);

// Every code entry shows a code of its full length whole, typed in the widest
// capital of the window's font, once the person has left it: a code cut
// short hides the letters that tell two codes apart. The lengths are the
// codes' own (a user is ten characters, a currency sign, a withholding
// concept or a product fifteen, a zone four, a module twenty).

// The capital that takes the most room in an entry's font.
QChar WidestCapital() {
    const QFontMetricsF metrics(QApplication::font("QLineEdit"));
    QChar widest = QLatin1Char('A');
    for (const QChar letter : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÑ"))
        if (metrics.horizontalAdvance(letter) > metrics.horizontalAdvance(widest)) widest = letter;
    return widest;
}

// Whole as QLineEdit paints it: the text fits the entry's contents less its
// text margins and the two pixels it keeps on each side; wider, by any
// fraction of a pixel, it is cut short with an ellipsis.
bool ShowsWhole(const QLineEdit& entry) {
    QStyleOptionFrame frame;
    frame.initFrom(&entry);
    frame.rect = entry.rect();
    frame.lineWidth = entry.hasFrame() ? entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &entry) : 0;
    const QRect contents =
        entry.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &entry).marginsRemoved(entry.textMargins());
    const qreal text = QFontMetricsF(entry.font()).horizontalAdvance(entry.text());
    return std::ceil(text) <= contents.width() - 4;
}

struct CodeEntry {
    const char* window;
    std::function<void()> open;
    int feq;
    int length;
    int cancel;
    int page = 0;                                       // the tab the entry is on, when not the first
    std::function<void(const QString&)> known = {};     // makes the typed code one the window knows
    const char* screenshot = nullptr;                   // the picture of the window kept in the docs, if any
};

void PrintTo(const CodeEntry& c, std::ostream* os) { *os << c.window << " " << c.feq; }

// A zone, a product or a user whose code is `code`, so that the window takes
// it without offering the list to choose from.
void AZone(const QString& code) {
    ZON = ZONAS();
    ZON.CODIGO = code;
    EXPECT_EQ(Access<ZONAS>().Insert(), Level::Benign);
}

void AProduct(const QString& code) {
    INV = INVENTML();
    INV.CODPRO = code;
    EXPECT_EQ(Access<INVENTML>().Insert(), Level::Benign);
}

void AUser(const QString& code) {
    SEC = SECUSUML();
    SEC.CODUSER = code;
    EXPECT_EQ(Access<SECUSUML>().Insert(), Level::Benign);
}

void NewBlankUser() {
    SEC = SECUSUML();
    Request(InsertRecord);
    admin::Usuarios_Frm();
}

const CodeEntry kCodes[] = {
    {"UpdateTiposMoneda", [] { Request(InsertRecord); admin::UpdateTiposMoneda(); }, Moneda::Signo, 15, Moneda::Cancelar,
     0, {}, "UpdateTiposMoneda_codigo"},
    {"Conceptosret_Frm", [] { Request(InsertRecord); admin::Conceptosret_Frm(); }, Concepto::Codigo, 15,
     Concepto::Cancelar, 0, {}, "Conceptosret_Frm_codigo"},
    {"Usuarios_Frm", NewBlankUser, Usuario::CODUSER, 10, Usuario::Cancelar, 0, {}, "Usuarios_Frm_codigo"},
    {"Usuarios_Frm", NewBlankUser, Usuario::CLIRAPCODZONA, 4, Usuario::Cancelar, Usuario::TabCargaClientes, AZone},
    {"Update_USU_NotiFy", [] { Request(InsertRecord); admin::Update_USU_NotiFy(LeeInstalacion()); },
     Destinatario::Usuario, 10, Destinatario::Cancelar},
    {"Update_Detalle_DNotify", [] { ASubscription(); Request(ChangeRecord); admin::Update_Detalle_DNotify(); },
     Suscripcion::Tipo, 20, Suscripcion::Cancelar},
    {"UpdateParameML", [] { admin::UpdateParameML(LeeInstalacion()); }, Parametros::CodPro, 15, Parametros::Cancelar,
     Parametros::TabFinancieros, AProduct},
    {"UpdateParaEstacion", [] { admin::UpdateParaEstacion(LeeInstalacion()); }, Estacion::Tecla(3), 15,
     Estacion::Cancelar, Estacion::Teclas, AProduct},
    {"TiposMoneda", [] { Request(0); admin::TiposMoneda(); }, admin::TiposMonedaFeq::Buscar, 15,
     admin::TiposMonedaFeq::Salir},
    {"Login", [] { admin::Login(); }, admin::LoginFeq::Usuario, 10, admin::LoginFeq::Cancelar, 0, AUser},
};

class CodeEntries : public QuillonEntries, public ::testing::WithParamInterface<CodeEntry> {};

TEST_P(CodeEntries, ACodeOfFullLengthInTheWidestCapitalsShowsWholeOnceLeft) {
    const CodeEntry& c = GetParam();
    const QString code(c.length, WidestCapital());
    if (c.known) c.known(code);
    Script& s = user.When(c.window).WaitActive();
    if (c.page != 0) s.Do([page = c.page](WindowManager& w) { w.Window().Select(page); });
    s.Type(c.feq, code).Key(Qt::Key_Tab).Do([&c, code](WindowManager& w) {
        auto* entry = qobject_cast<QLineEdit*>(w.Window().Find(c.feq)->Widget());
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->hasFocus());
        EXPECT_EQ(entry->text(), code);
        EXPECT_TRUE(ShowsWhole(*entry)) << entry->width() << " px for " << code.toStdString();
    });
    if (c.screenshot) s.Screenshot(QString::fromLatin1(c.screenshot));
    s.Press(c.cancel);
    c.open();
}

INSTANTIATE_TEST_SUITE_P(Quillon, CodeEntries, ::testing::ValuesIn(kCodes), [](const auto& info) {
    return std::string(info.param.window) + "_" + std::to_string(info.param.feq);
});

}  // namespace
