#include "portal/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/data/Database.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/picture/Picture.h"
#include "common/settings/IniFile.h"
#include "common/ui/CaptionTable.h"
#include "common/ui/DesktopLook.h"
#include "common/ui/Events.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"
#include "portal/AccesosPortal.h"
#include "portal/ConexionPortal.h"
#include "portal/Credentials_MySQL.h"
#include "portal/Login.h"
#include "portal/ProgramasSuite.h"
#include "portal/SiembraPortal.h"
#include "portal/Usuarios.h"

#include <QCalendarWidget>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

namespace portal {
namespace {

enum : int {
    FEQ_STRING46 = 10,
    FEQ_BUTTON61 = 11,
    FEQ_IMAGEADMINISTRATIVO = 20,
    FEQ_STRING23 = 21,
    FEQ_STRING24 = 22,   // the eight lines of the administrative tile: 22 to 29
    FEQ_BUTTON2 = 30,
    FEQ_IMAGECONTABILIDAD = 31,
    FEQ_STRING23_2 = 32,
    FEQ_STRING24_12 = 33,   // 33 to 35
    FEQ_BUTTON62 = 36,
    FEQ_IMAGENOMINA = 37,
    FEQ_STRING23_3 = 38,
    FEQ_STRING24_15 = 39,   // 39 to 41
    FEQ_BUTTON3 = 42,
    FEQ_IMAGEUSUARIOS = 43,
    FEQ_STRING24_9 = 44,
    FEQ_STRING24_10 = 45,
    FEQ_BUTTON4 = 46,
    FEQ_IMAGEAGENDA = 47,
    FEQ_STRING24_11 = 48,
    FEQ_STRING15 = 49,
    FEQ_STRING15_2 = 50,
    FEQ_STRING15_3 = 51,
    FEQ_USUARIO = 52,
    FEQ_FECHA = 53,
    FEQ_HORA = 54,
    FEQ_BUTTON54 = 55,
    FEQ_IMAGCONTACTOS = 56,
    FEQ_STRING26 = 57,
    FEQ_STRING15_4 = 58,
    FEQ_USUARIO_2 = 59,
    FEQ_BUTTON55 = 60,
    FEQ_STRING12 = 61,
    FEQ_NOMBRE = 62,
    FEQ_STRING12_2 = 63,
    FEQ_NUMFISCAL = 64,
    FEQ_STRING45 = 65,
    FEQ_VERSION = 66,
    FEQ_BUTTON64 = 67,
    FEQ_BOX1 = 68,
    FEQ_IMAGE1 = 69,
    FEQ_PANEL1 = 70,
    FEQ_GROUP4 = 71,
    FEQ_GROUP5 = 72,
    FEQ_GROUP6 = 73,
    FEQ_CALENDARIO = 74,
};

enum : int { ZONE_DATE = 4, ZONE_TIME = 5 };
constexpr int kRelojCentesimas = 100;

const char* const kLineasAdministrativo[] = {"clientes",  "ventas",   "cuentas por cobrar",    "proveedores",
                                             "compras",   "cuentas por pagar", "productos y servicios", "bancos"};
const char* const kLineasContabilidad[] = {"cuentas", "comprobantes", "informes financieros"};
const char* const kLineasNomina[] = {"colaboradores", "conceptos", "pagos"};

// "Sunday   Monday   ..." : seven names of nine characters, Sunday first.
const QString kDiasIngles = QStringLiteral("Sunday   Monday   Tuesday  WednesdayThursday Friday   Saturday ");

const CaptionTable& TextosInglesPortal() {
    static const CaptionTable table(QString(), {
        {FEQ_STRING46, QStringLiteral("fendra meridan oru")},
        {FEQ_STRING23, QStringLiteral("Invoice Management")},
        {FEQ_STRING24 + 0, QStringLiteral("clients")},
        {FEQ_STRING24 + 1, QStringLiteral("invoices")},
        {FEQ_STRING24 + 2, QStringLiteral("accounts receivable")},
        {FEQ_STRING24 + 3, QStringLiteral("providers")},
        {FEQ_STRING24 + 4, QStringLiteral("orders")},
        {FEQ_STRING24 + 5, QStringLiteral("accounts payable")},
        {FEQ_STRING24 + 6, QStringLiteral("products and services")},
        {FEQ_STRING24 + 7, QStringLiteral("banks")},
        {FEQ_STRING23_2, QStringLiteral("Financial Processes")},
        {FEQ_STRING24_12 + 0, QStringLiteral("Bank accounts")},
        {FEQ_STRING24_12 + 1, QStringLiteral("Vouchers")},
        {FEQ_STRING24_12 + 2, QStringLiteral("financial reports")},
        {FEQ_STRING23_3, QStringLiteral("Payroll System")},
        {FEQ_STRING24_15 + 0, QStringLiteral("employees")},
        {FEQ_STRING24_15 + 1, QStringLiteral("concepts")},
        {FEQ_STRING24_15 + 2, QStringLiteral("payments")},
        {FEQ_STRING24_9, QStringLiteral("Users")},
        {FEQ_STRING24_10, QStringLiteral("System access")},
        {FEQ_STRING24_11, QStringLiteral("Calendar")},
        {FEQ_STRING15, QStringLiteral("user:")},
        {FEQ_STRING15_2, QStringLiteral("date:")},
        {FEQ_STRING15_3, QStringLiteral("time:")},
        {FEQ_STRING26, QStringLiteral("Contacts")},
        {FEQ_STRING15_4, QStringLiteral("user:")},
        {FEQ_STRING12, QStringLiteral("Client:")},
        {FEQ_STRING12_2, QStringLiteral("SSN/ITIN/EIN:")},
        {FEQ_STRING45, QStringLiteral("Version:")},
    });
    return table;
}

// Keeps a borderless button laid over the whole of its tile.
class CubreTile final : public QObject {
public:
    CubreTile(QWidget* tile, QWidget* boton) : QObject(tile), boton_(boton) { tile->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) boton_->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QWidget* boton_;
};

class MainPortalWindow final : public WindowManager {
    Level Init() override {
        if (FaltanCredenciales()) Credentials_MySQL();
        SetProcedureName(QStringLiteral("Main_Administrativo"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        DCT::NUMERO = QRandomGenerator::global()->bounded(1, 11);
        // The credentials window edits the connection in the globals in place.
        if (!AbreTablas(ConexionPublicada())) return Termina();
        IniFile(ArchivoMeridanIni()).Read(QStringLiteral("Sistemas"), QStringLiteral("pais"), DCT::CODIGOPAIS);
        if (PrimeraEjecucion()) CompletaInstalacion();
        if (!SiembraPortal(LeeInstalacion())) return Termina();
        version_ = DCT::VERSION.Clipped() + DCT::VERSIONBETA.Clipped();
        if (Login() == 0) return Termina();
        usuario_ = GLO::CODUSER.Clipped();
        if (fechaAgenda_ == 0) fechaAgenda_ = Clock::Today();
        Build();
        Open();
        TextosInglesPortal().Apply(Window());
        for (int key : {(Qt::ALT | Qt::Key_F).toCombined(), (Qt::ALT | Qt::Key_M).toCombined(),
                        (Qt::ALT | Qt::Key_U).toCombined(), (Qt::CTRL | Qt::Key_F).toCombined(),
                        (Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined(), (Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined(),
                        Keys::Esc, (Qt::SHIFT | Qt::Key_W).toCombined()})
            Window().Alert(key);
        return Level::Benign;
    }

    Level Termina() {
        GLOBALRESPONSE = 3;
        return Level::Fatal;
    }

    // The program's first connection creates or upgrades every table: the
    // portal's first run is the one start that creates the database.
    bool AbreTablas(const ConexionEmpresa& conexion) {
        if (Database::Current()) return true;
        QString motivo;
        base_ = AbreBaseEmpresa(conexion, BaseFaltante::Crearla, &motivo);
        if (!base_) {
            Message(motivo, QStringLiteral("Mensaje de Error"), Icon::Stop);
            return false;
        }
        return true;
    }

    // An installation's first run: nobody can have logged in yet.
    static bool PrimeraEjecucion() { return Access<SECUSUML>().Records() == 0; }

    // An installation that did not write its own launch codes gets them now,
    // before any program is started with them. Without them the programs
    // still agree on the built-in codes, so the start goes on.
    static void CompletaInstalacion() {
        if (CompletaCodigosLanzamiento()) return;
        Message(QStringLiteral("Error: grabando los códigos de arranque en Meridan.ini."),
                QStringLiteral("Mensaje de Error"), Icon::Stop);
    }

    void Build() {
        ::Window& w = Window();
        w.setObjectName(QStringLiteral("Main_Administrativo"));
        w.SetTitle(QStringLiteral("Fendra Meridan Oru"));
        w.setWindowIcon(QIcon(ImageLocator::Find(QStringLiteral("..\\Imagenes\\Meridan.png"))));
        w.StatusZones({-1, 10, 10, 240, 90});

        auto* cabecera = new QHBoxLayout;
        QLabel* producto = w.String(FEQ_STRING46, QStringLiteral("fendra meridan orú"));
        QFont grande = producto->font();
        grande.setPointSizeF(grande.pointSizeF() * 1.8);
        producto->setFont(grande);
        producto->setStyleSheet(QStringLiteral("color: #1d4f91;"));
        cabecera->addWidget(producto);
        cabecera->addStretch(1);
        cabecera->addWidget(w.Button(FEQ_BUTTON61, QStringLiteral("SMS"), ThemeIcon(QStringLiteral("mail-message"))));
        w.Body()->addLayout(cabecera);

        auto* centro = new QHBoxLayout;
        centro->setSpacing(14);
        centro->addLayout(Tiles(), 3);
        centro->addWidget(Paneles(), 2);
        w.Body()->addLayout(centro, 1);
        w.Body()->addLayout(Pie());
        w.resize(1080, 660);
    }

    // The tiles are drawn in their colours rather than with the pictures
    // of the old desktop, whose light artwork would hide the white text.
    QWidget* Tile(int imagen, const char* color, int boton) {
        ::Window& w = Window();
        QLabel* tile = w.Image(imagen, QString());
        tile->setObjectName(QStringLiteral("tile%1").arg(imagen));
        tile->setStyleSheet(QStringLiteral("#tile%1 { background: %2; border-radius: 6px; } QLabel { color: white; }")
                                .arg(imagen)
                                .arg(QString::fromLatin1(color)));
        tile->setMinimumSize(200, 150);
        auto* layout = new QVBoxLayout(tile);
        layout->setContentsMargins(14, 10, 14, 10);
        layout->setSpacing(1);
        QPushButton* encima = w.Button(boton, QString());
        encima->setParent(tile);
        encima->setFlat(true);
        encima->setCursor(Qt::PointingHandCursor);
        encima->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                             "QPushButton:hover { background: rgba(255,255,255,30); }"
                                             "QPushButton:disabled { background: rgba(90,90,90,90); }"));
        new CubreTile(tile, encima);
        return tile;
    }

    QLabel* Titulo(int feq, const QString& texto) {
        QLabel* titulo = Window().String(feq, texto);
        QFont f = titulo->font();
        f.setPointSizeF(f.pointSizeF() * 1.35);
        f.setBold(true);
        titulo->setFont(f);
        return titulo;
    }

    template <std::size_t N>
    void Lineas(QWidget* tile, int primera, const char* const (&textos)[N]) {
        auto* layout = static_cast<QVBoxLayout*>(tile->layout());
        for (std::size_t i = 0; i < N; ++i)
            layout->addWidget(Window().String(primera + static_cast<int>(i), QString::fromUtf8(textos[i])));
    }

    QLayout* Tiles() {
        ::Window& w = Window();
        auto* grid = new QGridLayout;
        grid->setSpacing(12);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);

        QWidget* adm = Tile(FEQ_IMAGEADMINISTRATIVO, "#2b5797", FEQ_BUTTON2);
        static_cast<QVBoxLayout*>(adm->layout())->addWidget(Titulo(FEQ_STRING23, QStringLiteral("Administrativo")));
        Lineas(adm, FEQ_STRING24, kLineasAdministrativo);
        static_cast<QVBoxLayout*>(adm->layout())->addStretch(1);
        grid->addWidget(adm, 0, 0, 2, 1);

        QWidget* con = Tile(FEQ_IMAGECONTABILIDAD, "#7e3878", FEQ_BUTTON62);
        static_cast<QVBoxLayout*>(con->layout())->addWidget(Titulo(FEQ_STRING23_2, QStringLiteral("Contabilidad")));
        Lineas(con, FEQ_STRING24_12, kLineasContabilidad);
        static_cast<QVBoxLayout*>(con->layout())->addStretch(1);
        grid->addWidget(con, 0, 1);

        QWidget* nom = Tile(FEQ_IMAGENOMINA, "#1e7145",
                            FEQ_BUTTON3);
        static_cast<QVBoxLayout*>(nom->layout())
            ->addWidget(Titulo(FEQ_STRING23_3, QStringLiteral("Planilla / Nómina")));
        Lineas(nom, FEQ_STRING24_15, kLineasNomina);
        static_cast<QVBoxLayout*>(nom->layout())->addStretch(1);
        grid->addWidget(nom, 1, 1);

        QWidget* usu = Tile(FEQ_IMAGEUSUARIOS, "#da532c", FEQ_BUTTON4);
        static_cast<QVBoxLayout*>(usu->layout())->addWidget(Titulo(FEQ_STRING24_9, QStringLiteral("Usuarios")));
        static_cast<QVBoxLayout*>(usu->layout())
            ->addWidget(w.String(FEQ_STRING24_10, QStringLiteral("accesos a los sistemas")));
        static_cast<QVBoxLayout*>(usu->layout())->addStretch(1);
        grid->addWidget(usu, 2, 0);

        QWidget* age = Tile(FEQ_IMAGEAGENDA, "#e3a21a", FEQ_BUTTON54);
        auto* ageLayout = static_cast<QVBoxLayout*>(age->layout());
        ageLayout->addWidget(Titulo(FEQ_STRING24_11, QStringLiteral("Agenda")));
        auto* datos = new QGridLayout;
        datos->setVerticalSpacing(1);
        datos->addWidget(w.String(FEQ_STRING15, QStringLiteral("usuario:")), 0, 0);
        datos->addWidget(w.String(FEQ_USUARIO, usuario_, QStringLiteral("@s20")), 0, 1);
        datos->addWidget(w.String(FEQ_STRING15_2, QStringLiteral("fecha:")), 1, 0);
        datos->addWidget(w.String(FEQ_FECHA, fecha_, QStringLiteral("@s20")), 1, 1);
        datos->addWidget(w.String(FEQ_STRING15_3, QStringLiteral("hora:")), 2, 0);
        datos->addWidget(w.String(FEQ_HORA, hora_, QStringLiteral("@s20")), 2, 1);
        datos->setColumnStretch(1, 1);
        ageLayout->addLayout(datos);
        ageLayout->addStretch(1);
        grid->addWidget(age, 2, 1);

        QWidget* cto = Tile(FEQ_IMAGCONTACTOS, "#00aba9", FEQ_BUTTON55);
        auto* ctoLayout = static_cast<QVBoxLayout*>(cto->layout());
        ctoLayout->addWidget(Titulo(FEQ_STRING26, QStringLiteral("Contactos")));
        auto* fila = new QHBoxLayout;
        fila->addWidget(w.String(FEQ_STRING15_4, QStringLiteral("usuario:")));
        fila->addWidget(w.String(FEQ_USUARIO_2, usuario_, QStringLiteral("@s20")), 1);
        ctoLayout->addLayout(fila);
        ctoLayout->addStretch(1);
        grid->addWidget(cto, 3, 0, 1, 2);
        return grid;
    }

    QWidget* Paneles() {
        ::Window& w = Window();
        QGroupBox* caja = w.Group(FEQ_BOX1, QString());
        auto* layout = new QVBoxLayout(caja);
        QPushButton* atras = w.Button(FEQ_BUTTON64, QString(),
                                      QIcon(ImageLocator::Find(QStringLiteral("..\\Imagenes\\FlechaLeft.png"))));
        atras->setFlat(true);
        atras->setToolTip(QStringLiteral("Cerrar panel"));
        layout->addWidget(atras, 0, Qt::AlignLeft);
        QGroupBox* agenda = w.Group(FEQ_GROUP4, QStringLiteral("Agenda"));
        auto* agendaLayout = new QVBoxLayout(agenda);
        auto* calendario = new QCalendarWidget(agenda);
        calendario->setSelectedDate(ToQDate(fechaAgenda_));
        calendario->setGridVisible(true);
        w.Register(std::make_unique<Control>(FEQ_CALENDARIO, ControlKind::Display, calendario));
        agendaLayout->addWidget(calendario);
        layout->addWidget(agenda);
        layout->addWidget(w.Group(FEQ_GROUP5, QStringLiteral("Contactos")));
        layout->addWidget(w.Group(FEQ_GROUP6, QStringLiteral("SMS")));
        layout->addStretch(1);
        for (int feq : {FEQ_GROUP4, FEQ_GROUP5, FEQ_GROUP6, FEQ_BUTTON64, FEQ_BOX1}) w.Hide(feq);
        return caja;
    }

    QLayout* Pie() {
        ::Window& w = Window();
        auto* pie = new QGridLayout;
        pie->setHorizontalSpacing(8);
        QLabel* flecha = w.Image(FEQ_IMAGE1, QStringLiteral("..\\Imagenes\\FlechaLeft.png"));
        QWidget* panel = w.Region(FEQ_PANEL1, flecha);
        panel->setCursor(Qt::PointingHandCursor);
        panel->setToolTip(QStringLiteral("Salir"));
        pie->addWidget(flecha, 0, 0, 3, 1, Qt::AlignVCenter);
        pie->addWidget(w.Prompt(FEQ_STRING12, QStringLiteral("Cliente:")), 0, 1);
        pie->addWidget(w.String(FEQ_NOMBRE, PAR.NOMBRE, QStringLiteral("@s60")), 0, 2);
        pie->addWidget(w.Prompt(FEQ_STRING12_2, QStringLiteral("Doc.Fiscal:")), 1, 1);
        pie->addWidget(w.String(FEQ_NUMFISCAL, PAR.NUMFISCAL, QStringLiteral("@s20")), 1, 2);
        pie->addWidget(w.Prompt(FEQ_STRING45, QStringLiteral("Versión:")), 2, 1);
        pie->addWidget(w.String(FEQ_VERSION, version_, QStringLiteral("@s22")), 2, 2);
        pie->setColumnStretch(2, 1);
        return pie;
    }

    void Ask() override {
        if (Window().Timer() < 1 || Window().Timer() > 100) Window().SetTimer(kRelojCentesimas);
        fecha_ = FormatDate(QStringLiteral("D8"), Clock::Today());
        hora_ = FormatTime(QStringLiteral("T3"), Clock::ClockTime());
        Window().Display();
        MuestraReloj();
        WindowManager::Ask();
    }

    void MuestraReloj() {
        const Long hoy = Clock::Today();
        const QString dia = kDiasIngles.mid(DayOfWeek(hoy) * 9, 9).trimmed();
        Window().SetStatus(ZONE_DATE, dia + QStringLiteral(", ") + FormatDate(QStringLiteral("D8"), hoy));
        Window().SetStatus(ZONE_TIME, FormatTime(QStringLiteral("T3"), Clock::ClockTime()));
    }

    Level TakeWindowEvent() override {
        const Level level = WindowManager::TakeWindowEvent();
        switch (Event()) {
        case Event::OpenWindow:
            Window().ClearAliases();
            usuario_ = GLO::CODUSER.Clipped();
            Window().Display();
            AplicaAccesosUsuario();
            MuestraEmpresa();
            break;
        case Event::Timer: MuestraReloj(); break;
        default: break;
        }
        return level;
    }

    Level TakeEvent() override {
        const Level level = WindowManager::TakeEvent();
        if (Event() == Event::AlertKey && Keycode() == (Qt::ALT | Qt::Key_U).toCombined()) return CambiaUsuario();
        return level;
    }

    Level CambiaUsuario() {
        if (Login() == 0) {
            Message(QStringLiteral("No seleccionó un nuevo usuario, el programa finalizará."),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Information);
            GLOBALRESPONSE = 3;
            return Level::Fatal;
        }
        Window().ClearAliases();
        usuario_ = GLO::CODUSER.Clipped();
        AplicaAccesosUsuario();
        return Level::Benign;
    }

    void AplicaAccesosUsuario() {
        SEC.CODUSER = GLO::CODUSER.Str();
        if (Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01) != Level::Benign) return;
        AccesoAdministrativo = SEC.ACCQORORU;
        AccesoNomina = SEC.ACCNOMORU;
        AccesoContabilidad = SEC.ACCCONTAB;
        ::Window& w = Window();
        AccesoAdministrativo != 0 ? w.Enable(FEQ_BUTTON2) : w.Disable(FEQ_BUTTON2);
        Muestra({FEQ_IMAGENOMINA, FEQ_STRING23_3, FEQ_STRING24_15, FEQ_STRING24_15 + 1, FEQ_STRING24_15 + 2,
                 FEQ_BUTTON3},
                AccesoNomina != 0);
        Muestra({FEQ_IMAGECONTABILIDAD, FEQ_STRING23_2, FEQ_STRING24_12, FEQ_STRING24_12 + 1, FEQ_STRING24_12 + 2,
                 FEQ_BUTTON62},
                AccesoContabilidad != 0);
        Muestra({FEQ_STRING24 + 0, FEQ_STRING24 + 1}, SEC.ACCCLIENTES == 1);
        Muestra({FEQ_STRING24 + 2}, SEC.ACCCXC == 1);
        Muestra({FEQ_STRING24 + 3, FEQ_STRING24 + 4}, SEC.ACCPROVEEDORES == 1);
        Muestra({FEQ_STRING24 + 5}, SEC.ACCCXP == 1);
        Muestra({FEQ_STRING24 + 6}, SEC.ACCPRODUCTOS == 1);
        Muestra({FEQ_STRING24 + 7}, SEC.ACCBANCOS == 1);
        w.Display();
    }

