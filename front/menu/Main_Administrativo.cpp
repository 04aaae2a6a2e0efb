#include "front/menu/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/data/Database.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/picture/Picture.h"
#include "common/settings/ClavesSistemas.h"
#include "common/settings/IniFile.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/ProgressWindow.h"
#include "common/ui/WindowManager.h"
#include "front/config/VentanasConfiguracion.h"
#include "front/menu/AplicaDerechosMenu.h"
#include "front/menu/CambioFecha.h"
#include "front/menu/CargaParametrosEmpresa.h"
#include "front/menu/ComandosMenu.h"
#include "front/menu/CorteFiscal.h"
#include "front/menu/LineaEstado.h"
#include "front/menu/MenuPrincipal.h"
#include "front/menu/PanelBotones.h"
#include "front/menu/ReportesDinamicos.h"
#include "front/specialops/OperacionesEspeciales.h"
#include "front/startup/CargaDerechosUsuario.h"
#include "front/startup/ClavesEstacion.h"
#include "front/startup/EspejoEmpresa.h"
#include "front/startup/FilasIniciales.h"
#include "front/startup/LeeConfiguracionEstacion.h"
#include "front/startup/LlenaColaFormatos.h"
#include "front/startup/Login.h"
#include "front/startup/LoginPorArgumentos.h"
#include "front/startup/MonthCloseReminder.h"
#include "front/startup/ProgramasExternos.h"
#include "platform/BusinessModules.h"
#include "platform/CorvelNotificationCli.h"
#include "platform/PrintModule.h"
#include "platform/ReportDesigner.h"
#include "platform/ReportKit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QThread>
#include <algorithm>

