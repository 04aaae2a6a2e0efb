/*
 * Runs the portal's main window from start-up to exit. Init is a chain in which the order matters:
 * launch codes, company tables, seeding, login, and then the panels and controls; when one of the
 * first four fails, the start ends with GLOBALRESPONSE 3. The logged-in user's record in SEC fills
 * the access globals, which decide what the tiles show and which programs Inicia starts.
 * TakeAccepted handles the tiles and offers other controls to the agenda and SMS panels before the
 * base. Alt+U repeats the login over the open window and moves tiles and panels to the new user.
 */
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
#include "portal/AvisoAgendaInicio.h"
#include "portal/ConexionPortal.h"
#include "portal/Credentials_MySQL.h"
#include "portal/Login.h"
#include "portal/PanelAgenda.h"
#include "portal/PanelContactos.h"
#include "portal/PanelSms.h"
#include "portal/ProgramasSuite.h"
#include "portal/SiembraPortal.h"
#include "portal/Update_DirectorioTLF.h"
#include "portal/Update_VarAgenda.h"
#include "portal/Usuarios.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include <optional>

namespace portal {
namespace {

namespace F = portal::Main_AdministrativoFeq;

// Zones count from 1, so these are the last two of the five given to StatusZones in Build, 240 and
// 90 wide.
enum : int { ZONE_DATE = 4, ZONE_TIME = 5 };
// In hundredths of a second, so the clock is refreshed once a second.
constexpr int kRelojCentesimas = 100;
// The tiles' lines stand one pixel apart; a value beside its prompt needs
// more, or "usuario:" and the user read as one word.
constexpr int kPromptDato = 6;

// Entry i becomes control LineasAdministrativo + i, so the order is shared with the English table
// and with the access rules in AplicaAccesosUsuario. Entry 2, "cuentas por cobrar", is "accounts
// receivable" there and shows when SEC.ACCCXC is 1. A line moved here alone would get another
// line's translation and access.
const char* const kLineasAdministrativo[] = {"clientes",  "ventas",   "cuentas por cobrar",    "proveedores",
                                             "compras",   "cuentas por pagar", "productos y servicios", "bancos"};
const char* const kLineasContabilidad[] = {"cuentas", "comprobantes", "informes financieros"};
const char* const kLineasNomina[] = {"colaboradores", "conceptos", "pagos"};

// "Sunday   Monday   ..." : seven names of nine characters, Sunday first.
const QString kDiasIngles = QStringLiteral("Sunday   Monday   Tuesday  WednesdayThursday Friday   Saturday ");

// The table is built at the first call and kept for the life of the program, so a later call
// returns the same one.
const CaptionTable& TextosInglesPortal() {
    static const CaptionTable table(QString(), {
        {F::Producto, QStringLiteral("fendra meridan oru")},
        {F::TituloAdministrativo, QStringLiteral("Invoice Management")},
        {F::LineasAdministrativo + 0, QStringLiteral("clients")},
        {F::LineasAdministrativo + 1, QStringLiteral("invoices")},
        {F::LineasAdministrativo + 2, QStringLiteral("accounts receivable")},
        {F::LineasAdministrativo + 3, QStringLiteral("providers")},
        {F::LineasAdministrativo + 4, QStringLiteral("orders")},
        {F::LineasAdministrativo + 5, QStringLiteral("accounts payable")},
        {F::LineasAdministrativo + 6, QStringLiteral("products and services")},
        {F::LineasAdministrativo + 7, QStringLiteral("banks")},
        {F::TituloContabilidad, QStringLiteral("Financial Processes")},
        {F::LineasContabilidad + 0, QStringLiteral("Bank accounts")},
        {F::LineasContabilidad + 1, QStringLiteral("Vouchers")},
        {F::LineasContabilidad + 2, QStringLiteral("financial reports")},
        {F::TituloNomina, QStringLiteral("Payroll System")},
        {F::LineasNomina + 0, QStringLiteral("employees")},
        {F::LineasNomina + 1, QStringLiteral("concepts")},
        {F::LineasNomina + 2, QStringLiteral("payments")},
        {F::TituloUsuarios, QStringLiteral("Users")},
        {F::LineaUsuarios, QStringLiteral("System access")},
        {F::TituloAgenda, QStringLiteral("Calendar")},
        {F::PromptUsuario, QStringLiteral("user:")},
        {F::PromptFecha, QStringLiteral("date:")},
        {F::PromptHora, QStringLiteral("time:")},
        {F::TituloContactos, QStringLiteral("Contacts")},
        {F::PromptUsuarioContactos, QStringLiteral("user:")},
        {F::PromptNombre, QStringLiteral("Client:")},
        {F::PromptNumFiscal, QStringLiteral("SSN/ITIN/EIN:")},
        {F::PromptVersion, QStringLiteral("Version:")},
    });
    return table;
}

// Keeps a borderless button laid over the whole of its tile, above the
// tile's texts, so that a click anywhere on the tile, its texts included,
// presses it.
class CubreTile final : public QObject {
public:
    // The tile is the filter's parent, so Qt deletes the filter with it and Tile need not keep the
    // pointer.
    CubreTile(QWidget* tile, QWidget* boton) : QObject(tile), boton_(boton) { tile->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) boton_->setGeometry(static_cast<QWidget*>(watched)->rect());
        // Tile creates the button before its callers add the title and lines, and a child added
        // later lies above the earlier ones. Raising the button at each addition keeps the texts
        // from taking the clicks.
        if (event->type() == QEvent::ChildAdded) boton_->raise();
        // False lets the tile go on to handle the event itself; the filter just watches.
        return false;
    }

private:
    QWidget* boton_;
};

// Holds what must live as long as the main window: its own copy of the installation, the open
// company database, the texts bound to the controls, and the three panels. The controls show these
// members directly, so a changed value appears at the next Display.
class MainPortalWindow final : public WindowManager {
public:
    explicit MainPortalWindow(const Installation& instalacion) : instalacion_(instalacion) {}

private:
    Level Init() override {
        if (FaltanCredenciales()) Credentials_MySQL();
        SetProcedureName(QStringLiteral("Main_Administrativo"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        if (!CompletaInstalacion()) return Termina();
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        // The upper bound is exclusive, so this gives a number from 1 to 10.
        DCT::NUMERO = QRandomGenerator::global()->bounded(1, 11);
        // The credentials window edits the connection in the globals in place.
        // The portal's first run is the one start that creates the database.
        if (!AbreTablasEmpresa(ConexionPublicada(), BaseFaltante::Crearla, base_)) return Termina();
        LeeCodigoPaisEstacion();
        // Needs the tables opened above, and comes before the login so that the login already
        // finds whatever is seeded.
        if (!SiembraPortal(instalacion_)) return Termina();
        version_ = DCT::VERSION.Clipped() + DCT::VERSIONBETA.Clipped();
        if (Login() == 0) return Termina();
        usuario_ = GLO::CODUSER.Clipped();
        // The panels must exist before Build, since Paneles() places their widgets, and after the
        // login, as they belong to its user. From here on the event methods use paneles_ without
        // testing it.
        paneles_.emplace(*this);
        paneles_->agenda.Prepare();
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

    // Init returns this to give up: Fatal stops the window and the response 3 is left for the
    // caller. CambiaUsuario sets the same pair when nobody logs in.
    Level Termina() {
        GLOBALRESPONSE = 3;
        return Level::Fatal;
    }

    // An installation that has no launch codes of its own gets them now,
    // whatever the company database holds (a second workstation on a shared
    // database, an installation older than the codes), before any program
    // is started with them. The programs accept no other code, so a start
    // that cannot write them stops.
    bool CompletaInstalacion() {
        // The codes are completed in this window's own copy of the installation, the same one
        // Inicia later uses to build each program's command line. An empty text means success;
        // otherwise it holds the reason to show.
        const QString motivo = CompletaCodigosLanzamiento(instalacion_);
        if (motivo.isEmpty()) return true;
        Message(motivo, QStringLiteral("Mensaje de Error"), Icon::Stop);
        return false;
    }

    void Build() {
        ::Window& w = Window();
        w.setObjectName(QStringLiteral("Main_Administrativo"));
        // The login has made Enter act as Tab in every portal window, this
        // one too: Enter presses the tile, the panel's button or the
        // calendar's day that has the focus.
        w.SetEnterMode(EnterMode::AlwaysTab);
        w.SetTitle(QStringLiteral("Fendra Meridan Oru"));
        w.setWindowIcon(ImageLocator::Icon(QStringLiteral("..\\Imagenes\\Meridan.png")));
        w.StatusZones({-1, 10, 10, 240, 90});

        auto* cabecera = new QHBoxLayout;
        QLabel* producto = w.String(F::Producto, QStringLiteral("fendra meridan orú"));
        QFont grande = producto->font();
        grande.setPointSizeF(grande.pointSizeF() * 1.8);
        producto->setFont(grande);
        producto->setStyleSheet(QStringLiteral("color: #1d4f91;"));
        cabecera->addWidget(producto);
        cabecera->addStretch(1);
        cabecera->addWidget(w.Button(F::BtnSms, QStringLiteral("SMS"), ThemeIcon(QStringLiteral("mail-message"))));
        w.Body()->addLayout(cabecera);

        auto* centro = new QHBoxLayout;
        centro->setSpacing(14);
        // With stretches 3 and 2 the tiles get about three fifths of the width while a panel is
        // open, and all of it once CajaPaneles is hidden.
        centro->addLayout(Tiles(), 3);
        centro->addWidget(Paneles(), 2);
        w.Body()->addLayout(centro, 1);
        w.Body()->addLayout(Pie());
        w.resize(TamanoConPaneles());
    }

    // The window opens as large as it must be with its largest side panel
    // beside the tiles: opening a panel then takes its room from the tiles,
    // and never widens the window away from where it stands centred.
    QSize TamanoConPaneles() {
        // Starts from 1080 by 660 and grows in each direction separately: a panel that needed 1200
        // by 600 would make it 1200 by 660. Each panel is really shown while it is measured, so
        // CierraPaneles has to follow to leave the tiles alone on the window.
        QSize tamano(1080, 660);
        for (int grupo : {F::GrupoAgenda, F::GrupoContactos, F::GrupoSms}) {
            MuestraPanel(grupo);
            tamano = tamano.expandedTo(MinimoConMostrado(Window().Find(grupo)->Widget()));
        }
        CierraPaneles();
        return tamano;
    }

    // The window's least size with `mostrado` shown. Not on the screen yet,
    // the window's layouts keep what they measured before it was shown:
    // they measure afresh.
    QSize MinimoConMostrado(QWidget* mostrado) {
        // The walk goes from the panel up through its parents, so `mostrado` must lie inside this
        // window; otherwise the loop would run past the topmost parent.
        for (QWidget* w = mostrado; w != &Window(); w = w->parentWidget()) w->updateGeometry();
        for (QLayout* layout : Window().findChildren<QLayout*>()) layout->invalidate();
        return Window().layout()->totalMinimumSize();
    }

    // The tiles are drawn in their colours rather than with the pictures
    // of the old desktop, whose light artwork would hide the white text.
    QWidget* Tile(int imagen, const char* color, int boton) {
        ::Window& w = Window();
        QLabel* tile = w.Image(imagen, QString());
        // The number in the object name ties the background to this one label. The texts inside
        // are labels too, and a plain QLabel rule would paint and round each of them; they take
        // just the white colour.
        tile->setObjectName(QStringLiteral("tile%1").arg(imagen));
        tile->setStyleSheet(QStringLiteral("#tile%1 { background: %2; border-radius: 6px; } QLabel { color: white; }")
                                .arg(imagen)
                                .arg(QString::fromLatin1(color)));
        tile->setMinimumSize(200, 120);
        auto* layout = new QVBoxLayout(tile);
        layout->setContentsMargins(14, 10, 14, 10);
        layout->setSpacing(1);
        // The button is moved into the tile but not into its layout, where it would take a place
        // of its own among the lines. CubreTile gives it its size instead, and must be installed
        // before the callers add texts, as it raises the button at each addition.
        QPushButton* encima = w.Button(boton, QString());
        encima->setParent(tile);
        encima->setFlat(true);
        encima->setCursor(Qt::PointingHandCursor);
        // The focus is a white frame that reads on every tile colour.
        encima->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; "
                                             "border-radius: 6px; }"
                                             "QPushButton:hover { background: rgba(255,255,255,30); }"
                                             "QPushButton:focus { border: 4px solid white; "
                                             "background: rgba(255,255,255,40); }"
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

    // N comes from the array itself, so the count cannot differ from the texts. The controls take
    // consecutive numbers from `primera`: the three payroll lines use LineasNomina to LineasNomina
    // + 2, and a fourth would need the next number free. The tile's layout must be the QVBoxLayout
    // that Tile gives it.
    template <std::size_t N>
    void Lineas(QWidget* tile, int primera, const char* const (&textos)[N]) {
        auto* layout = static_cast<QVBoxLayout*>(tile->layout());
        for (std::size_t i = 0; i < N; ++i)
            layout->addWidget(Window().String(primera + static_cast<int>(i), QString::fromUtf8(textos[i])));
    }

    QLayout* Tiles() {
        ::Window& w = Window();
        // The administrative tile, with eight lines, spans rows 0 and 1 beside accounting and
        // payroll with three each; users and agenda share row 2 and contacts fill row 3. Each tile
        // ends in a stretch that keeps its texts at the top when the row is taller.
        auto* grid = new QGridLayout;
        grid->setSpacing(12);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);

        QWidget* adm = Tile(F::ImageAdministrativo, "#2b5797", F::BtnAdministrativo);
        static_cast<QVBoxLayout*>(adm->layout())->addWidget(Titulo(F::TituloAdministrativo, QStringLiteral("Administrativo")));
        Lineas(adm, F::LineasAdministrativo, kLineasAdministrativo);
        static_cast<QVBoxLayout*>(adm->layout())->addStretch(1);
        grid->addWidget(adm, 0, 0, 2, 1);

        QWidget* con = Tile(F::ImageContabilidad, "#7e3878", F::BtnContabilidad);
        static_cast<QVBoxLayout*>(con->layout())->addWidget(Titulo(F::TituloContabilidad, QStringLiteral("Contabilidad")));
        Lineas(con, F::LineasContabilidad, kLineasContabilidad);
        static_cast<QVBoxLayout*>(con->layout())->addStretch(1);
        grid->addWidget(con, 0, 1);

        QWidget* nom = Tile(F::ImageNomina, "#1e7145",
                            F::BtnNomina);
        static_cast<QVBoxLayout*>(nom->layout())
            ->addWidget(Titulo(F::TituloNomina, QStringLiteral("Planilla / Nómina")));
        Lineas(nom, F::LineasNomina, kLineasNomina);
        static_cast<QVBoxLayout*>(nom->layout())->addStretch(1);
        grid->addWidget(nom, 1, 1);

        QWidget* usu = Tile(F::ImageUsuarios, "#da532c", F::BtnUsuarios);
        static_cast<QVBoxLayout*>(usu->layout())->addWidget(Titulo(F::TituloUsuarios, QStringLiteral("Usuarios")));
        static_cast<QVBoxLayout*>(usu->layout())
            ->addWidget(w.String(F::LineaUsuarios, QStringLiteral("accesos a los sistemas")));
        static_cast<QVBoxLayout*>(usu->layout())->addStretch(1);
        grid->addWidget(usu, 2, 0);

        QWidget* age = Tile(F::ImageAgenda, "#e3a21a", F::BtnAgenda);
        auto* ageLayout = static_cast<QVBoxLayout*>(age->layout());
        ageLayout->addWidget(Titulo(F::TituloAgenda, QStringLiteral("Agenda")));
        auto* datos = new QGridLayout;
        datos->setVerticalSpacing(1);
        datos->setHorizontalSpacing(kPromptDato);
        datos->addWidget(w.String(F::PromptUsuario, QStringLiteral("usuario:")), 0, 0);
        // Bound to the same usuario_ as the contacts tile, so one assignment and a Display change
        // the name on both.
        datos->addWidget(w.String(F::Usuario, usuario_, QStringLiteral("@s20")), 0, 1);
        datos->addWidget(w.String(F::PromptFecha, QStringLiteral("fecha:")), 1, 0);
        datos->addWidget(w.String(F::Fecha, fecha_, QStringLiteral("@s20")), 1, 1);
        datos->addWidget(w.String(F::PromptHora, QStringLiteral("hora:")), 2, 0);
        datos->addWidget(w.String(F::Hora, hora_, QStringLiteral("@s20")), 2, 1);
        datos->setColumnStretch(1, 1);
        ageLayout->addLayout(datos);
        ageLayout->addStretch(1);
        grid->addWidget(age, 2, 1);

        QWidget* cto = Tile(F::ImagContactos, "#00aba9", F::BtnContactos);
        auto* ctoLayout = static_cast<QVBoxLayout*>(cto->layout());
        ctoLayout->addWidget(Titulo(F::TituloContactos, QStringLiteral("Contactos")));
        auto* fila = new QHBoxLayout;
        fila->setSpacing(kPromptDato);
        fila->addWidget(w.String(F::PromptUsuarioContactos, QStringLiteral("usuario:")));
        fila->addWidget(w.String(F::UsuarioContactos, usuario_, QStringLiteral("@s20")), 1);
        ctoLayout->addLayout(fila);
        ctoLayout->addStretch(1);
        grid->addWidget(cto, 3, 0, 1, 2);
        // A tile is never shorter than its title and lines: a tile left
        // alone in its rows (the other programs' tiles hidden) kept the
        // height of one row, and its lines overlapped.
        for (QWidget* tile : {adm, con, nom, usu, age, cto})
            tile->setMinimumSize(tile->minimumSize().expandedTo(tile->layout()->totalMinimumSize()));
        return grid;
    }

    QWidget* Paneles() {
        ::Window& w = Window();
        QGroupBox* caja = w.Group(F::CajaPaneles, QString());
        auto* layout = new QVBoxLayout(caja);
        QPushButton* atras = w.Button(F::BtnCierraPanel, QString(),
                                      ImageLocator::Icon(QStringLiteral("..\\Imagenes\\FlechaLeft.png")));
        atras->setFlat(true);
        atras->setToolTip(QStringLiteral("Cerrar panel"));
        layout->addWidget(atras, 0, Qt::AlignLeft);
        // The three panels share one box, one below the other, and each is built under the group
        // number by which MuestraPanel shows or hides it. Since one at a time is visible, it gets
        // the whole height under the close button.
        layout->addWidget(paneles_->agenda.Build(F::GrupoAgenda), 1);
        layout->addWidget(paneles_->contactos.Build(F::GrupoContactos), 1);
        layout->addWidget(paneles_->sms.Build(F::GrupoSms), 1);
        return caja;
    }

    QLayout* Pie() {
        ::Window& w = Window();
        auto* pie = new QGridLayout;
        pie->setHorizontalSpacing(8);
        QLabel* flecha = w.Image(F::FlechaSalir, QStringLiteral("..\\Imagenes\\FlechaLeft.png"));
        // The region over the arrow makes the picture clickable and reports as Panel1, which
        // TakeAccepted answers with the question about leaving.
        QWidget* panel = w.Region(F::Panel1, flecha);
        panel->setCursor(Qt::PointingHandCursor);
        panel->setToolTip(QStringLiteral("Salir"));
        pie->addWidget(flecha, 0, 0, 3, 1, Qt::AlignVCenter);
        pie->addWidget(w.Prompt(F::PromptNombre, QStringLiteral("Cliente:")), 0, 1);
        pie->addWidget(w.String(F::Nombre, PAR.NOMBRE, QStringLiteral("@s60")), 0, 2);
        pie->addWidget(w.Prompt(F::PromptNumFiscal, QStringLiteral("Doc.Fiscal:")), 1, 1);
        pie->addWidget(w.String(F::NumFiscal, PAR.NUMFISCAL, QStringLiteral("@s20")), 1, 2);
        pie->addWidget(w.Prompt(F::PromptVersion, QStringLiteral("Versión:")), 2, 1);
        pie->addWidget(w.String(F::Version, version_, QStringLiteral("@s22")), 2, 2);
        pie->setColumnStretch(2, 1);
        return pie;
    }

    void Ask() override {
        // A timer already between 1 and 100 is kept; anything else, such as 0 for no timer,
        // becomes 100. The agenda tile's date and time are filled here, while the timer's events
        // go to the status bar through MuestraReloj.
        if (Window().Timer() < 1 || Window().Timer() > 100) Window().SetTimer(kRelojCentesimas);
        fecha_ = FormatDate(QStringLiteral("D8"), Clock::Today());
        hora_ = FormatTime(QStringLiteral("T3"), Clock::ClockTime());
        Window().Display();
        MuestraReloj();
        WindowManager::Ask();
    }

    void MuestraReloj() {
        // The day is read once so that the weekday and the date agree even at midnight.
        const Long hoy = Clock::Today();
        // Each name fills nine characters, so the weekday times nine is where it starts, with
        // Sunday as 0. Wednesday is 3: characters 27 to 35 hold "Wednesday" whole, with no blank
        // before "Thursday", while Monday at 9 comes out padded and is trimmed. A name of another
        // width would shift all that follow.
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
            // The company shows as the login's check has just read it.
            Window().Display();
            AplicaAccesosUsuario();
            // The calendar is filled once the accesses are applied, and the agenda's notice comes
            // last, over a window that is already complete.
            paneles_->agenda.LlenaCalendario();
            AvisoAgendaInicio();
            break;
        case Event::Timer: MuestraReloj(); break;
        default: break;
        }
        return level;
    }

    // The base sees every event first. For Alt+U its answer is then replaced by that of
    // CambiaUsuario, whose Fatal ends the window when nobody logs in.
    Level TakeEvent() override {
        const Level level = WindowManager::TakeEvent();
        if (Event() == Event::AlertKey && Keycode() == (Qt::ALT | Qt::Key_U).toCombined()) return CambiaUsuario();
        return level;
    }

    Level CambiaUsuario() {
        // Giving up this login does not bring the former user back: the program ends, with the
        // same response as a failed start.
        if (Login() == 0) {
            Message(QStringLiteral("No seleccionó un nuevo usuario, el programa finalizará."),
                    QStringLiteral("Mensaje de Advertencia"), Icon::Information);
            GLOBALRESPONSE = 3;
            return Level::Fatal;
        }
        Window().ClearAliases();
        usuario_ = GLO::CODUSER.Clipped();
        AplicaAccesosUsuario();
        // Every panel is the new user's at once: none may show, nor let
        // Eliminar reach, what belongs to the user who left.
        paneles_->agenda.RefreshList();
        paneles_->contactos.Refresh();
        paneles_->sms.NuevoUsuario();
        return Level::Benign;
    }

    void AplicaAccesosUsuario() {
        // The record is read again by its code rather than taken from the login, so accesses just
        // changed in the users' maintenance count at once, without a new login.
        SEC.CODUSER = GLO::CODUSER.Str();
        if (Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01) != Level::Benign) return;
        AccesoAdministrativo = SEC.ACCQORORU;
        AccesoNomina = SEC.ACCNOMORU;
        AccesoContabilidad = SEC.ACCCONTAB;
        ::Window& w = Window();
        // The administrative tile stays in view and is merely disabled without access, whereas
        // payroll and accounting disappear with all their controls.
        AccesoAdministrativo != 0 ? w.Enable(F::BtnAdministrativo) : w.Disable(F::BtnAdministrativo);
        Muestra({F::ImageNomina, F::TituloNomina, F::LineasNomina, F::LineasNomina + 1, F::LineasNomina + 2,
                 F::BtnNomina},
                AccesoNomina != 0);
        Muestra({F::ImageContabilidad, F::TituloContabilidad, F::LineasContabilidad, F::LineasContabilidad + 1, F::LineasContabilidad + 2,
                 F::BtnContabilidad},
                AccesoContabilidad != 0);
        // A line shows when its flag is exactly 1, while the program flags above count whenever
        // they are not 0. One flag may rule two lines: ACCCLIENTES covers "clientes" and "ventas",
        // and ACCPROVEEDORES covers "proveedores" and "compras".
        Muestra({F::LineasAdministrativo + 0, F::LineasAdministrativo + 1}, SEC.ACCCLIENTES == 1);
        Muestra({F::LineasAdministrativo + 2}, SEC.ACCCXC == 1);
        Muestra({F::LineasAdministrativo + 3, F::LineasAdministrativo + 4}, SEC.ACCPROVEEDORES == 1);
        Muestra({F::LineasAdministrativo + 5}, SEC.ACCCXP == 1);
        Muestra({F::LineasAdministrativo + 6}, SEC.ACCPRODUCTOS == 1);
        Muestra({F::LineasAdministrativo + 7}, SEC.ACCBANCOS == 1);
        w.Display();
    }

    void Muestra(std::initializer_list<int> controles, bool visible) {
        for (int feq : controles) visible ? Window().Unhide(feq) : Window().Hide(feq);
    }

    Level TakeAccepted(int feq) override {
        switch (feq) {
        case F::BtnAdministrativo:
            Inicia(Programa::Administrativo, AccesoAdministrativo,
                   QStringLiteral("Ud. no tiene acceso al sistema administrativo."));
            break;
        case F::BtnContabilidad:
            Inicia(Programa::Contabilidad, AccesoContabilidad,
                   QStringLiteral("Ud. no tiene acceso al sistema de contabilidad."));
            break;
        case F::BtnNomina:
            Inicia(Programa::Nomina, AccesoNomina, QStringLiteral("Ud . no tiene acceso al sistema de nomina."));
            break;
        case F::BtnUsuarios: Usuarios(); break;
        case F::BtnAgenda:
            MuestraPanel(F::GrupoAgenda);
            paneles_->agenda.LlenaCalendario();
            break;
        case F::BtnContactos:
            MuestraPanel(F::GrupoContactos);
            paneles_->contactos.Show();
            break;
        case F::BtnSms:
            MuestraPanel(F::GrupoSms);
            paneles_->sms.Show();
            break;
        case F::BtnCierraPanel: CierraPaneles(); break;
        case F::Panel1:
            // No is the default button, so an accidental Enter keeps the portal open.
            if (Message(QStringLiteral("¿Seguro desea salir de la aplicación?"), QStringLiteral("Pregunta"),
                        Icon::Exclamation, Button::Yes | Button::No, Button::No) == Button::Yes)
                End();
            break;
        default:
            // A panel returns true for a control it has dealt with, and the SMS panel is asked
            // only when the agenda has not taken it. What neither takes, the contacts panel's
            // controls included, goes to the base.
            if (paneles_->agenda.TakeAccepted(feq) || paneles_->sms.TakeAccepted(feq)) break;
            return WindowManager::TakeAccepted(feq);
        }
        return Level::Benign;
    }

    // The lists' record forms: 1 the agenda entry, 2 the contact.
    void CallProcedure(int number) override {
        if (number == 1) Update_VarAgenda();
        if (number == 2) Update_DirectorioTLF();
    }

    void Inicia(Programa programa, Byte acceso, const QString& negado) {
        // The access is tested here as well as shown on the tiles, so starting a program does not
        // depend on what the screen happens to show.
        if (acceso == 0) {
            Message(negado, QStringLiteral("Mensaje al usuario"), Icon::Information);
            return;
        }
        // One reading of the current directory serves both to build the command and to start the
        // program, so the two cannot disagree.
        const QString base = QDir::currentPath();
        IniciaPrograma(ComandoPrograma(programa, base, instalacion_, GLO::CODUSER.Str(), GLO::CLAVE.Str()), base);
    }

    void Usuarios() {
        // This flag was set by the login; AplicaAccesosUsuario does not read it again.
        if (AccesoUsuarios == 0) {
            Message(QStringLiteral("Ud. no tiene acceso al mantenimiento de usuarios."),
                    QStringLiteral("Mensaje al Usuario"), Icon::Information);
            return;
        }
        // The qualifier picks the function of the namespace; a plain Usuarios() would make this
        // method call itself without end.
        portal::Usuarios();
        // The logged-in user may have changed his own accesses.
        AplicaAccesosUsuario();
    }

    void MuestraPanel(int grupo) {
        // Hiding all three first leaves one panel at most in view, whichever was open; the box and
        // its close button come back with it.
        Muestra({F::GrupoAgenda, F::GrupoContactos, F::GrupoSms}, false);
        Muestra({grupo, F::BtnCierraPanel, F::CajaPaneles}, true);
    }

    void CierraPaneles() {
        Muestra({F::GrupoAgenda, F::GrupoContactos, F::GrupoSms, F::CajaPaneles, F::BtnCierraPanel}, false);
    }

    Level Kill() override {
        const Level level = WindowManager::Kill();
        // The database is released after the base has closed the window, so that its closing work
        // still finds the tables open.
        base_.reset();
        return level;
    }

    Installation instalacion_;   // with the launch codes the start completed
    // A copy of GLO::CODUSER for the tiles; it has to be set again after each login, as Init, the
    // opening and CambiaUsuario do.
    CString<20> usuario_;
    CString<20> fecha_;
    CString<20> hora_;
    CString<27> version_;
    std::unique_ptr<Database> base_;   // the company database this window opened
    // Made once the user has logged in: the login does not wait for lists
    // only the window behind it shows.
    struct PanelesDelUsuario {
        explicit PanelesDelUsuario(WindowManager& window) : agenda(window), contactos(window), sms(window) {}
        PanelAgenda agenda;
        PanelContactos contactos;
        PanelSms sms;
    };
    // Declared last, so it is destroyed first among the members: the panels hold on to the window
    // and go while the rest of it still exists.
    std::optional<PanelesDelUsuario> paneles_;
};

}  // namespace

// The window takes a copy, so the launch codes it completes do not change the caller's
// installation. The temporary lives until Run returns.
void Main_Administrativo(const Installation& instalacion) { MainPortalWindow(instalacion).Run(); }

}  // namespace portal