    void Muestra(std::initializer_list<int> controles, bool visible) {
        for (int feq : controles) visible ? Window().Unhide(feq) : Window().Hide(feq);
    }

    // A company record that cannot be read leaves the fields as they are.
    void MuestraEmpresa() {
        PAR.NUMEMPRESA = 1;
        Access<PARAMEML>().TryFetch(PARAMEML::KEYPAR01);
        Window().Display();
    }

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case FEQ_BUTTON2:
            Inicia(Programa::Administrativo, AccesoAdministrativo,
                   QStringLiteral("Ud. no tiene acceso al sistema administrativo."));
            break;
        case FEQ_BUTTON62:
            Inicia(Programa::Contabilidad, AccesoContabilidad,
                   QStringLiteral("Ud. no tiene acceso al sistema de contabilidad."));
            break;
        case FEQ_BUTTON3:
            Inicia(Programa::Nomina, AccesoNomina, QStringLiteral("Ud . no tiene acceso al sistema de nomina."));
            break;
        case FEQ_BUTTON4: Usuarios(); break;
        case FEQ_BUTTON54: MuestraPanel(FEQ_GROUP4); break;
        case FEQ_BUTTON55: MuestraPanel(FEQ_GROUP5); break;
        case FEQ_BUTTON61: MuestraPanel(FEQ_GROUP6); break;
        case FEQ_BUTTON64: Muestra({FEQ_GROUP4, FEQ_GROUP5, FEQ_GROUP6, FEQ_BOX1, FEQ_BUTTON64}, false); break;
        case FEQ_PANEL1:
            if (Message(QStringLiteral("¿Seguro desea salir de la aplicación?"), QStringLiteral("Pregunta"),
                        Icon::Exclamation, Button::Yes | Button::No, Button::No) == Button::Yes)
                End();
            break;
        default: return WindowManager::TakeAccepted(feq);
        }
        return Level::Benign;
    }