namespace admin {
namespace {

namespace F = Main_AdministrativoFeq;

enum : int { ZONE_HELP = 1, ZONE_DATE = 4, ZONE_TIME = 5 };

constexpr int kClockHundredths = 100;

// The frame's alert keys; the rights add the function keys they take over.
const int kAlertas[] = {
    (Qt::ALT | Qt::Key_F).toCombined(),  (Qt::ALT | Qt::Key_M).toCombined(),
    (Qt::ALT | Qt::Key_U).toCombined(),  (Qt::CTRL | Qt::Key_F).toCombined(),
    (Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined(), (Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined(),
    Qt::Key_Escape, Qt::Key_F12, (Qt::SHIFT | Qt::Key_W).toCombined(),
};

// What a change of user shows again before the new user's rights apply.
const int kMuestraAlCambiarUsuario[] = {
    F::MnuDatosGenerales, F::MnuMovimientos, F::MnuOperaciones, F::MnuReportes, F::MnuConsultas,
    F::MnuConfiguracion, F::MnuVentas, F::MnuCuentasPorCobrar, F::MnuCompras, F::MnuCuentasPorPagar,
    F::MnuBancosCaja, F::MnuMovInventario, F::MnuAjustePrecios, F::MnuAjusteImpuestos,
    F::Servidores, F::Beneficiarios, F::Zonas, F::Usuarios, F::DisenoFormatos, F::CambioPrecios,
    F::DevolucionVentas, F::DevolucionComprasSinFactura, F::DevolucionCompras, F::Conciliacion, F::Bancos,
    F::CuentasContables, F::ConsultaConciliaciones, F::MovimientoCaja, F::MantenimientoCaja,
    F::SepConfiguracion, F::SepCuentasContables, F::SepCategorias, F::SepVentas, F::SepCompras,
    F::SepMovInventario, F::SepResumenOperaciones,
    F::BtnBancos, F::BtnMovBanco,
};

const int kBotonesPanel[] = {F::BtnClientes, F::BtnFact,   F::BtnFact2,       F::BtnFactPos,
                             F::BtnCotizar,  F::BtnCxc,    F::BtnInventario,  F::BtnProveedores,
                             F::BtnCompras,  F::BtnCxp,    F::BtnBancos,      F::BtnMovBanco};

bool EsBotonPanel(int feq) { return std::find(std::begin(kBotonesPanel), std::end(kBotonesPanel), feq) != std::end(kBotonesPanel); }

// Buttons the frame serves itself, without offering them to the command groups.
bool VaDirecto(int feq) {
    switch (feq) {
    case F::BtnClientes: case F::BtnFact: case F::BtnFact2: case F::BtnFactPos: case F::BtnCxc:
    case F::BtnInventario: case F::BtnProveedores: case F::BtnCompras: case F::BtnCxp: return true;
    default: return false;
    }
}

QString EnglishWeekday(Long date) {
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    return QString::fromLatin1(names[DayOfWeek(date)]);
}

void FacturaEnVentas() {
    GLO::MOVIMIENTO = 1;
    GLO::TIPSALIDA = 0;
}

class MainFrameWindow final : public WindowManager {
public:
    MainFrameWindow(const QStringList& argumentos, const Installation& instalacion, const ConexionEmpresa& conexion)
        : argumentos_(argumentos), instalacion_(instalacion), conexion_(conexion) {}

private:
    Level Init() override {
        SetProcedureName(QStringLiteral("Main_Administrativo"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        GLO::MAINTHREADNO = static_cast<Long>(reinterpret_cast<quintptr>(QThread::currentThreadId()));
        // The hourglass is the frame's own: the login window and the messages
        // of the start wait for the person, and keep the desktop's pointer.
        Window().setCursor(Qt::WaitCursor);

        // Only the portal's first run creates the database; a missing one is named and refused.
        if (!AbreTablasEmpresa(conexion_, BaseFaltante::Rehusarla, base_)) return Fail();
        SiembraFilasIniciales();
        // The mirror and the month-close reminder go by the record: one that
        // cannot be read is told, and the start ends before the login.
        if (!LeeEmpresa()) return Fail();
        CopiaEmpresaGrupoA();
        RemindOfMonthClose();
        CopiaEmpresaGrupoB();
        SiembraFilasTrasEmpresa();
        if (!LogIn(instalacion_, argumentos_)) return Fail();
        LlenaColaFormatos();
        Build();
        Open();
        DCT::LANGUAGE = 0;
        ReadStationDevices();
        if (!RefreshCompany()) return Fail();
        for (int key : kAlertas) Window().Alert(key);
        return Level::Benign;
    }

    Level Fail() {
        GLOBALRESPONSE = 3;
        return Level::Fatal;
    }

    void RemindOfMonthClose() {
        const PendingClose pending = MonthAfterClosing(GLO::FECCIERRE);
        GLO::FECPRODES = pending.fecProDes;
        GLO::FECPROHAS = pending.fecProHas;
        if (const auto reminder = MonthCloseReminder(pending, Clock::Today()))
            Message(*reminder, QStringLiteral("Mensaje Recordatorio"), Icon::Stop);
    }

    // In portal mode the portal's launch arguments log the user in, under
    // the login windows' checks; any mismatch ends the start without a word.
    static bool LogIn(const Installation& instalacion, const QStringList& argumentos) {
        if (instalacion.modoPortal != 1) return Login() != 0;
        DCT::FECHAPROCESO = Clock::Today();
        LeeConfiguracionEstacion();
        const std::optional<QString> usuario =
            LoginPorArgumentos(argumentos, instalacion.codigoA, DCT::FECHAPROCESO);
        if (!usuario) return false;
        GLO::CODUSER = *usuario;
        CargaDerechosUsuario();
        return true;
    }

    void ReadStationDevices() {
        const IniFile station(ArchivoMeridanIni());
        LeeClaves(station, ClavesDispositivos());
        Byte cashFlow = 0;
        station.Read(SeccionSistemas, ClaveControlFlujoEfectivo, cashFlow);
        for (int feq : {F::Denominaciones, F::AbrirCaja})
            cashFlow != 0 ? Window().Unhide(feq) : Window().Hide(feq);
    }

    bool RefreshCompany() {
        const RefrescoEmpresa refresh = CargaParametrosEmpresa();
        if (refresh.detener) return false;
        ShowFiscalCuts(refresh.cortesFiscalesVisibles);
        mensajeMenu_ = refresh.lineaEstado;
        Window().Display();
        return true;
    }

    void ShowFiscalCuts(bool shown) {
        for (int feq : {F::CorteX, F::CorteZ}) shown ? Window().Unhide(feq) : Window().Hide(feq);
    }

    void Build() {
        ::Window& w = Window();
        w.setObjectName(QStringLiteral("Main_Administrativo"));
        w.SetTitle(QStringLiteral("Menu Administrativo"));
        ConstruyeMenu(w);
        ShowStatusTipsOfMenus();
        w.StatusZones({-1, 120, 120, 260, 110});

        auto* head = new QGridLayout;
        head->setHorizontalSpacing(10);
        head->setVerticalSpacing(6);
        QLabel* caption = w.String(F::Titulo, QStringLiteral("fendra meridan administrativo "));
        QFont big = caption->font();
        big.setPointSizeF(big.pointSizeF() * 1.6);
        big.setBold(true);
        caption->setFont(big);
        TextColour(caption, AzulMarco());
        head->addWidget(caption, 0, 0, 1, 4);
        head->addWidget(w.Prompt(F::EmpresaPrompt, QStringLiteral("Cliente:")), 1, 0);
        head->addWidget(w.DisplayBox(F::Empresa, PAR.NOMBRE, QStringLiteral("@s60")), 1, 1, 1, 3);
        head->addWidget(w.Prompt(F::NumFiscalPrompt, QStringLiteral("Doc.Fiscal:")), 2, 0);
        head->addWidget(w.DisplayBox(F::NumFiscal, PAR.NUMFISCAL, QStringLiteral("@s30")), 2, 1);
        head->addWidget(w.DisplayBox(F::FechaMenu, fechaMenu_, QStringLiteral("@s40")), 2, 2);
        head->addWidget(w.DisplayBox(F::HoraMenu, horaMenu_, QStringLiteral("@s19")), 2, 3);
        head->setColumnStretch(1, 1);
        w.Body()->addLayout(head);
        w.Body()->addSpacing(10);

        auto* panel = new QHBoxLayout;
        panel->addStretch(1);
        panel->addLayout(ConstruyePanel(w));
        panel->addStretch(1);
        w.Body()->addLayout(panel);
        w.Body()->addStretch(1);

        auto* bottom = new QHBoxLayout;
        QLabel* arrow = w.Image(F::Flecha, QStringLiteral("..\\Imagenes\\FlechaLeft.png"));
        arrow->setFixedSize(40, 40);
        arrow->setToolTip(QStringLiteral("Salir"));
        w.Region(F::Panel1, arrow);
        bottom->addWidget(arrow);
        bottom->addWidget(w.String(F::MensajeMenu, mensajeMenu_, QStringLiteral("@s254")), 1);
        w.Body()->addLayout(bottom);
        w.resize(1040, 680);
    }

    // The status-bar text of the item under the mouse, as a person reads it
    // while going through a menu.
    void ShowStatusTipsOfMenus() {
        for (QMenu* menu : Window().findChildren<QMenu*>())
            QObject::connect(menu, &QMenu::hovered, &Window(),
                             [this](QAction* item) { Window().SetStatus(ZONE_HELP, item->statusTip()); });
    }

    void Open() override {
        WindowManager::Open();
        reportes_.Abre();
    }

    void Ask() override {
        if (Window().Timer() < 1 || Window().Timer() > 100) Window().SetTimer(kClockHundredths);
        fechaMenu_ = FormatDate(QStringLiteral("D8"), Clock::Today());
        horaMenu_ = FormatTime(QStringLiteral("T3"), Clock::ClockTime());
        Window().Display();
        ShowClock();
        WindowManager::Ask();
    }

    void ShowClock() {
        const Long today = Clock::Today();
        Window().SetStatus(ZONE_DATE, EnglishWeekday(today) + QStringLiteral(", ") + FormatDate(QStringLiteral("D8"), today));
        Window().SetStatus(ZONE_TIME, FormatTime(QStringLiteral("T3"), Clock::ClockTime()));
    }

    // Window events -------------------------------------------------------

    Level TakeWindowEvent() override {
        const Level level = WindowManager::TakeWindowEvent();
        switch (Event()) {
        case Event::AlertKey: return TakeAlertKey(Keycode(), level);
        case Event::CloseWindow:
            // The designer must end first; the frame closes on a later request.
            if (FRB::DESKTOPTHREAD != 0) {
                FRB::SendDesktopCloseDown();
                return Level::Notify;
            }
            break;
        case EVENT_RECONSTRUYE_REPORTES: reportes_.Reconstruye(); break;
        case Event::OpenWindow: WindowOpened(); break;
        case Event::Timer: ShowClock(); break;
        default: break;
        }
        return level;
    }

    Level TakeAlertKey(int key, Level level) {
        if (key == Qt::Key_F5) {
            if (!Window().Hidden(F::BtnFact)) Post(Event::Accepted, F::BtnFact);
        } else if (key == (Qt::ALT | Qt::Key_U).toCombined()) {
            return ChangeUser();
        } else if (key == (Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined()) {
            AbreCalculadora(&Window());
        } else if (key == (Qt::ALT | Qt::Key_F).toCombined()) {
            if (DCT::MODIFFEC == 1) CambioFecha();
        } else if (key == (Qt::ALT | Qt::Key_M).toCombined()) {
            CambioMoneda();
            ShowStatusLine();
        }
        return level;
    }

    // The status line names the station, currency, user and country as
    // they are now: rebuilt after everything that may change one of them.
    void ShowStatusLine() {
        mensajeMenu_ = LineaEstado();
        Window().Display();
    }

    // The status line, the rights and the cash-desk item follow the new user at once.
    Level ChangeUser() {
        const int chosen = Login();
        // The login has said that the server is out of reach: the session
        // stays as it was, and the user may try again.
        if (chosen == 0 && DatabaseUnreachable()) return Level::Benign;
        if (chosen == 0) {
            Message(QStringLiteral("No seleccionó un nuevo usuario, el programa finalizará."),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
            GLOBALRESPONSE = 3;
            SetResponse(3);
            return Level::Fatal;
        }
        for (int feq : kMuestraAlCambiarUsuario) Window().Unhide(feq);
        Window().ClearAliases();
        GiveBackTakenKeys();
        ApplyRights();
        ShowStatusLine();
        return Level::Benign;
    }

    // Keys that the previous user's rights took over serve the new user's
    // commands again; the new rights take over what they must.
    void GiveBackTakenKeys() {
        for (int key = Qt::Key_F2; key <= Qt::Key_F9; ++key) Window().RemoveAlert(key);
    }

    Byte ApplyRights() {
        bool userRead = false;
        const Byte stop = AplicaDerechosMenu(Window(), &userRead);
        if (!userRead && DatabaseUnreachable()) return stop;
        if (userRead && SEC.VERCIERREDIARIO == 1) Window().Unhide(F::AperturasCierres);
        else Window().Hide(F::AperturasCierres);
        return stop;
    }

    // The company refresh that ended the start has just read record 1 (and
    // ended the start when it could not): the session and the items go by it.
    void WindowOpened() {
        EnviaCierreVisor();
        StartNotificationSession();
        Window().ClearAliases();
        ApplyRights();
        if (PAR.ACTIVIDADAUTOMOTRIZ == 0) {
            Window().Hide(F::SepCampoAdicional);
            Window().Hide(F::ConsultaCampoAdicional);
        } else if (PAR.ACTIVIDADAUTOMOTRIZ == 1) {
            Window().Unhide(F::SepCampoAdicional);
            Window().Unhide(F::ConsultaCampoAdicional);
        }
        Window().unsetCursor();
    }

    void StartNotificationSession() {
        if (PAR.ACTIVARDRAVIK != 1 || PAR.IDDRAVIK == 0) return;
        GLO::MENSAJE = QStringLiteral("Iniciando sesión de Dravik....");
        WINDOW_MEN.Open();
        WINDOW_MEN.Display();
        DCT::TOKENDRAVIK = QStringLiteral("0");
        QString token;
        const int result = CorvelNotificationCli::Current().initSession(DCT::HOSTNOTIFY, DCT::PUERTONOTIFY,
                                                                          PAR.IDDRAVIK, &token);
        WINDOW_MEN.Close();
        if (result != 0) {
            Message(QStringLiteral("Ocurrió un error al tratar de iniciar sesión del Dravik. Error: ") +
                        QString::number(result),
                    QStringLiteral("Mensaje de error"), Icon::Stop);
            DCT::TOKENDRAVIK = QStringLiteral("0");
            return;
        }
        DCT::TOKENDRAVIK = token;
    }

    // Accepted controls ---------------------------------------------------

    Level TakeAccepted(int feq) override {
        // Whatever reaches it, a control the rights hide runs nothing.
        if (EsBotonPanel(feq) && Window().Hidden(feq)) return Level::Benign;
        Before(feq);
        if (!VaDirecto(feq)) {
            if (OfreceAGrupos(feq, [this](int group, int control) { return AskGroup(group, control); }) != 0)
                return Level::Benign;
            if (ReportesDinamicos::EsItemReportes(feq)) reportes_.EligeItem(feq);
        }
        const Level level = WindowManager::TakeAccepted(feq);
        if (feq == F::Panel1) return Level::Fatal;
        After(feq);
        return level;
    }

    void Before(int feq) {
        switch (feq) {
        case F::BtnFact:
            FacturaEnVentas();
            QORVENTAS::FACTURACIONCONINFO_EIP();
            break;
        case F::BtnFact2:
            FacturaEnVentas();
            // A failed refresh closes the frame once the invoice window is done.
            if (!RefreshCompany()) Post(Event::CloseDown);
            QORVENTAS::FACTURACIONCONINFO_EIP();
            break;
        case F::BtnFactPos:
            FacturaEnVentas();
            DCT::ACTPOS800600 == 0 ? QORVENTASPOS::FACTURACIONCONPOS_FORM()
                                   : QORVENTASPOS::FACTURACIONCONPOS800X600_FORM();
            break;
        case F::BtnCompras:
            GLO::MOVIMIENTO = 1;
            GLO::TIPCOMPRA = 0;
            break;
        default: break;
        }
    }

    void After(int feq) {
        switch (feq) {
        case F::BtnClientes: QORVENTAS::CLIENTES_BRW(); break;
        case F::BtnFact:
        case F::BtnFactPos: EnviaCierreVisor(); break;
        case F::BtnCotizar:
            GLO::MOVIMIENTO = 2;
            GLO::TIPSALIDA = 0;
            QORVENTAS::FACTURACIONCONINFO_FORM();
            break;
        case F::BtnCxc: QORCXC::CUENTASPORCOBRAR(); break;
        case F::BtnInventario: QORINVENTARIO::INVENTARIO_BRW(); break;
        case F::BtnProveedores: QORCOMPRAS::PROVEEDORES_BRW(); break;
        case F::BtnCompras: QORCOMPRAS::COMPRAS_FRM(); break;
        case F::BtnCxp: QORCXP::CUENTASPORPAGAR(); break;
        case F::BtnBancos: QORBANCOS::BANCOS_BRW(); break;
        case F::BtnMovBanco: QORBANCOS::MOVBANCOS_BRW(); break;
        default: break;
        }
    }

    // One command group: runs the command of the menu `group` whose number
    // is `feq`, if any, and answers its stop flag.
    Byte AskGroup(int group, int feq) {
        if (GrupoDe(feq) != group || !Window().Menus().Reachable(feq)) return 0;
        if (const EntradaMenu* entry = EntradaDe(feq); entry && entry->estandar != AccionEstandar::Ninguna) {
            RunStandardAction(entry->estandar);
            return 0;
        }
        const Comando* command = ComandoDe(feq);
        if (!command) return 0;
        command->documento.Aplica();
        if (command->llamada) {
            command->llamada();
            // The workstation forms may have changed the station's number.
            ShowStatusLine();
            return 0;
        }
        return RunSteps(command->pasos);
    }

    // A procedure that takes the installation the program's start read; as
    // after any direct call, the status line shows the station as it is now.
    Byte CallWithInstallation(void (*procedure)(const Installation&)) {
        procedure(instalacion_);
        ShowStatusLine();
        return 0;
    }

    Byte RunSteps(Pasos steps) {
        switch (steps) {
        case Pasos::ParametrosGenerales: return GeneralParameters();
        case Pasos::ParametrosEstacion: return CallWithInstallation(UpdateParaEstacion);
        case Pasos::Usuarios:
            Usuarios();
            return GLO::CODUSER.Blank() ? 0 : ApplyRights();
        case Pasos::DisenoFormatos:
            reportes_.DestruyeItemsReportes();
            QORREPORTES::ADMINISTRADOR_FORMATOS();
            return 0;
        case Pasos::Denominaciones: QORCAJA::DENOMINACION(0); return 0;
        case Pasos::AbrirCaja:
            if (QORGLOBAL::APERTURARCERRARCAJA(QStringLiteral("APE"), GLO::CODUSER) != 0)
                QORCAJA::CONTENIDOAPERTURACIERRECAJA(0);
            return 0;
        case Pasos::Facturacion:
            EnviaCierreVisor();
            FacturaEnVentas();
            QORVENTAS::FACTURACIONCONINFO_EIP();
            return 0;
        case Pasos::CierreMensual:
            // The monthly close works on the record as stored: without it, it
            // does not run.
            if (!LeeEmpresa()) return 0;
            ShowStatusLine();
            QORPROCESOS::CIERRE_INVENTARIO();
            return 0;
        case Pasos::CorteX: CorteFiscalX(); return 0;
        case Pasos::CorteZ: CorteFiscalZ(); return 0;
        case Pasos::MigrarDatos: return MigrateData();
        case Pasos::Contabilizacion:
            if (Confirm(QStringLiteral("¿Desea generar el texto para contabilización al sistema Ostrel©.?")))
                return GeneraTextoContabilizacion();
            return 0;
        case Pasos::ConsultaServicios: QORCONSULTAS::CONSULTASERVICIOS(); return 0;
        case Pasos::InformacionProducto: OpenProductPage(); return 0;
        case Pasos::Mapas: return CallWithInstallation(GoogleMaps);
        case Pasos::Ninguno: return 0;
        }
        return 0;
    }

    Byte GeneralParameters() {
        UpdateParameML(instalacion_);
        // The form leaves in the buffer what it did not save: the frame shows
        // the record as stored, or tells why it cannot. The cuts, the status
        // line and the rights go by the station and the user, not the record.
        LeeEmpresa();
        ShowFiscalCuts(GLO::IMPFISCAL != 0);
        ShowStatusLine();
        return ApplyRights();
    }

    Byte MigrateData() {
        if (Confirm(QStringLiteral("FASE I ¿Desea generar el texto para exportación al sistema Ostrel©.?"))) {
            if (const Byte stop = GeneraTextoExportacion(); stop != 0) return stop;
        }
        return EjecutaTransferenciaDatos();
    }

    // The exports to the accounting product warn before they write: the
    // question carries the exclamation icon.
    static bool Confirm(const QString& question) {
        return Message(question, QStringLiteral("Mensaje de Confirmación"), Icon::Exclamation,
                       Button::Yes | Button::No, Button::No) == Button::Yes;
    }

    void OpenProductPage() {
        const QString& address = instalacion_.paginaInformacion;
        if (address.isEmpty()) {
            Message(QStringLiteral("No se ha indicado la dirección de la página de información del sistema."),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
            return;
        }
        AbreDocumento(&Window(), address);
    }

    void RunStandardAction(AccionEstandar action) {
        switch (action) {
        case AccionEstandar::ConfigurarImpresora:
            if (PrintModule* module = LoadPrintModule()) module->SetUpPrinter(&Window());
            break;
        case AccionEstandar::CerrarVentana: Post(Event::CloseWindow); break;
        case AccionEstandar::Cortar: SendToFocus("cut"); break;
        case AccionEstandar::Copiar: SendToFocus("copy"); break;
        case AccionEstandar::Pegar: SendToFocus("paste"); break;
        case AccionEstandar::AyudaContenido: OpenHelp(QStringLiteral("index.html")); break;
        case AccionEstandar::AyudaBuscar: OpenHelp(QStringLiteral("temas.html")); break;
        case AccionEstandar::AyudaComoUsar: OpenHelp(QStringLiteral("como-usar.html")); break;
        // Every window of the program opens on its own: the frame has no
        // child windows to tile, cascade or arrange.
        case AccionEstandar::Mosaico:
        case AccionEstandar::Cascada:
        case AccionEstandar::OrganizarIconos:
        case AccionEstandar::Ninguna: break;
        }
    }

    static void SendToFocus(const char* slot) {
        if (QWidget* focus = QApplication::focusWidget()) QMetaObject::invokeMethod(focus, slot);
    }

    // The installed help: its contents, its index of topics or its page on
    // how it is laid out.
    void OpenHelp(const QString& page) {
        const QString help = QDir(GLO::RUTAPROG).filePath(QStringLiteral("Ayuda/") + page);
        if (!QFileInfo::exists(help)) {
            Message(QStringLiteral("No se encuentra el archivo de ayuda ") + QDir::toNativeSeparators(help),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Exclamation);
            return;
        }
        AbreDocumento(&Window(), help);
    }

    Level Kill() override {
        const Level level = WindowManager::Kill();
        base_.reset();
        return level;
    }

    const QStringList argumentos_;
    const Installation instalacion_;
    const ConexionEmpresa conexion_;
    CString<255> mensajeMenu_;
    CString<41> fechaMenu_;
    CString<20> horaMenu_;
    ReportesDinamicos reportes_{Window()};
    std::unique_ptr<Database> base_;   // the company database this frame opened
};

}  // namespace

void Main_Administrativo(const QStringList& argumentos, const Installation& instalacion,
                         const ConexionEmpresa& conexion) {
    MainFrameWindow frame(argumentos, instalacion, conexion);
    // A start that failed has left its own response (3) for the program body.
    if (frame.Run() == Level::Benign) GLOBALRESPONSE = frame.Response();
}

}  // namespace admin
