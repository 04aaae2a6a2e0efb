// The general-parameters form. The company record changes all day at other
// stations (its counters advance with every document), so the save writes
// only the fields edited here, checked against them as read; the tax
// record and the station keys are written in the same step, and a write
// that fails undoes the others and keeps the window open. A company record
// that could not be read is told and never written.
#include "front/config/company/UpdateParameML.h"

#include "common/GlobalLibrary.h"
#include "common/RegistroEmpresa.h"
#include "common/RutaLogoEmpresa.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/IGTFCONFIG.h"
#include "common/data/tables/INVENTML.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/globals.h"
#include "common/globals_factelec.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/BrowseClass.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/FormLayout.h"
#include "common/ui/FormManager.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"
#include "common/ui/RangeCheck.h"
#include "front/config/notifications/BorraDestinatario.h"
#include "front/config/station/ConfiguracionFacElec.h"
#include "front/config/station/ReglasEstacion.h"
#include "front/config/company/ReglasParametros.h"
#include "front/config/notifications/Update_USU_NotiFy.h"
#include "front/startup/ClavesEstacion.h"
#include "front/startup/EspejoEmpresa.h"
#include "front/startup/ProgramasExternos.h"
#include "platform/BusinessModules.h"
#include "platform/CorvelNotificationCli.h"
#include "platform/ProgramLauncher.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <vector>

namespace admin {
namespace {

using namespace UpdateParameMLFeq;
using namespace Layout;

const QString kAdvertencia = QStringLiteral("Mensaje de Advertencia");
const QString kErrorServicio = QStringLiteral("Mensaje de error");
const QString kError = QStringLiteral("Mensaje de Error");
const QString kContador = QStringLiteral("@n06");
// The application's code at the notification service.
const QString kCodigoAplicacion = QStringLiteral("12");
constexpr std::uint32_t kRojo = 0xFF;

const char* const kPrefijosMovil[] = {
    "414", "424", "212", "234", "235", "237", "238", "239", "240", "241", "242", "243", "244", "245", "246",
    "247", "248", "249", "251", "252", "253", "255", "256", "257", "258", "259", "261", "262", "263", "264",
    "265", "266", "267", "268", "269", "271", "272", "273", "274", "275", "276", "277", "278", "279", "281",
    "282", "283", "284", "285", "286", "287", "288", "289", "291", "292", "293", "294", "295", "296"};

DropItems Prefijos() {
    DropItems items;
    for (const char* prefijo : kPrefijosMovil)
        items.append({QString::fromLatin1(prefijo), QString::fromLatin1(prefijo)});
    return items;
}

Long& LongitudObservacion(int n) {
    Long* const campos[] = {&PAR.LNGOBS01, &PAR.LNGOBS02, &PAR.LNGOBS03, &PAR.LNGOBS04, &PAR.LNGOBS05,
                            &PAR.LNGOBS06, &PAR.LNGOBS07, &PAR.LNGOBS08, &PAR.LNGOBS09, &PAR.LNGOBS10};
    return *campos[n - 1];
}
Long& LongitudDescripcion(int n) {
    Long* const campos[] = {&PAR.DESAMP01, &PAR.DESAMP02, &PAR.DESAMP03, &PAR.DESAMP04, &PAR.DESAMP05,
                            &PAR.DESAMP06, &PAR.DESAMP07, &PAR.DESAMP08, &PAR.DESAMP09, &PAR.DESAMP10};
    return *campos[n - 1];
}
CString<21>& NombreObservacion(int n) {
    CString<21>* const campos[] = {&PAR.NOMOBSERV01, &PAR.NOMOBSERV02, &PAR.NOMOBSERV03, &PAR.NOMOBSERV04,
                                   &PAR.NOMOBSERV05, &PAR.NOMOBSERV06, &PAR.NOMOBSERV07, &PAR.NOMOBSERV08,
                                   &PAR.NOMOBSERV09, &PAR.NOMOBSERV10};
    return *campos[n - 1];
}

// The row a list highlights, read into a record of its table.
template <class T>
std::optional<T> Resaltada(const BrowseClass& lista) {
    const auto fila = lista.HighlightedRow();
    if (!fila) return std::nullopt;
    T registro;
    RecordHandle(registro).Set(&registro, *fila);
    return registro;
}

bool EsLongitud(int feq) { return (feq >= LngObs(1) && feq <= LngObs(10)) || (feq >= DesAmp(1) && feq <= DesAmp(10)); }

// A block of the form shown while a check of the company record is set.
struct BloqueDeMarca {
    int marca;                    // the check's control
    Byte PARAMEML::*campo;        // the field it sets
    std::vector<int> controles;   // what it shows
};

// Each block's rule, applied as the window is built, again once it has
// opened, and whenever its check is accepted.
const std::vector<BloqueDeMarca>& BloquesDeMarca() {
    static const std::vector<BloqueDeMarca> bloques = {
        {NroAutoSer, &PARAMEML::NROAUTOSER, {Prompt(ContadorSer), ContadorSer}},
        {FacXRegimen, &PARAMEML::FACXREGIMEN, {GrupoRegimen}},
        {AplicaEstadProd, &PARAMEML::APLICAESTADPROD, {Prompt(FecPerIni), FecPerIni, Prompt(FecPerFin), FecPerFin}},
        {ActImp2, &PARAMEML::ACTIMP2, {GrupoImp2}},
        {ActImp3, &PARAMEML::ACTIMP3, {GrupoImp3}},
        {UsaCamposAdd, &PARAMEML::USACAMPOSADD, {GrupoCamposAdd, Prompt(NombreTablaAdic), NombreTablaAdic}},
        {ActMsn, &PARAMEML::ACT_MSN, {GrupoSms}},
        {ActivarDravik, &PARAMEML::ACTIVARDRAVIK, {GrupoServicio}},
    };
    return bloques;
}

const BloqueDeMarca* BloqueDe(int marca) {
    for (const BloqueDeMarca& bloque : BloquesDeMarca())
        if (bloque.marca == marca) return &bloque;
    return nullptr;
}

class UpdateParameMLWindow final : public FormManager {
public:
    explicit UpdateParameMLWindow(const Installation& instalacion) : FormManager(PAR), instalacion_(instalacion) {}

private:
    // --- Opening.