    void Inicia(Programa programa, Byte acceso, const QString& negado) {
        if (acceso == 0) {
            Message(negado, QStringLiteral("Mensaje al usuario"), Icon::Information);
            return;
        }
        const QString base = QDir::currentPath();
        IniciaPrograma(ComandoPrograma(programa, base, LeeInstalacion(), GLO::CODUSER.Str(), GLO::CLAVE.Str()), base);
    }

    void Usuarios() {
        if (AccesoUsuarios == 0) {
            Message(QStringLiteral("Ud. no tiene acceso al mantenimiento de usuarios."),
                    QStringLiteral("Mensaje al Usuario"), Icon::Information);
            return;
        }
        portal::Usuarios();
        // The logged-in user may have changed his own accesses.
        AplicaAccesosUsuario();
    }

    void MuestraPanel(int grupo) {
        Muestra({FEQ_GROUP4, FEQ_GROUP5, FEQ_GROUP6}, false);
        Muestra({grupo, FEQ_BUTTON64, FEQ_BOX1}, true);
    }

    Level Kill() override {
        const Level level = WindowManager::Kill();
        base_.reset();
        return level;
    }

    CString<20> usuario_;
    CString<20> fecha_;
    CString<20> hora_;
    CString<27> version_;
    Long fechaAgenda_ = 0;
    std::unique_ptr<Database> base_;   // the company database this window opened
};

}  // namespace

void Main_Administrativo() { MainPortalWindow().Run(); }

}  // namespace portal