    Level Init() override {
        SetProcedureName(QStringLiteral("UpdateParameML"));
        GLOBALREQUEST = ChangeRecord;
        empresaLeida_ = LeeEmpresa();
        Build();
        SetOkControl(Aceptar);
        SetCancelControl(Cancelar);
        SetRequestTitle(ChangeRecord, QStringLiteral("Mantenimiento parámetros generales"));
        SetAfterWrite([this] { return GrabaIgtfYEstacion(); });
        if (const Level level = FormManager::Init(); level != Level::Benign) return level;
        PreparaListas();
        LeeEstacion();
        contadores_ = ContadoresDe(PAR);
        MuestraIgtf();
        RotulaPrecios();
        AplicaVisibilidad();
        ::Window& w = Window();
        w.Alert(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        w.Alert(QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
        for (const int tecla : {Keys::ShiftTab, Keys::Esc, int(Qt::Key_Up)}) w.Alert(tecla, Direcc1);
        w.SetEnterMode(EnterMode::Station);
        if (GLO::ENTER) w.Alert(Keys::Enter);
        w.Display();
        return Level::Benign;
    }

    static bool LeeEmpresa() {
        const LecturaEmpresa lectura = LeeRegistroEmpresa();
        if (lectura) {
            GrabaValoresAlAbrir();
            return true;
        }
        Message(QStringLiteral("Error leyendo los parámetros de la empresa; no se podrán grabar. Error: ") +
                    lectura.error,
                kError, Icon::Stop);
        return false;
    }

    // The values the form fills on opening are written into the record
    // before the form takes it as read, as the start does with the company's
    // other defaults: they never count as this user's changes, so the save
    // of another station that wrote them first is not refused for them. A
    // station that wrote them meanwhile is read again and its values stand.
    static void GrabaValoresAlAbrir() {
        for (int intento = 0; intento < 2; ++intento) {
            const PARAMEML leida = PAR;
            ValoresAlAbrir(PAR, LogoPorDefecto());
            if (Access<PARAMEML>().TryUpdateChanged(leida) == Level::Benign) return;
            if (ErrorCode() != FileError::RecordChanged || !LeeRegistroEmpresa()) break;
        }
        Message(QStringLiteral("Error grabando los valores iniciales de los parámetros de la empresa. Error: ") +
                    LastErrorText(),
                kError, Icon::Stop);
    }

    static QString LogoPorDefecto() {
        return RutaLogoEmpresa(
            IniFile(ArchivoMeridanIni()).Read(SeccionSistemas, ClaveReportes));
    }

    void LeeEstacion() {
        LeeClaves(IniFile(ArchivoMeridanIni()), ClavesParametrosGenerales(porA_, porB_, porC_));
        // A station that invoices electronically does not use the fiscal printer.
        LeeInterruptoresFacElec();
        if (GLO::IMPELECTRONICA == 1) GLO::IMPFISCAL = 0;
    }

    void PreparaListas() {
        usuarios_.AddColumn(QStringLiteral("Usuario"), QStringLiteral("CODUSER"), QStringLiteral("@s10"));
        usuarios_.AddColumn(QStringLiteral("Descripción"), QStringLiteral("DESCRIP"), QStringLiteral("@s60"));
        usuarios_.SetStepLocator(usuarios_.AddSortOrder(SECUSUML::KEYSEC02), QStringLiteral("DESCRIP"));
        usuarios_.SetAlternateShading(true);
        usuarios_.SetDragMark(QStringLiteral("Pase1"));
        usuarios_.OnDrop(QStringLiteral("Pase2"), [this] { RetiraDestinatario(); });
        destinatarios_.AddColumn(QStringLiteral("Usuario"), QStringLiteral("CODUSER"), QStringLiteral("@s10"));
        destinatarios_.AddColumn(QStringLiteral("Descripción"), QStringLiteral("DESCRIP"), QStringLiteral("@s60"));
        destinatarios_.SetStepLocator(destinatarios_.AddSortOrder(SECUSUNOTIFY::KEYSECN02), QStringLiteral("DESCRIP"));
        destinatarios_.SetAlternateShading(true);
        destinatarios_.SetDragMark(QStringLiteral("Pase2"));
        destinatarios_.OnDrop(QStringLiteral("Pase1"), [this] { AgregaDestinatario(); });
        destinatarios_.SetUpdateButtons(ProcDestinatario, Agregar, Modificar, Borrar);
    }

    // The tax-transaction record is read by number 1; only when there is
    // none is it created, with its first values. A stored record whose value
    // is blank or zero takes them in the buffer, and the save stores them.
    void LeeIgtf() {
        IGT1.NUMERO = 1;
        const Level leido = Access<IGTFCONFIG>().TryFetch(IGTFCONFIG::KEY01);
        igtfLeido_ = leido == Level::Benign;
        if (igtfLeido_) igtfComoLeido_ = IGT1;
        if (igtfLeido_ && !IgtfSinValor(IGT1)) return;
        if (igtfLeido_) {
            IgtfValoresIniciales(IGT1);
            return;
        }
        if (ErrorCode() != FileError::RecordNotFound) {
            Message(QStringLiteral("Error leyendo la configuración del IGTF. Error: ") + LastErrorText(), kError,
                    Icon::Stop);
            return;
        }
        IGT1 = IGTFCONFIG();
        IGT1.NUMERO = 1;
        IgtfValoresIniciales(IGT1);
        if (Access<IGTFCONFIG>().TryInsert() != Level::Benign) {
            Message(QStringLiteral("Error creando la configuración del IGTF. Error: ") + LastErrorText(), kError,
                    Icon::Stop);
            return;
        }
        igtfLeido_ = true;
        igtfComoLeido_ = IGT1;
    }

    // Every block that follows a value of the record, as the record stands.
    void AplicaVisibilidad() {
        for (const BloqueDeMarca& bloque : BloquesDeMarca()) MuestraBloque(bloque);
        MuestraDescuento();
        Muestra({Prompt(NomCat1), NomCat1}, PAR.CAT1 == 1);
    }

    void MuestraBloque(const BloqueDeMarca& bloque) {
        Muestra(bloque.controles, PAR.*bloque.campo == 1);
    }

    void Muestra(const std::vector<int>& feqs, bool visible) {
        for (int feq : feqs) {
            if (visible) Window().Unhide(feq);
            else Window().Hide(feq);
        }
    }

    // The steps that follow the window's opening.
    void AlAbrir() {
        AplicaVisibilidad();
        Window().SetText(Prompt(NroIniFac), RotuloFactura(PAR));
        MuestraRetenciones(PAR.CONESPECIAL != 0);
        MuestraReconversion();
        LeeIgtf();
        igtfTipo_ = IGT1.TIPOOPERACION.Clipped().trimmed().toInt();
        Remapea();
        Window().Display();
    }

    // In the first address line Esc and Up close the window (their alerts
    // there), so only Down keeps its substitution.
    void DejaTeclasCierre() {
        Window().ClearAliases();
        Window().Alias(Qt::Key_Down, Keys::Tab);
    }

    // Up and Esc act as Shift+Tab and Down as Tab while the window is open.
    void Remapea() {
        Window().Alias(Qt::Key_Up, Keys::ShiftTab);
        Window().Alias(Qt::Key_Down, Keys::Tab);
        Window().Alias(Qt::Key_Escape, Keys::ShiftTab);
    }

    void MuestraRetenciones(bool visible) {
        Muestra({Prompt(PorRetImp), PorRetImp, EcoPorRetImp, Prompt(NroRetImp), NroRetImp, EcoRetImp}, visible);
    }

    void MuestraReconversion() {
        if (PAR.RECONVERSION > 1) return;
        Muestra({Prompt(NombreMoneda), NombreMoneda, Prompt(FactorConversion), FactorConversion, MultiplicaDivide},
                PAR.RECONVERSION == 1);
    }

    void MuestraDescuento() {
        const bool activo = PAR.ACTIVARIVAREDUCIDO == 1;
        Muestra({GrupoDescuento, PagoA, PagoB, PagoC}, activo);
        Window().SetText(Prompt(PorB), activo ? QStringLiteral("(Reducido 1)") : QStringLiteral("-B (Reducido):"));
        Window().SetText(Prompt(PorC), activo ? QStringLiteral("(Reducido 2)") : QStringLiteral("-C (Reducido):"));
    }

    void MuestraIgtf() {
        Muestra({IgtfPorcentaje, IgtfSigno, Prompt(IgtfValor), IgtfValor, Prompt(IgtfDescripcion), IgtfDescripcion,
                 IgtfTipoOperacion},
                DCT::IGTF == 1);
    }

    void RotulaPrecios() {
        const QString titulos[] = {PAR.TITPRECIO1.Clipped(), PAR.TITPRECIO2.Clipped(), PAR.TITPRECIO3.Clipped()};
        for (int i = 0; i < 3; ++i) {
            Window().SetText(PrecioVentaD1 + i, titulos[i]);
            Window().SetText(PvpMenor1 + i, titulos[i]);
        }
    }

    // --- Building: the form's table.

    void Build() {
        ::Window& w = Window();
        w.SetTitle(QStringLiteral("Mantenimiento parámetros generales"));
        w.setWindowIcon(ThemeIcon(QStringLiteral("preferences-system")));
        BuildCabecera();
        QTabWidget* hoja = w.Sheet(Hoja);
        Page(w, TabCorrelativos, Hoja, "  &Correlativos  ", Correlativos());
        Page(w, TabFinancieros, Hoja, "  Financieros - Otros", Financieros());
        Page(w, TabImpuestos, Hoja, "  &Impuestos  ", Impuestos());
        Page(w, TabClasificadores, Hoja, "  Clasificadores de inventario-Ent.Geog.", Clasificadores());
        Page(w, TabOtraMoneda, Hoja, "  Consulta otra moneda", OtraMoneda());
        Page(w, TabCamposAdicionales, Hoja, "Campos Adicionales Clientes", CamposAdicionales());
        Page(w, TabObservaciones, Hoja, "  Observaciones  ", Observaciones());
        Page(w, TabSms, Hoja, "SMS", Sms());
        Page(w, TabDravik, Hoja, "Dravik", Dravik());
        for (const int porcentaje : {ImpPor, PorA, PorB, PorC, ImpPor2, ImpPor3, PorRetImp, PorRetImpCli, IgtfPorcentaje})
            w.SetPercentage(porcentaje);
        w.Body()->addWidget(hoja, 1);
        w.Body()->addLayout(::Window::ButtonRow({
            w.Button(Aceptar, QStringLiteral("&Aceptar"), ThemeIcon(QStringLiteral("dialog-ok-apply"))),
            w.Button(Cancelar, QStringLiteral("&Cancelar"), ThemeIcon(QStringLiteral("dialog-cancel"))),
        }));
        w.SetDefault(Aceptar);
        w.resize(1320, 660);
    }

    // Two rows: the name beside the address, the telephones beside the
    // address's second line, whose ditto mark stands under "Dirección:".
    // The keyboard goes name, address, its second line, telephones.
    void BuildCabecera() {
        ::Window& w = Window();
        auto* cabecera = new QGridLayout;
        Fill(w, cabecera,
             {Campo(Nombre, "Nombre empresa:", PAR.NOMBRE, "@s60"), Campo(Direcc1, "Dirección:", PAR.DIRECC1, "@s40"),
              Campo(NumTel, "Teléfonos:", PAR.NUMTEL, "@s40"), Campo(Direcc2, "\"", PAR.DIRECC2, "@s40")},
             2);
        w.Body()->addLayout(cabecera);
        QWidget::setTabOrder(w.Find(Direcc1)->Widget(), w.Find(Direcc2)->Widget());
        QWidget::setTabOrder(w.Find(Direcc2)->Widget(), w.Find(NumTel)->Widget());
    }

    // A field of this form, whose prompt is numbered after it.
    static Item Campo(int feq, const char* prompt, const Binding& campo, const char* picture) {
        return Layout::Field(feq, Prompt(feq), QString::fromUtf8(prompt), campo, QString::fromLatin1(picture));
    }
    static Item Contador(int feq, const char* prompt, Long& campo) { return Campo(feq, prompt, campo, "@n06"); }
    // A field whose prompt ends with an echo of another field (a tax's name).
    static Item TrasEco(int feq, const char* prompt, int eco, const Binding& nombre, const Binding& campo,
                        const char* picture) {
        return Labelled(Prompt(feq), QString::fromUtf8(prompt),
                        {Echo(eco, nombre, "@s8"), Entry(feq, campo, QString::fromLatin1(picture))});
    }
    static std::vector<Radio> Numeradas(int option, int cuantas) {
        std::vector<Radio> radios;
        for (int i = 1; i <= cuantas; ++i) radios.push_back({option + i, QString(), QString::number(i)});
        return radios;
    }

    Items Correlativos() {
        return {
            Layout::Table({Campo(IdFiscal, "ID Fiscal:", PAR.IDFISCAL, "@s8"),
                   Pair({Echo(EcoIdFiscal, PAR.IDFISCAL, "@s8")}, Entry(NumFiscal, PAR.NUMFISCAL, "@s20")),
                   Campo(NroEstablecimiento, "Nro. establecimiento:", PAR.NROESTABLECIMIENTO, "@s20"),
                   Campo(IdFiscal2, "ID Fiscal:", PAR.IDFISCAL2, "@s8"),
                   Pair({Echo(EcoIdFiscal2, PAR.IDFISCAL2, "@s8")}, Entry(NumFiscal2, PAR.NUMFISCAL2, "@s20")),
                   Campo(Moneda, "Moneda:", PAR.MONEDA, "@s10"),
                   Check(CodProAu, "¿Código automático productos?:", PAR.CODPROAU),
                   Check(NroAutoSer, "¿Código automático servicios?", PAR.NROAUTOSER),
                   Contador(ContadorSer, "Próximo código servicio:", PAR.CONTADORSER)},
                  3),
            Line({Check(FacXRegimen, "¿Facturación por régimen especial?", PAR.FACXREGIMEN),
                  Group(GrupoRegimen, {},
                        {Campo(NomRegimen1, "Etiqueta régimen 1:", PAR.NOMREGIMEN1, "@s15"),
                         Campo(NomRegimen2, "Etiqueta régimen 2:", PAR.NOMREGIMEN2, "@s15"),
                         Pair({Caption(Prompt(NroIniFac2), "Próximo numero "),
                               Echo(EcoNomRegimen2, PAR.NOMREGIMEN2, "@s20")},
                              Entry(NroIniFac2, PAR.NROINIFAC2, "@n06"))},
                        3),
                  Stretch()}),
            Widget([this](::Window&) { return GruposContadores(); }),
            Stretch(),
        };
    }

    // The document counters, grouped by where the documents are made.
    QWidget* GruposContadores() {
        auto* caja = new QWidget;
        auto* grupos = new QGridLayout(caja);
        grupos->setContentsMargins(0, 0, 0, 0);
        grupos->addWidget(GrupoContadores("Próximo numero ventas",
                                          {Contador(NroIniFac, "Factura:", PAR.NROINIFAC),
                                           Contador(NroIniPre, "Cotización:", PAR.NROINIPRE),
                                           Contador(NroPedCli, "Pedidos de clientes:", PAR.NROPEDCLI),
                                           Contador(NroIniTra, "Nota de entrega o remisión:", PAR.NROINITRA),
                                           Contador(NroIniDev, "Devolución notas de entrega:", PAR.NROINIDEV),
                                           Contador(NroNcDevVentas, "N/C que afectan libro (Devolución en ventas):",
                                                    PAR.NRO_NC_DEV_VENTAS),
                                           Contador(NroIniNc, "N/C especiales que no afectan el libro:", PAR.NROININC)}),
                          0, 0, 2, 1);
        grupos->addWidget(GrupoContadores("Próximo numero CxC",
                                          {Contador(NroIniRec, "Pago o abono:", PAR.NROINIREC),
                                           Contador(NroNdLibroCxc, "N/D que afectan libro:", PAR.NRO_ND_LIBRO_CXC),
                                           Contador(NroIniNd, "N/D especiales que no afectan el libro:", PAR.NROININD)}),
                          0, 1);
        // The withholding voucher's caption ends with the main tax's name.
        grupos->addWidget(GrupoContadores("Próximo numero compras",
                                          {Contador(NroIniSol, "Solicitud de precios:", PAR.NROINISOL),
                                           Contador(NroIniOdc, "Orden de compra:", PAR.NROINIODC),
                                           Pair({Caption(Prompt(NroRetImp), "N/D comprobante retención"),
                                                 Echo(EcoRetImp, PAR.IDIMPUESTO, "@s8")},
                                                Entry(NroRetImp, PAR.NRORETIMP, "@n06")),
                                           Contador(NroRetImpIslr, "N/D comprobantes de retención (ISLR-OTROS):",
                                                    PAR.NRORETIMPISLR),
                                           Contador(NroNdDevCompras, "N/D generadas en CxP:", PAR.NRO_ND_DEV_COMPRAS)}),
                          1, 1);
        grupos->addWidget(GrupoContadores("Próximo numero CxP",
                                          {Contador(NroPagoCxp, "Pago, abono, anticipo:", PAR.NROPAGOCXP)}),
                          2, 0);
        grupos->addWidget(GrupoContadores("Próximo numero transacciones inventario",
                                          {Contador(NroIniDes, "Descargos:", PAR.NROINIDES),
                                           Contador(NroIniCar, "Cargos:", PAR.NROINICAR),
                                           Contador(NroIniTras, "Traslados o traspasos:", PAR.NROINITRAS)}),
                          0, 2);
        grupos->addWidget(GrupoContadores("Próximo numero banco y caja",
                                          {Contador(NroIniBanChe, "Comprobante cheque:", PAR.NROINIBANCHE),
                                           Contador(NroIniBanNd, "Comprobante ND:", PAR.NROINIBANND),
                                           Contador(NroIniBanDep, "Comprobante depósito:", PAR.NROINIBANDEP),
                                           Contador(NroIniBanNc, "Comprobante NC:", PAR.NROINIBANNC),
                                           Contador(ContadorCaja, "Movimiento manual caja:", PAR.CONTADORCAJA),
                                           Contador(ContCierreDia, "Próximo cierre de caja:", PAR.CONTCIERREDIA)}),
                          1, 2, 2, 1);
        auto* ajustes = new QGridLayout;
        Fill(Window(), ajustes, {Contador(NroIniAju, "Próximo Nro. Ajustes Inventario:", PAR.NROINIAJU)});
        grupos->addLayout(ajustes, 2, 1);
        return caja;
    }

    // A group of counters, close together so that all fit the tab.
    QGroupBox* GrupoContadores(const char* titulo, const Items& filas) {
        auto* grupo = new QGroupBox(QString::fromUtf8(titulo));
        QGridLayout* grid = Fill(Window(), grupo, filas);
        grid->setVerticalSpacing(2);
        grid->setContentsMargins(6, 4, 6, 4);
        return grupo;
    }

    Items Financieros() {
        const Items izquierda = {
            Check(ImpCompras, "Activar Ajustes en inventario:", PAR.IMPCOMPRAS,
                  "Marque para indicar que Utiliza Impuesto en Compras"),
            Check(ContriFormal, "¿Contribuyente formal?", PAR.CONTRIFORMAL),
            Campo(Copias, "Cantidad de copias:", GLO::COPIAS, "@n02"),
            Campo(DiasVen, "Días vencimiento:", PAR.DIASVEN, "@n3"),
            Option(Redondeo, "Tipo redondeo precio", PAR.REDONDEO,
                   {{Redondeo + 1, "No redondeo", "0"},
                    {Redondeo + 2, "A entero menor", "1"},
                    {Redondeo + 3, "A entero mayor", "2"},
                    {Redondeo + 4, "Decimal .05", "3"}}),
            Text("Títulos de precios:"),
            Campo(TitPrecio1, "Precio 1:", PAR.TITPRECIO1, "@s10"),
            Campo(TitPrecio2, "Precio 2:", PAR.TITPRECIO2, "@s10"),
            Campo(TitPrecio3, "Precio 3:", PAR.TITPRECIO3, "@s10"),
            Stretch(),
        };
        // The bar code is read right after the price titles, and the
        // automatic service comes between the two classifier checks.
        const Items centro = {
            // Each part of the code, its start beside its size.
            Group(0, "Lectura de codigo de barra compuesta en producto",
                  {Across(2, Option(LeerCanPreEn, "Leer cantidad o precio en código de barra en:",
                                    PAR.LEER_CAN_PRE_EN,
                                    {{LeerCanPreEn + 1, "Codigo", "Codigo"},
                                     {LeerCanPreEn + 2, "Referencia", "Referencia"}},
                                    Qt::Horizontal)),
                   Campo(PosInicialCodRef, "Posición inicial codigo o referencia:", PAR.POS_INICIAL_CODREF, "@n2"),
                   Campo(LargoCodRef, "Tamaño del codigo o referencia:", PAR.LARGO_CODREF, "@n2"),
                   Campo(PosInicialMedida, "Posición inicial cantidad o precio:", PAR.POS_INICIAL_MEDIDA, "@n2"),
                   Campo(LargoMedida, "Tamaño de la cantidad o precio:", PAR.LARGO_MEDIDA, "@n2")},
                  2),
            Labelled(Prompt(FecCierre), "Fecha  último cierre mensual:",
                     {Entry(FecCierre, PAR.FECCIERRE, "@d14"), Text("mmaaaa *")}),
            Check(AplicaEstadProd, "¿Aplicar estadisticas?", PAR.APLICAESTADPROD),
            Campo(FecPerIni, "Fecha ini periodo:", PAR.FEC_PER_INI, "@d06b"),
            Campo(FecPerFin, "Fecha fin periodo:", PAR.FEC_PER_FIN, "@d06b"),
            Option(PrecioVentaD, "Precio venta por defecto al usar precio libre", PAR.PRECIOVENTAD,
                   Numeradas(PrecioVentaD, 3), Qt::Horizontal),
            Option(PvpMenor, "Indique cual es el precio menor", PAR.PVPMENOR, Numeradas(PvpMenor, 3), Qt::Horizontal),
            Option(MaskDecCant, "¿Cuántos decimales usar en el campo Cantidad?", PAR.MASKDECCANT,
                   {{MaskDecCant + 1, "Sin decimales", "@n-12"},
                    {MaskDecCant + 2, "Un decimal", "@n-12.1"},
                    {MaskDecCant + 3, "Dos decimales", "@n-12.2"},
                    {MaskDecCant + 4, "Tres decimales", "@n-12.3"}},
                   Qt::Horizontal),
            Stretch(),
        };
        const Items derecha = {
            Check(UsaOperaciones, "¿Usar clasificador de documentos?", PAR.USAOPERACIONES),
            Group(0, "Uso de servicio automático en facturación",
                  {Labelled(Prompt(CodPro), "Servicio:",
                            {Entry(CodPro, PAR.CODPRO, "@s15"),
                             PushButton(BuscaServicio, {}, "edit-find", "Buscar servicio")}),
                   Check(CodProAle, "Mensaje de alerta si no lo aplicaron en facturación?", PAR.CODPROALE),
                   Labelled(Prompt(CodProFor), "Formula:", {Widget([](::Window& w) { return Formula(w); })}),
                   Text("Variables de formula:\nMONTOPRODUCTOS\nMONTOSERVICIOS\nMONTOIMPUESTO\nMONTOTOTALFACTURA")}),
            Check(OperObliga, "¿Clasificador de documentos obligatorio?", PAR.OPEROBLIGA),
            Check(ActividadAutomotriz, "¿Activar actividad automotríz en ventas?", PAR.ACTIVIDADAUTOMOTRIZ),
            Stretch(),
        };
        return {Beside({izquierda, centro, derecha})};
    }

    static QWidget* Formula(::Window& w) {
        QPlainTextEdit* formula = w.TextBox(CodProFor, PAR.CODPROFOR);
        formula->setMaximumHeight(formula->fontMetrics().height() * 5);
        return formula;
    }

    // A rate followed by its remark.
    static Item TasaPago(int feq, const char* prompt, Dec<7, 2>& tasa, int pago, const char* remark) {
        return Labelled(Prompt(feq), QString::fromUtf8(prompt),
                        {Entry(feq, tasa, "@n6.2"), Text(QString::fromUtf8(remark), pago)});
    }

    Items Impuestos() {
        const Items izquierda = {
            Campo(IdImpuesto, "Nombre impuesto principal:", PAR.IDIMPUESTO, "@s8"),
            TrasEco(ImpPor, "Por defecto % de", EcoImpPor, PAR.IDIMPUESTO, PAR.IMPPOR, "@n6.2"),
            Check(ActivarIvaReducido, "¿Activar descuento de impuesto?", PAR.ACTIVARIVAREDUCIDO),
            Group(GrupoDescuento, {},
                  {TrasEco(MontoMaxDctoIva, "Monto max. descuento", EcoMontoMax, PAR.IDIMPUESTO, PAR.MONTOMAXDCTOIVA,
                           "@n-23.2"),
                   TrasEco(MontoMaxDctoIva2, "Monto max. descuento", EcoMontoMax2, PAR.IDIMPUESTO,
                           PAR.MONTOMAXDCTOIVA2, "@n-23.2")}),
            TasaPago(PorA, "-A (Normal):", porA_, PagoA, "(Pago efectivo)"),
            TasaPago(PorB, "-B (Reducido):", porB_, PagoB, "(Pago electrónico)"),
            TasaPago(PorC, "-C (Reducido):", porC_, PagoC, "(Pago electrónico)"),
            Check(ActImp2, "Activar impuesto 2:", PAR.ACTIMP2),
            Group(GrupoImp2, {},
                  {Campo(IdImpuesto2, "Nombre impuesto 2:", PAR.IDIMPUESTO2, "@s8"),
                   TrasEco(ImpPor2, "Porcentaje de", EcoImpPor2, PAR.IDIMPUESTO2, PAR.IMPPOR2, "@n6.2")}),
            Check(ActImp3, "Activar impuesto 3:", PAR.ACTIMP3),
            Group(GrupoImp3, {},
                  {Campo(IdImpuesto3, "Nombre impuesto 3:", PAR.IDIMPUESTO3, "@s8"),
                   TrasEco(ImpPor3, "Porcentaje de", EcoImpPor3, PAR.IDIMPUESTO3, PAR.IMPPOR3, "@n6.2")}),
            Stretch(),
        };
        // The tax on financial transactions: its rate is kept as text in the
        // station's file, as the other programs read it, but typed as the
        // number it is.
        const Items derecha = {
            Check(ConEspecial, "Contribuyente especial ?:", PAR.CONESPECIAL),
            TrasEco(PorRetImp, "% de retención por defecto a proveedores sobre", EcoPorRetImp, PAR.IDIMPUESTO,
                    PAR.PORRETIMP, "@n6.2"),
            TrasEco(PorRetImpCli, "% de retención por defecto de clientes sobre", EcoPorRetImpCli, PAR.IDIMPUESTO,
                    PAR.PORRETIMPCLI, "@n6.2"),
            Line({Check(Igtf, "¿IGTF?", DCT::IGTF), Entry(IgtfPorcentaje, DCT::IGTFPORCENTAJE, "@n3"),
                  Text("%", IgtfSigno)}),
            Campo(IgtfValor, "Valor:", IGT1.VALOR, "@n-23.2"),
            Campo(IgtfDescripcion, "Descripción:", IGT1.DESCRIPCION, "@s24"),
            Option(IgtfTipoOperacion, "Tipo Operación:", igtfTipo_,
                   {{IgtfTipoOperacion + 1, "Multiplica", "1"}, {IgtfTipoOperacion + 2, "Divide", "2"}},
                   Qt::Horizontal),
            Stretch(),
        };
        return {Beside({izquierda, derecha})};
    }

    static Items Clasificadores() {
        return {
            Text("Para Inventario:"),
            Campo(NomCat1, "Nombre de categoria 1 de inventario:", PAR.NOMCAT1, "@s20"),
            Campo(NomCat2, "Nombre de categoria 2 de inventario:", PAR.NOMCAT2, "@s20"),
            Campo(NomCat3, "Nombre de categoria 3 de inventario:", PAR.NOMCAT3, "@s20"),
            Text("Para entidad geográfica clientes-proveedores:"),
            Campo(NomDetDir1, "Nombre entidad geografia 1 (ejemplo: Estado:):", PAR.NOMDETDIR1, "@s19"),
            Campo(NomDetDir2, "Nombre entidad geografia 2 (ejemplo: Ciudad:):", PAR.NOMDETDIR2, "@s19"),
            Campo(NomDetDir3, "Nombre entidad geografia 3 (ejemplo: Municipio:):", PAR.NOMDETDIR3, "@s19"),
            Stretch(),
        };
    }

    static Items OtraMoneda() {
        return {
            Option(Reconversion, "Reconversión", PAR.RECONVERSION,
                   {{Reconversion + 1, "Normal", "0"},
                    {Reconversion + 2, "Consultas en otras monedas", "1"},
                    {Reconversion + 3, "Fase II", "2"},
                    {Reconversion + 4, "Fase III", "3"}},
                   Qt::Horizontal),
            Campo(NombreMoneda, "Nombre otra moneda:", PAR.NOMBREMONEDA, "@s19"),
            Campo(FactorConversion, "Monto (factor):", PAR.FACTORCONVERSION, "@n-15.2"),
            Option(MultiplicaDivide, "Tipo operación", PAR.MULTIPLICA_DIVIDE,
                   {{MultiplicaDivide + 1, "Multiplica", "*"}, {MultiplicaDivide + 2, "Divide", "/"}}, Qt::Horizontal),
            Stretch(),
        };
    }

    static Items CamposAdicionales() {
        struct Fila {
            const char* nombre;
            CString<16>* campo;
            const char* ver;
            Byte* visible;
        };
        const Fila filas[] = {
            {"Nombre campo de texto 01:", &PAR.NOMCAMPTEX01, nullptr, nullptr},
            {"Nombre campo de texto 02:", &PAR.NOMCAMPTEX02, "Ver Campo texto 02", &PAR.VERCAMPTEXTADD02},
            {"Nombre campo de texto 03:", &PAR.NOMCAMPTEX03, "Ver campo texto 03", &PAR.VERCAMPTEXTADD03},
            {"Nombre campo de texto 04:", &PAR.NOMCAMPTEX04, "Ver campo texto 04", &PAR.VERCAMPTEXTADD04},
            {"Nombre campo de texto 05:", &PAR.NOMCAMPTEX05, "Ver campo texto 05", &PAR.VERCAMPTEXTADD05},
            {"Nombre campo de texto 06:", &PAR.NOMCAMPTEX06, "Ver campo texto 06", &PAR.VERCAMPTEXTADD06},
            {"Nombre campo de fecha 01:", &PAR.NOMCAMPFEC01, "Ver campo fecha 01", &PAR.VERCAMPFECADD01},
            {"Nombre campo de fecha 02:", &PAR.NOMCAMPFEC02, "Ver campo fecha 02", &PAR.VERCAMPFECADD02},
            {"Nombre campo numérico 01:", &PAR.NOMCAMPNUM01, "Ver campo número 01", &PAR.VERCAMPNUMADD01},
            {"Nombre campo numérico 02:", &PAR.NOMCAMPNUM02, "Ver campo número 02", &PAR.VERCAMPNUMADD02},
        };
        Items campos;
        for (int n = 1; n <= 10; ++n) {
            const Fila& f = filas[n - 1];
            campos.push_back(Campo(CampoAdicional(n), f.nombre, *f.campo, "@s15"));
            campos.push_back(f.visible ? Check(VerCampoAdicional(n), QString::fromUtf8(f.ver), *f.visible) : Nothing());
        }
        return {
            Layout::Table({Check(UsaCamposAdd, "¿Campos adicionales en clientes?", PAR.USACAMPOSADD),
                   Campo(NombreTablaAdic, "Nombre para la tabla adicional:", PAR.NOMBRETABLAADIC, "@s15")},
                  2),
            Group(GrupoCamposAdd, {}, campos, 2),
            Stretch(),
        };
    }

    static Items Observaciones() {
        Items lineas, descripcion;
        for (int n = 1; n <= 10; ++n) {
            const QString numero = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            lineas.push_back(Layout::Field(NomObserv(n), 0, "Línea de observación " + numero, NombreObservacion(n), "@s15"));
            lineas.push_back(Labelled(Prompt(LngObs(n)), "Longitud:", {Spin(LngObs(n), LongitudObservacion(n), -9999, 9999)}));
            descripcion.push_back(Labelled(Prompt(DesAmp(n)), "Longitud de línea " + numero + ":",
                                           {Spin(DesAmp(n), LongitudDescripcion(n), -999, 9999)}));
        }
        return {Beside({{Layout::Table(lineas, 2)},
                        {Group(GrupoDescripcion, "Líneas de descripcion adicional de productos", descripcion)}}),
                Stretch()};
    }

    static Items Sms() {
        return {
            Check(ActMsn, "¿Activar envio de mensajes de texto?", PAR.ACT_MSN),
            Group(GrupoSms, {},
                  {Text("Envias mensajes de texto usando la siguiente cuenta:", 0, 2),
                   Campo(UsuarioSms, "Usuario empresa:", PAR.USUARIO_SMS_EMP, "@s20"),
                   Secret(ClaveSms, Prompt(ClaveSms), "Contraseña empresa:", PAR.CLAVE_SMS_EMP, "@s20"),
                   Text("Envias mensajes de texto automáticos a los telefonos:", 0, 2),
                   Labelled(Prompt(PrefijoMovil1), "Prefijo:", {DropList(PrefijoMovil1, PAR.PREFIJO_MOVIL1, Prefijos())}),
                   Campo(NumeroMovil1, "Numero:", PAR.NUMERO_MOVIL1, "@s10"),
                   Labelled(Prompt(PrefijoMovil2), "Prefijo:", {DropList(PrefijoMovil2, PAR.PREFIJO_MOVIL2, Prefijos())}),
                   Campo(NumeroMovil2, "Numero:", PAR.NUMERO_MOVIL2, "@s10")},
                  2),
            Stretch(),
        };
    }

    Items Dravik() {
        return {
            Group(GrupoAlertas, "Envío de correos de alertas de transacciones",
                  {Line({PushButton(Limpiar, "Limpiar", "edit-clear"),
                         Check(ActivarDravik, "¿Activar Dravik?", PAR.ACTIVARDRAVIK)})}),
            // The room below goes to the service's group, and stays empty
            // while the group is hidden: the check keeps its place.
            Stretch(),
            Group(GrupoServicio, {},
                  {Labelled(Prompt(IdDravik), "ID app:",
                            {Widget([](::Window& w) { return w.DisplayBox(IdDravik, PAR.IDDRAVIK, "@n9b"); })}),
                   Secret(Token, Prompt(Token), "ID sesión:", DCT::TOKENDRAVIK, "@s40"),
                   Campo(Host, "Host:", PAR.HOSTNOTIFY, "@s100"),
                   Campo(Puerto, "Puerto:", PAR.PUERTONOTIFY, "@n8"),
                   Campo(UsuarioEmpresa, "Usuario empresa:", PAR.USUARIO_SMS_EMP, "@s20"),
                   Secret(ClaveEmpresa, Prompt(ClaveEmpresa), "Contraseña empresa:", PAR.CLAVE_SMS_EMP, "@s20"),
                   Wide([this](::Window& w) { return Listas(w); })},
                  3),
        };
    }

    // The program's users beside the notification recipients: a user
    // dragged from one list to the other changes sides.
    QWidget* Listas(::Window& w) {
        auto* caja = new QWidget;
        auto* listas = new QGridLayout(caja);
        listas->setContentsMargins(0, 0, 0, 0);
        listas->addWidget(new QLabel(QStringLiteral("Usuarios de la aplicación:")), 0, 0);
        listas->addWidget(new QLabel(QStringLiteral("Destinatarios de notificaciones:")), 0, 1);
        listas->addWidget(usuarios_.View(), 1, 0);
        listas->addWidget(destinatarios_.View(), 1, 1);
        listas->addWidget(Make(w, Line({PushButton(Registrar, "Registrar aplicación", "network-connect")})), 2, 0);
        listas->addWidget(Make(w, Line({Stretch(), PushButton(Agregar, "&Insertar", "list-add"),
                                        PushButton(Modificar, "Ca&mbiar", "document-edit"),
                                        PushButton(Borrar, "&Borrar", "list-remove")})),
                          2, 1);
        return caja;
    }

    // --- Events.

    Level TakeWindowEvent() override {
        if (Event() == Event::OpenWindow) AlAbrir();
        if (Event() == Event::AlertKey) TeclaVentana(Keycode());
        return FormManager::TakeWindowEvent();
    }

    void TeclaVentana(int key) {
        if (key == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined())
            StartProgram(ProgramaCalculadora(), {}, GLO::RUTAPROG);
        else if (key == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined())
            StartProgram(QDir(GLO::RUTAPROG).filePath(ExecutableName(QStringLiteral("QorCalcBC"))),
                         {QLatin1Char('/') + instalacion_.codigoA}, GLO::RUTAPROG);
    }

    // Esc, Up and Shift+Tab in the first address line leave the window as
    // its close button does.
    Level TakeFieldEvent() override {
        if (Event() == Event::AlertKey && Field() == Direcc1) {
            SetResponse(RequestCancelled);
            End();
            return Level::Benign;
        }
        return FormManager::TakeFieldEvent();
    }

    Level TakeSelected(int feq) override {
        if (feq == Direcc1)
            DejaTeclasCierre();
        else
            Remapea();
        return FormManager::TakeSelected(feq);
    }

    Level TakeAccepted(int feq) override {
        if (feq == Aceptar) {
            // An OK pressed while leaving a field that was just refused is
            // no attempt to save: the user has just been told what is wrong.
            if (recienDetenido_) return Level::Notify;
            // Only what the user typed is taken: a counter wider than its
            // entry keeps its stored value unless edited.
            if (!Window().CommitPending()) return Level::Notify;
            return TakeCompleted();
        }
        // The save does not check the line lengths again: a stored length
        // outside its rule (one the opening left alone) never blocks it.
        if (EsLongitud(feq)) return guardando_ ? Level::Benign : ReglaLongitud(feq);
        if (const Level level = FormManager::TakeAccepted(feq); level != Level::Benign) return level;
        return CampoAceptado(feq);
    }

    Level CampoAceptado(int feq) {
        ::Window& w = Window();
        if (const BloqueDeMarca* bloque = BloqueDe(feq)) {
            MuestraBloque(*bloque);
            w.Display();
            return Level::Benign;
        }
        switch (feq) {
        case UsaOperaciones:
            if (PAR.USAOPERACIONES == 0) PAR.OPEROBLIGA = 0;
            break;
        case ConEspecial: MuestraRetenciones(PAR.CONESPECIAL != 0); break;
        case NomRegimen1: w.SetText(Prompt(NroIniFac), RotuloFactura(PAR)); break;
        case TitPrecio1:
        case TitPrecio2:
        case TitPrecio3: RotulaPrecios(); break;
        case FecCierre:
            if (!AnoCierreValido(PAR.FECCIERRE, YearOf(Clock::Today()))) return Detiene(Refuse(FecCierre, AnoNoValido));
            break;
        case CodPro: return AceptaServicio();
        case BuscaServicio: BuscaServicios(); break;
        case ActivarIvaReducido: MuestraDescuento(); break;
        case IdImpuesto:
        case IdImpuesto2:
        case IdImpuesto3: break;   // the captions that end with the tax's name
        case Igtf: MuestraIgtf(); break;
        case Reconversion: MuestraReconversion(); break;
        case Limpiar: LimpiaRegistro(); break;
        case Registrar: RegistraAplicacion(); break;
        default: return Level::Benign;
        }
        w.Display();
        return Level::Benign;
    }

    Level TakeNewSelection(int feq) override {
        if (feq == Reconversion) MuestraReconversion();
        return FormManager::TakeNewSelection(feq);
    }

    // A line length outside its dictionary rule turns red and keeps the
    // focus; back within the rule it takes its colour again.
    Level ReglaLongitud(int feq) {
        const QString campo = feq >= DesAmp(1)
                                  ? QStringLiteral("DESAMP%1").arg(feq - DesAmp(1) + 1, 2, 10, QLatin1Char('0'))
                                  : QStringLiteral("LNGOBS%1").arg(feq - LngObs(1) + 1, 2, 10, QLatin1Char('0'));
        QWidget* control = Window().Find(feq)->Widget();
        if (Table().OnBuffer().ValidateField(Table().FieldNumber(campo)) != 0) {
            if (!fallidos_.count(feq)) fallidos_[feq] = control->palette();
            Window().SetColor(feq, kRojo);
            Select(feq);
            return Detiene(Level::Notify);
        }
        if (const auto fallido = fallidos_.find(feq); fallido != fallidos_.end()) {
            control->setPalette(fallido->second);
            fallidos_.erase(fallido);
        }
        return Level::Benign;
    }

    // The service code must be an inventory code; an unknown one opens the
    // services list, and leaving it without a choice keeps the focus here.
    Level AceptaServicio() {
        if (PAR.CODPRO.Blank()) return Level::Benign;
        INV.CODPRO = PAR.CODPRO.Str();
        if (Access<INVENTML>().TryFetch(INVENTML::KEYINV01) == Level::Benign) return Level::Benign;
        if (Run(ProcServicios, SelectRecord) == RequestCompleted) {
            PAR.CODPRO = INV.CODPRO.Str();
            Window().Display();
            return Level::Benign;
        }
        Window().Display();
        Select(CodPro);
        return Detiene(Level::Notify);
    }

    Level Detiene(Level level) {
        recienDetenido_ = true;
        QTimer::singleShot(0, &Window(), [this] { recienDetenido_ = false; });
        return level;
    }

    void BuscaServicios() {
        Update();
        INV.CODPRO = PAR.CODPRO.Str();
        if (Run(ProcServicios, SelectRecord) == RequestCompleted) PAR.CODPRO = INV.CODPRO.Str();
    }

    void CallProcedure(int number) override {
        if (number == ProcServicios)
            QORINVENTARIO::SERVICIOS_BRW();
        else if (number == ProcDestinatario)
            Update_USU_NotiFy(instalacion_);
    }

    // --- Notification service.

    void LimpiaRegistro() {
        Update();
        PAR.IDDRAVIK = 0;
        DCT::TOKENDRAVIK = QString();
    }

    void RegistraAplicacion() {
        Update();
        if (PAR.ACTIVARDRAVIK == 1 && (PAR.HOSTNOTIFY.Blank() || PAR.PUERTONOTIFY == 0)) {
            Message(QStringLiteral("No indicó la información del host."), kErrorServicio, Icon::Stop);
            Select(Host);
            return;
        }
        GLO::MENSAJE = QStringLiteral("Un momento por favor registrando Dravik...");
        WINDOW_MEN.Open();
        WINDOW_MEN.Display();
        PublicaServicioNotificaciones();
        PAR.IDDRAVIK = 0;
        const RegistroAplicacion app{PAR.IDINSTALACION1.Clipped(),  PAR.IDINSTALACION2.Clipped(),
                                     PAR.NOMBRE.Clipped(),          kCodigoAplicacion,
                                     PAR.USUARIO_SMS_EMP.Clipped(), PAR.CLAVE_SMS_EMP.Clipped()};
        long registro = 0;
        const int resultado =
            CorvelNotificationCli::Current().registerApp(DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY, app, &registro);
        if (resultado != 0) {
            Message(QStringLiteral("Ocurrió un error al intentar registrar la aplicación. Error: ") +
                        QString::number(resultado),
                    kErrorServicio, Icon::Stop);
            PAR.IDDRAVIK = 0;
        } else {
            PAR.IDDRAVIK = static_cast<Long>(registro);
            PreguntaSesion();
        }
        Window().Display();
        WINDOW_MEN.Close();
    }

    void PreguntaSesion() {
        const int respuesta =
            Message(QStringLiteral("Proceso culminado con exito, ¿Desea iniciar sesión de Dravik?"),
                    QStringLiteral("Mensaje de confirmación"), Icon::Question, Button::Yes | Button::No, Button::No);
        if (respuesta != Button::Yes) return;
        GLO::MENSAJE = QStringLiteral("Iniciando sesión de Dravik....");
        WINDOW_MEN.Display();
        DCT::TOKENDRAVIK = QStringLiteral("0");
        QString token;
        const int resultado = CorvelNotificationCli::Current().initSession(DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY,
                                                                           PAR.IDDRAVIK, &token);
        if (resultado != 0) {
            Message(QStringLiteral("Error en inicio de sesión. Error: ") + QString::number(resultado), kErrorServicio,
                    Icon::Stop);
            DCT::TOKENDRAVIK = QString();
            return;
        }
        DCT::TOKENDRAVIK = token;
    }

    // A user dropped on the recipients list becomes a recipient kept here
    // only; the recipient form registers it at the service.
    void AgregaDestinatario() {
        if (const std::optional<SECUSUML> fila = Resaltada<SECUSUML>(usuarios_)) {
            SECUSUML usuario;
            usuario.CODUSER = fila->CODUSER.Str();
            if (Access<SECUSUML>(usuario).TryFetch(SECUSUML::KEYSEC01) == Level::Benign) {
                SECN = SECUSUNOTIFY();
                SECN.CODUSER = usuario.CODUSER.Str();
                SECN.DESCRIP = usuario.DESCRIP.Str();
                SECN.CLAVE = usuario.CLAVE.Str();
                Access<SECUSUNOTIFY>().TryInsert();
            }
        }
        Refresca();
    }

    // A recipient dropped on the users list stops being one, here and, when
    // the program has a session, at the service (after the local rows).
    void RetiraDestinatario() {
        if (const std::optional<SECUSUNOTIFY> fila = Resaltada<SECUSUNOTIFY>(destinatarios_)) {
            SECUSUNOTIFY destinatario;
            destinatario.CODUSER = fila->CODUSER.Str();
            if (Access<SECUSUNOTIFY>(destinatario).TryFetch(SECUSUNOTIFY::KEYSECN01) == Level::Benign) {
                SECN = destinatario;
                Retira();
            }
        }
        Refresca();
    }

    void Retira() {
        const Retiro retiro = DecideRetiro(PAR.IDDRAVIK, DCT::TOKENDRAVIK.Str(), SECN.NROREGISTRO);
        if (!retiro.aviso.isEmpty()) Message(retiro.aviso, kError, Icon::Stop);
        if (!retiro.borraLocal || BorraDestinatario() != Level::Benign || !retiro.llamaServicio) return;
        const int resultado = CorvelNotificationCli::Current().delUser(DCT::HOSTNOTIFY.Clipped(), DCT::PUERTONOTIFY,
                                                                       DCT::TOKENDRAVIK.Str(), SECN.NROREGISTRO);
        if (resultado != 0)
            Message(QStringLiteral("Ocurrió un error al intentar eliminar el usuario en servicio de notificaciones. "
                                   "Error: ") +
                        QString::number(resultado),
                    kErrorServicio, Icon::Stop);
    }

    void Refresca() {
        usuarios_.Refresh();
        destinatarios_.Refresh();
        Window().Display();
    }

    // --- Saving.

    Level TakeCompleted() override {
        if (!empresaLeida_) {
            Message(QStringLiteral("Los parámetros de la empresa no pudieron leerse al abrir; no se grabarán."), kError,
                    Icon::Stop);
            return Level::Notify;
        }
        if (const Rechazo rechazo = ValidaParametros(PAR, YearOf(Clock::Today())); rechazo.Hay())
            return Refuse(CampoDe(rechazo.campo), rechazo.texto);
        if (!CheckRange(Window(), Decimal(PAR.FEC_PER_INI), Decimal(PAR.FEC_PER_FIN), FecPerIni)) return Level::Notify;
        if (ContadoresDe(PAR) != contadores_ && !ConfirmaContadores()) {
            Select(NroIniFac);
            return Level::Notify;
        }
        LimpiaImpuestosInactivos(PAR);
        PAR.FECCIERRE = CierreAFinDeMes(PAR.FECCIERRE);
        guardando_ = true;
        const Level level = FormManager::TakeCompleted();
        guardando_ = false;
        if (Response() != RequestCompleted) return level;
        RefrescaGlobales();
        Window().ClearAliases();
        return level;
    }

    static int CampoDe(CampoRechazo campo) {
        switch (campo) {
        case CampoRechazo::FechaPeriodoInicial: return FecPerIni;
        case CampoRechazo::Categoria1: return NomCat1;
        case CampoRechazo::Categoria2: return NomCat2;
        case CampoRechazo::Categoria3: return NomCat3;
        default: return FecCierre;
        }
    }

    static bool ConfirmaContadores() {
        return Message(QStringLiteral("Fueron modificados los valores de los contadores de documentos.|Esta seguro de "
                                      "aplicar el cambio."),
                       QStringLiteral("Mensaje de Confirmación"), Icon::Question, Button::Yes | Button::No,
                       Button::No) == Button::Yes;
    }

    // Written with the company record, in one transaction with it: a
    // failure here undoes the record's write too.
    Level GrabaIgtfYEstacion() {
        IGT1.NUMERO = 1;
        IGT1.TIPOOPERACION = QString::number(igtfTipo_);
        if (igtfLeido_ && Access<IGTFCONFIG>().TryUpdateChanged(igtfComoLeido_) != Level::Benign) {
            Message(QStringLiteral("Error grabando la configuración del IGTF. Error: ") + LastErrorText(), kError,
                    Icon::Stop);
            return Level::Notify;
        }
        IniFile::Batch claves;
        AgregaClaves(claves, ClavesParametrosGenerales(porA_, porB_, porC_));
        IniFile ini(ArchivoMeridanIni());
        if (!ini.Write(claves)) {
            Message(QStringLiteral("No se pudo grabar la configuración de la estación. Error: ") + ini.ErrorText(),
                    kError, Icon::Stop);
            return Level::Notify;
        }
        if (igtfLeido_) igtfComoLeido_ = IGT1;
        return Level::Benign;
    }

    void RefrescaGlobales() {
        if (const LecturaEmpresa empresa = LeeRegistroEmpresa(); !empresa) {
            Message(QStringLiteral("Error leyendo los parámetros de la empresa. Error: ") + empresa.error, kError,
                    Icon::Stop);
            return;
        }
        RefrescaEmpresaTrasParametros();
        FijaPeriodoProceso(GLO::FECCIERRE);
    }

    const Installation instalacion_;
    BrowseClass usuarios_{*this, ListaUsuarios, SEC};
    BrowseClass destinatarios_{*this, ListaDestinatarios, SECN};
    bool empresaLeida_ = false;
    bool guardando_ = false;
    bool recienDetenido_ = false;   // a field's check failed in the events being handled now
    bool igtfLeido_ = false;
    IGTFCONFIG igtfComoLeido_;
    Long igtfTipo_ = 0;
    Dec<7, 2> porA_, porB_, porC_;
    Contadores contadores_;
    std::map<int, QPalette> fallidos_;   // controls failing their rule, with the colours they had
};

}   // namespace

void UpdateParameML(const Installation& instalacion) { UpdateParameMLWindow(instalacion).Run(); }

}   // namespace admin
