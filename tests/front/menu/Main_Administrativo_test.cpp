#include "front/menu/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/data/Database.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/ImageLocator.h"
#include "common/ui/WindowManager.h"
#include "front/startup/LaunchArguments.h"
#include "front/startup/MonthCloseReminder.h"
#include "common/data/FileManager.h"
#include "common/data/tables/CONFIGFISCAL.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/Screenshot.h"
#include "common/testing/UrlCatcher.h"
#include "front/menu/AplicaDerechosMenu.h"
#include "front/menu/ComandosMenu.h"
#include "front/menu/MenuPrincipal.h"
#include "front/menu/PlanDerechosMenu.h"
#include "front/config/station/UpdateParaEstacion.h"
#include "front/config/company/UpdateParameML.h"
#include "front/startup/Login.h"
#include "front/specialops/GoogleMaps.h"
#include "platform/BusinessModules.h"
#include "platform/testing/NoWebBrowser.h"
#include "platform/testing/RecordingNotificationCli.h"
#include "platform/testing/RecordingProgramLauncher.h"
#include "platform/ReportDesigner.h"
#include "platform/ReportKit.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <optional>

namespace {

namespace F = admin::Main_AdministrativoFeq;
namespace L = admin::LoginFeq;

// Starts the frame as the program's start does: the installation and the
// connection read once from the working folder's settings and passed on.
void StartFrame(const QString& commandLine) {
    admin::Main_Administrativo(admin::SplitLaunchArguments(commandLine.split(QLatin1Char(' '))), LeeInstalacion(),
                               LeeConexion());
}

class MainFrameTest : public WorkstationTest {
protected:
    MainFrameTest() {
        AddCompany();
        AddUser("CAJERA01", "Secreta7");
        SetStation("Sistemas", "Estacion", "002");
        SetStation("Instalacion", "CodigoA", "K4T9Q2WX");
        SetStation("Instalacion", "ModoPortal", "1");
        DCT::MODOPORTAL = 1;
    }
    ~MainFrameTest() override { DCT::MODOPORTAL = 0; }

    QString LaunchCode() const { return LeeInstalacion().codigoA; }
};

TEST_F(MainFrameTest, PortalStartOpensTheFrameForTheUserWithoutTheLoginWindow) {
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            EXPECT_EQ(frame.Window().Title(), "Menu Administrativo");
            EXPECT_EQ(frame.Window().TextOf(F::Empresa).trimmed(), "Comercial Los Andes, C.A.");
            EXPECT_EQ(frame.Window().TextOf(F::NumFiscal).trimmed(), "J-30123456-7");
            EXPECT_EQ(frame.Window().TextOf(F::FechaMenu).trimmed(), "15 Mar 2024");
            EXPECT_TRUE(frame.Window().TextOf(F::MensajeMenu).contains("Usuario: CAJERA01"));
            EXPECT_EQ(frame.Window().StatusText(4), "Friday, 15 Mar 2024");
            EXPECT_EQ(frame.Window().StatusText(5), "10:30AM");
        })
        .Screenshot("Main_Administrativo")
        .Press(F::Salir);
    StartFrame(LaunchCode() + " CAJERA01 Secreta7,0,1");
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Main_Administrativo"});
    EXPECT_EQ(GLO::CODUSER, "CAJERA01");
    EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2024, 3, 15));
}

// The frame logs in with the installation the program's start read and
// passed on, not with a second reading of the file: what the file says by
// the time the frame opens does not count.
TEST_F(MainFrameTest, TheFrameLogsInWithTheInstallationItIsGiven) {
    const Installation leida = LeeInstalacion();
    const ConexionEmpresa conexion = LeeConexion();
    SetStation("Instalacion", "ModoPortal", "0");
    SetStation("Instalacion", "CodigoA", "");
    user.When("Main_Administrativo").Press(F::Salir);
    const QString linea = leida.codigoA + " CAJERA01 Secreta7,0,1";
    admin::Main_Administrativo(admin::SplitLaunchArguments(linea.split(QLatin1Char(' '))), leida, conexion);
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Main_Administrativo"}) << "no login window";
    EXPECT_EQ(GLO::CODUSER, "CAJERA01");
}

TEST_F(MainFrameTest, PasswordsCompareWithoutCaseOrTrailingBlanksAndLongCodesUseTheirFirstTen) {
    AddUser("SUPERVISOR", "abc ", "Supervisor de tienda");
    user.When("Main_Administrativo").Press(F::Salir);
    StartFrame(LaunchCode() + " SUPERVISORA1 ABC,0,1");
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Main_Administrativo"});
    EXPECT_EQ(GLO::CODUSER, "SUPERVISORA1") << "the whole argument is the logged-in code";
}

TEST_F(MainFrameTest, AnyMismatchOnTheLaunchArgumentsEndsWithoutAWord) {
    AddUser("SINCLAVE", "");
    const QString code = LaunchCode();
    const QString cases[] = {
        "",                                      // started by hand, no arguments
        "CODIGOXX CAJERA01 Secreta7,0,1",         // wrong launch code
        code.toLower() + " CAJERA01 Secreta7",    // the code's case counts
        code + " NADIE Secreta7,0,1",             // unknown user
        code + " CAJERA01 Secreta8,0,1",          // wrong password
        code + " CAJERA01",                       // no password
        code + " SINCLAVE ,0,1",                  // a user without a password stays closed
    };
    for (const QString& commandLine : cases) {
        StartFrame(commandLine);
        EXPECT_TRUE(user.OpenedWindows().isEmpty()) << commandLine.toStdString();
        EXPECT_EQ(GLOBALRESPONSE, 3) << commandLine.toStdString();
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MainFrameTest, NoCodeButTheOneWrittenForThisInstallationLetsIn) {
    const QString cases[] = {
        "QRL7X2M9 CAJERA01 Secreta7,0,1",   // the code older versions had built in
        "QRC4K8P3 CAJERA01 Secreta7,0,1",
    };
    for (const QString& commandLine : cases) {
        StartFrame(commandLine);
        EXPECT_TRUE(user.OpenedWindows().isEmpty()) << commandLine.toStdString();
    }
    SetStation("Instalacion", "CodigoA", "");
    StartFrame(" CAJERA01 Secreta7,0,1");
    EXPECT_TRUE(user.OpenedWindows().isEmpty()) << "an installation without codes admits nobody";
    EXPECT_TRUE(messages.Messages().empty());
}

// What the portal's login and its administrative tile refuse, the launch
// arguments refuse too.
TEST_F(MainFrameTest, TheArgumentsLetInOnlyWhomThePortalsLoginLetsIn) {
    struct Caso {
        const char* codigo;
        Byte administrativo;
        Byte vence;
        Byte prorrogas;
    };
    const Caso casos[] = {
        {"SINADMIN", 0, 0, 0},     // no access to the administrative program
        {"BLOQUEADO", 1, 1, 5},    // deferred five times: blocked, whatever its date
    };
    for (const Caso& caso : casos) {
        AddUser(caso.codigo, "Secreta7");
        SEC.CODUSER = caso.codigo;
        ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        SEC.ACCQORORU = caso.administrativo;
        SEC.VENCE = caso.vence;
        SEC.DIASVENCE = 30;
        SEC.FECHACLAVE = DateOf(2024, 3, 15);
        SEC.PRORROGAS = caso.prorrogas;
        ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    }
    messages.AnswerCaption("Mensaje de Confirmación", Button::No);
    for (const Caso& caso : casos) {
        StartFrame(LaunchCode() + " " + caso.codigo + " Secreta7,0,1");
        EXPECT_EQ(GLOBALRESPONSE, 3) << caso.codigo;
    }
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    ASSERT_EQ(messages.Messages().size(), 1u) << "the blocked password's question of the login windows";
    EXPECT_EQ(messages.Messages()[0].text,
              "Su clave de acceso al sistema ha expirado.|No se permitirá el acceso al sistema.|Desea Ud. cambiarla ahora.");
}

TEST_F(MainFrameTest, AnExpiredPasswordPutOffAtTheArgumentsCountsItsDeferral) {
    AddUser("VENCIDO", "Secreta7");
    SEC.CODUSER = "VENCIDO";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    SEC.VENCE = 1;
    SEC.DIASVENCE = 30;
    SEC.FECHACLAVE = DateOf(2024, 3, 15) - 29;   // the last day in force
    SEC.PRORROGAS = 0;
    ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    user.When("Main_Administrativo").Press(F::Salir);
    StartFrame(LaunchCode() + " VENCIDO Secreta7,0,1");
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Main_Administrativo"});
    EXPECT_TRUE(messages.Messages().empty()) << "still in force: nothing asked";

    SEC.CODUSER = "VENCIDO";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    SEC.FECHACLAVE = DateOf(2024, 3, 15) - 30;   // one day past
    ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    messages.AnswerCaption("Mensaje de Confirmación", Button::No);
    user.When("Main_Administrativo").Press(F::Salir);
    StartFrame(LaunchCode() + " VENCIDO Secreta7,0,1");
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Main_Administrativo", "Main_Administrativo"}));
    ASSERT_EQ(messages.Messages().size(), 1u);
    SEC.CODUSER = "VENCIDO";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    EXPECT_EQ(SEC.PRORROGAS, 1) << "the deferral the portal's login would have counted";
}

const QString kEmpresaNoLeida = QStringLiteral("Error: leyendo archivo de Empresa 01. Error : El registro no se encuentra");

void BorraEmpresa() {
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
    ASSERT_EQ(Access<PARAMEML>().Delete(), Level::Benign);
}

// The mirror and the month-close reminder go by company record 1: a record
// that cannot be read is told, and the start ends before anyone logs in.
TEST_F(MainFrameTest, ACompanyThatCannotBeReadIsToldAndEndsTheStartBeforeTheLogin) {
    BorraEmpresa();
    GLO::CODUSER = QString();
    StartFrame(LaunchCode() + " CAJERA01 Secreta7,0,1");
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kEmpresaNoLeida);
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje de Advertencia");
    EXPECT_TRUE(GLO::CODUSER.Blank()) << "nobody logged in";
    EXPECT_EQ(GLOBALRESPONSE, 3);
}

TEST_F(MainFrameTest, TheMonthCloseReminderComesBeforeTheLogin) {
    Clock::Set(QDateTime(QDate(2024, 5, 2), QTime(8, 0)));
    StartFrame("CODIGOXX CAJERA01 Secreta7");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje Recordatorio");
    EXPECT_EQ(messages.Messages()[0].text,
              "Se le recuerda efectuar el cierre del mes MARZO|Verifique que el mismo no sea ejecutado en otra estación");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
}

// Answers as the test's responder does, and notes each message shown while
// a program-wide pointer covered every window.
class PointerAtMessages final : public MessagePresenter {
public:
    explicit PointerAtMessages(MessageResponder& answers) : answers_(answers) { MessagePresenter::Install(this); }
    ~PointerAtMessages() override { MessagePresenter::Install(&answers_); }
    int Present(const MessageRequest& request) override {
        if (QGuiApplication::overrideCursor()) covered << request.caption;
        return answers_.Present(request);
    }
    QStringList covered;

private:
    MessageResponder& answers_;
};

// Notes the pointer the frame's window carries of its own as it appears.
class FrameAppearing final : public QObject {
public:
    FrameAppearing() { qApp->installEventFilter(this); }
    ~FrameAppearing() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Main_Administrativo")) {
            ownPointer = static_cast<QWidget*>(watched)->cursor().shape();
            shown = true;
        }
        return false;
    }
    bool shown = false;
    Qt::CursorShape ownPointer = Qt::ArrowCursor;
};

// While the start waits for the person (the reminder, the login window)
// the pointer is the desktop's; the frame shows the hourglass over itself
// alone, from its appearing until its opening work is done.
TEST_F(MainFrameTest, TheHourglassCoversOnlyTheFrameUntilItHasOpened) {
    SetStation("Instalacion", "ModoPortal", "0");
    DCT::MODOPORTAL = 0;
    Clock::Set(QDateTime(QDate(2024, 5, 2), QTime(8, 0)));   // March not closed yet
    PointerAtMessages reminder(messages);
    FrameAppearing frameAppearing;
    user.When("Login")
        .Do([](WindowManager& login) {
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "nothing covers the login window";
            EXPECT_EQ(login.Window().cursor().shape(), Qt::ArrowCursor);
        })
        .Type(L::Usuario, "CAJERA01")
        .Type(L::Clave, "Secreta7")
        .Press(L::Aceptar);
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(frame.Window().cursor().shape(), Qt::ArrowCursor) << "the plain pointer again";
        })
        .Press(F::Salir);
    StartFrame(QString());
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Login", "Main_Administrativo"}));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje Recordatorio");
    EXPECT_TRUE(reminder.covered.isEmpty()) << reminder.covered.join(", ").toStdString();
    ASSERT_TRUE(frameAppearing.shown);
    EXPECT_EQ(frameAppearing.ownPointer, Qt::WaitCursor) << "the frame appears busy with its opening work";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainFrameTest, TheCloseArrowEndsTheFrame) {
    user.When("Main_Administrativo").Press(F::Panel1);
    StartFrame(LaunchCode() + " CAJERA01 Secreta7,0,1");
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Main_Administrativo"});
}

// Each of the nine tiles shows the menu's picture smoothed to the tile, as
// the picture file itself gives it at that size.
TEST_F(MainFrameTest, EveryTileShowsThePictureSmoothedToItsSize) {
    constexpr QSize kTile(232, 135);
    user.When("Main_Administrativo")
        .Do([&](WindowManager& frame) {
            const QImage expected = QImage(ImageLocator::Find("..\\Imagenes\\HYBRID_MENU_AZULWORD_1.jpg"))
                                        .scaled(kTile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(expected.isNull());
            int tiles = 0;
            for (QLabel* label : frame.Window().findChildren<QLabel*>()) {
                const QWidget* tile = label->parentWidget();
                if (!label->hasScaledContents() || tile->minimumSize() != kTile || tile->maximumSize() != kTile)
                    continue;
                ++tiles;
                EXPECT_EQ(label->size(), kTile);
                EXPECT_TRUE(label->grab().toImage().convertToFormat(QImage::Format_RGB32) == expected) << tiles;
            }
            EXPECT_EQ(tiles, 9);
        })
        .Press(F::Salir);
    StartFrame(LaunchCode() + " CAJERA01 Secreta7,0,1");
}

// The frame's title and the name of each tile are written in the suite's
// blue, #1f4e8c: the cores of their letters show it exactly.
TEST_F(MainFrameTest, TheTitleAndEveryTileNameAreInTheSuitesBlue) {
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            for (int feq : {F::Titulo, F::LblClientes, F::LblVentas, F::LblCxc, F::LblProductos, F::LblProveedores,
                            F::LblCompras, F::LblCxp, F::LblBancos, F::LblMovBanco}) {
                const QImage drawn = frame.Window().Find(feq)->Widget()->grab().toImage();
                int blue = 0;
                for (int y = 0; y < drawn.height(); ++y)
                    for (int x = 0; x < drawn.width(); ++x) blue += drawn.pixelColor(x, y) == QColor(0x1f, 0x4e, 0x8c);
                EXPECT_GT(blue, 10) << feq;
            }
        })
        .Press(F::Salir);
    StartFrame(LaunchCode() + " CAJERA01 Secreta7,0,1");
}

TEST_F(MainFrameTest, TheStatusBarClockFollowsTimeWhileTheStartLabelsStay) {
    user.When("Main_Administrativo")
        .Advance(61000)
        .Do([](WindowManager& frame) {
            EXPECT_EQ(frame.Window().StatusText(5), "10:31AM");
            EXPECT_EQ(frame.Window().TextOf(F::HoraMenu).trimmed(), "10:30AM");
        })
        .Press(F::Salir);
    StartFrame(LaunchCode() + " CAJERA01 Secreta7,0,1");
}

// A working folder without a company database: Quillon never creates one.
class MainFrameWithoutDatabaseTest : public WindowTest {
protected:
    MainFrameWithoutDatabaseTest() : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        GLO::RUTAPROG = folder_.path();
    }
    ~MainFrameWithoutDatabaseTest() override { QDir::setCurrent(previous_); }
    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(MainFrameWithoutDatabaseTest, AMissingDatabaseIsNamedAndNotCreated) {
    ASSERT_EQ(Database::Current(), nullptr);
    for (const char* commandLine : {"CODIGOXX CAJERA01 Secreta7", ""}) {
        messages.Clear();
        StartFrame(QString::fromLatin1(commandLine));
        EXPECT_TRUE(user.OpenedWindows().isEmpty());
        EXPECT_EQ(GLOBALRESPONSE, 3);
        ASSERT_EQ(messages.Messages().size(), 1u);
        const ShownMessage& shown = messages.Messages().front();
        EXPECT_EQ(shown.caption, "Mensaje de Error");
        EXPECT_EQ(shown.icon, Icon::Stop);
        EXPECT_TRUE(shown.text.contains(QDir(folder_.path()).absoluteFilePath("Meridan.db"))) << shown.text.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(folder_.path()).filePath("Meridan.db")));
    }
}

TEST_F(MainFrameWithoutDatabaseTest, AnEmptyDatabaseFileIsNamedAndNeitherBuiltNorSeeded) {
    const QString archivo = QDir(folder_.path()).absoluteFilePath("Meridan.db");
    QFile vacio(archivo);
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    vacio.close();
    StartFrame(QString());
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    EXPECT_EQ(GLOBALRESPONSE, 3);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages().front().text,
              "La base de datos de la empresa " + QDir::toNativeSeparators(archivo) +
                  " no ha sido preparada.|Inicie primero el portal Meridan_Oru, que la prepara en su primera "
                  "ejecución.");
    EXPECT_EQ(QFileInfo(archivo).size(), 0) << "Quillon wrote nothing into it";
    EXPECT_EQ(Database::Current(), nullptr);
}

TEST(MonthCloseReminder, NamesTheMonthAfterTheLastClosingOnceItHasPassed) {
    struct Case {
        QDate lastClosing, today;
        const char* month;   // nullptr: no reminder
    };
    const Case cases[] = {
        {QDate(2023, 11, 30), QDate(2023, 12, 31), nullptr},
        {QDate(2023, 11, 30), QDate(2024, 1, 1), "DICIEMBRE"},
        {QDate(2023, 12, 31), QDate(2024, 1, 31), nullptr},
        {QDate(2023, 12, 31), QDate(2024, 2, 1), "ENERO"},
        {QDate(2024, 1, 31), QDate(2024, 3, 1), "FEBRERO"},
    };
    for (const Case& c : cases) {
        const admin::PendingClose pending = admin::MonthAfterClosing(FromQDate(c.lastClosing));
        const auto reminder = admin::MonthCloseReminder(pending, FromQDate(c.today));
        if (!c.month) {
            EXPECT_FALSE(reminder) << c.today.toString().toStdString();
            continue;
        }
        ASSERT_TRUE(reminder);
        EXPECT_TRUE(reminder->contains(QString("del mes ") + c.month + "|")) << reminder->toStdString();
    }
    const admin::PendingClose december = admin::MonthAfterClosing(DateOf(2023, 11, 30));
    EXPECT_EQ(ToQDate(december.fecProDes), QDate(2023, 12, 1));
    EXPECT_EQ(ToQDate(december.fecProHas), QDate(2023, 12, 31));
}

TEST(LaunchArguments, SplitAtBlanksAndCommas) {
    EXPECT_EQ(admin::SplitLaunchArguments({"QRL7X2M9", "ADMIN", "clave,0,1"}),
              (QStringList{"QRL7X2M9", "ADMIN", "clave", "0", "1"}));
    EXPECT_EQ(admin::SplitLaunchArguments({"A B", ",C"}), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(admin::SplitLaunchArguments({}).isEmpty());
}

// ---------------------------------------------------------------------------
// Menu commands, button panel, hot keys, change of user, pole display.

constexpr int kNada = -1;   // a document global the command leaves alone
constexpr Byte kCentinela = 9;

struct CommandCase {
    int feq;
    const char* window;   // the procedure called, which names its window
    int movimiento, tipSalida, tipCompra, tipReg, compraVenta;
};

// Commands whose procedure opens one window, with the document each sets.
const CommandCase kCommands[] = {
    {5, "UpdateParameML", kNada, kNada, kNada, kNada, kNada},
    {6, "Update_Form_RD", kNada, kNada, kNada, kNada, kNada},
    {7, "UpdateParaEstacion", kNada, kNada, kNada, kNada, kNada},
    {8, "UpdateParaEstacion_POS", kNada, kNada, kNada, kNada, kNada},
    {9, "Usuarios", kNada, kNada, kNada, kNada, kNada},
    {10, "TipTran_Brw", kNada, kNada, kNada, kNada, kNada},
    {11, "ConceptosRet_brw", kNada, kNada, kNada, kNada, kNada},
    {12, "TiposMoneda", kNada, kNada, kNada, kNada, kNada},
    {13, "TARJETAS_BRW", kNada, kNada, kNada, kNada, kNada},
    {14, "TIPOSDEVOLUCION_BRW", kNada, kNada, kNada, kNada, kNada},
    {15, "TIPOSCOMERCIO_BRW", kNada, kNada, kNada, kNada, kNada},
    {16, "TIPOS_OPERACIONES", kNada, kNada, kNada, kNada, kNada},
    {17, "Regiones_Geograficas_Brw", kNada, kNada, kNada, kNada, kNada},
    {18, "ADMINISTRADOR_FORMATOS", kNada, kNada, kNada, kNada, kNada},
    {20, "FacturaElectronicaConfig", kNada, kNada, kNada, kNada, kNada},
    {22, "CUENTAS_BRW", kNada, kNada, kNada, kNada, kNada},
    {23, "BANCOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {24, "BENEFICIARIOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {26, "PROVEEDORES_BRW", kNada, kNada, kNada, kNada, kNada},
    {28, "CATEGORIA1_BRW", kNada, kNada, kNada, kNada, kNada},
    {29, "GRUPOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {30, "LINEAS_BRW", kNada, kNada, kNada, kNada, kNada},
    {32, "TABLASATRIBUTOS", kNada, kNada, kNada, kNada, kNada},
    {33, "ATRIBUTOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {35, "ALMACEN_BRW", kNada, kNada, kNada, kNada, kNada},
    {36, "CENTROSCOSTO_BRW", kNada, kNada, kNada, kNada, kNada},
    {38, "INVENTARIO_BRW", kNada, kNada, kNada, kNada, kNada},
    {39, "SERVIDORES_BRW", kNada, kNada, kNada, kNada, kNada},
    {40, "SERVICIOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {42, "DENOMINACION", kNada, kNada, kNada, kNada, kNada},
    {45, "VENDEDORES_NEW_BRW", kNada, kNada, kNada, kNada, kNada},
    {46, "ZONAS_BRW", kNada, kNada, kNada, kNada, kNada},
    {47, "CLIENTES_BRW", kNada, kNada, kNada, kNada, kNada},
    {55, "FACTURACIONCONINFO_FORM", 2, 0, kNada, kNada, kNada},
    {56, "FACTURACIONCONINFO_FORM", 4, 0, kNada, kNada, kNada},
    {57, "FACTURACIONCONINFO_FORM", 1, 1, kNada, kNada, kNada},
    {58, "FACTURACIONCONINFO_EIP", 1, 0, kNada, kNada, kNada},
    {60, "FACTURACIONCONINFO_FORM", 3, 0, kNada, kNada, kNada},
    {61, "DEVOLUCIONCOMPRAS_FORM", 3, 0, kNada, 1, 0},
    {62, "DEVOLUCIONCOMPRAVENTAS_FORM", 3, 0, kNada, 1, 1},
    {64, "REIMPRIMEFACTURA_BRW", kNada, kNada, kNada, 1, kNada},
    {65, "REIMPRESIONNEPRE", kNada, kNada, kNada, 1, kNada},
    {67, "CUENTASPORCOBRAR", kNada, kNada, kNada, kNada, kNada},
    {68, "PROGRAMADOR_DE_COBROS", kNada, kNada, kNada, 1, kNada},
    {71, "COMPRAS_FRM", 4, kNada, 0, kNada, kNada},
    {72, "COMPRAS_FRM", 2, kNada, 0, kNada, kNada},
    {73, "COMPRAS_FRM", 1, kNada, 1, kNada, kNada},
    {74, "COMPRAS_FRM", 1, kNada, 0, kNada, kNada},
    {76, "COMPRAS_FRM", 3, kNada, 0, kNada, kNada},
    {77, "DEVOLUCIONCOMPRAS_FORM", 3, 0, kNada, 0, 0},
    {78, "DEVOLUCIONCOMPRAS_FORM", 3, 0, kNada, 0, 1},
    {80, "REIMPRIMECOMPRAS_BRW", kNada, kNada, kNada, 0, kNada},
    {81, "REIMPRESIONNEPED", kNada, kNada, kNada, 0, kNada},
    {82, "REIMPRIMEETIQUETASCOMPRAS_BRW", kNada, kNada, kNada, kNada, kNada},
    {84, "CUENTASPORPAGAR", kNada, kNada, kNada, kNada, kNada},
    {85, "PROGRAMADOR_DE_PAGOS", kNada, kNada, kNada, 0, kNada},
    {88, "MOVBANCOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {89, "CONCILIACION_BRW", kNada, kNada, kNada, kNada, kNada},
    {90, "MOVIMIENTOCAJA_BRW", kNada, kNada, kNada, kNada, kNada},
    {91, "APERTURASCIERRESCAJA", kNada, kNada, kNada, kNada, kNada},
    {92, "MANTENIMIENTOCAJA_BRW", kNada, kNada, kNada, kNada, kNada},
    {95, "TRASLADOS", kNada, kNada, kNada, kNada, kNada},
    {96, "CARGOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {97, "DESCARGOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {98, "PRECIOS_BRW", kNada, kNada, kNada, kNada, kNada},
    {99, "REIMPRIMEMOVINV_BRW", kNada, kNada, kNada, kNada, kNada},
    {100, "INVENTARIOETIQUETAS_BRW", kNada, kNada, kNada, kNada, kNada},
    {101, "INVENTARIOCONTEO1_BRW", kNada, kNada, kNada, kNada, kNada},
    {102, "AJU_CANPEDIDA", kNada, kNada, kNada, kNada, kNada},
    {103, "AJU_COMPROMETIDAS", kNada, kNada, kNada, kNada, kNada},
    {106, "AJUSTEPRECIOS", kNada, kNada, kNada, kNada, kNada},
    {107, "AJUSTEPRECIOSSERVICIOS", kNada, kNada, kNada, kNada, kNada},
    {109, "AJUSTEIMPUESTO", kNada, kNada, kNada, kNada, kNada},
    {110, "AJUSTEIMPUESTOSERVICIOS", kNada, kNada, kNada, kNada, kNada},
    {111, "AJUSTECOMISIONESPORMONTO", kNada, kNada, kNada, kNada, kNada},
    {113, "CIERRE_INVENTARIO", kNada, kNada, kNada, kNada, kNada},
    {114, "BORRAR_CONTEO", kNada, kNada, kNada, kNada, kNada},
    {119, "Excel_Inventario_Win", kNada, kNada, kNada, kNada, kNada},
    {120, "ExcelCompras_Win", kNada, kNada, kNada, kNada, kNada},
    {121, "ExcelLibroCompras_Win", kNada, kNada, kNada, kNada, kNada},
    {122, "ExcelVentas_Win", kNada, kNada, kNada, kNada, kNada},
    {123, "Excel_Libro_Ventas_Win", kNada, kNada, kNada, kNada, kNada},
    {125, "SeniatTXT_Win", kNada, kNada, kNada, kNada, kNada},
    {126, "Reconversion_WIN", kNada, kNada, kNada, kNada, kNada},
    {131, "LIMPIAR", kNada, kNada, kNada, kNada, kNada},
    {136, "GoogleMaps", kNada, kNada, kNada, kNada, kNada},
    {138, "PARAMETROSCONSOLIDAR", kNada, kNada, kNada, kNada, kNada},
    {139, "CLIENTES_CONSOLIDA", kNada, kNada, kNada, 1, kNada},
    {140, "PROVEEDORES_CONSOLIDA", kNada, kNada, kNada, 0, kNada},
    {141, "VENDEDORES_CONSOLIDA", kNada, kNada, kNada, kNada, kNada},
    {142, "SERVIDORES_CONSOLIDA", kNada, kNada, kNada, kNada, kNada},
    {143, "SERVICIOS_CONSOLIDA", kNada, kNada, kNada, kNada, kNada},
    {144, "CATEGORIA1CONSOLIDAR_BRW", kNada, kNada, kNada, kNada, kNada},
    {145, "CUENTAS_BRW", kNada, kNada, kNada, kNada, kNada},
    {146, "OPCIONESCONSOLIDAR_NEW", kNada, kNada, kNada, kNada, kNada},
    {148, "CONSULTAINVENTARIO", kNada, kNada, kNada, kNada, kNada},
    {149, "INVENTARIO_FAC_BRWA", kNada, kNada, kNada, kNada, kNada},
    {150, "CONSULTASERIALES", kNada, kNada, kNada, kNada, kNada},
    {151, "CONSULTAUNSERIAL", kNada, kNada, kNada, kNada, kNada},
    {153, "CONSULTACONSUMOSCC_BR", kNada, kNada, kNada, kNada, kNada},
    {155, "CONSULTAVENDEDORES", kNada, kNada, kNada, kNada, kNada},
    {156, "COMISIONCOBRANZA", kNada, kNada, kNada, kNada, kNada},
    {157, "CONSULTACLIENTES", kNada, kNada, kNada, kNada, kNada},
    {158, "RESUMENDIARIO", kNada, kNada, kNada, 1, kNada},
    {159, "RESUMENMES", kNada, kNada, kNada, 1, kNada},
    {160, "ESTADISTICASRESUMEN", kNada, kNada, kNada, 1, kNada},
    {161, "CONSULTA_FACTURA", kNada, kNada, kNada, 1, kNada},
    {163, "CONSULTAPROVEEDORES", kNada, kNada, kNada, kNada, kNada},
    {164, "RESUMENDIARIO", kNada, kNada, kNada, 0, kNada},
    {165, "RESUMENMES", kNada, kNada, kNada, 0, kNada},
    {166, "ESTADISTICASRESUMEN", kNada, kNada, kNada, 0, kNada},
    {167, "CONSULTA_FACTURA", kNada, kNada, kNada, 0, kNada},
    {169, "CONSULTA_CONCILIACION", kNada, kNada, kNada, kNada, kNada},
    {171, "RESUMENOPERACIONES", kNada, kNada, kNada, kNada, kNada},
    {173, "HISTORIALPORTEXTADIC", kNada, kNada, kNada, kNada, kNada},
    {192, "SMS_CLIENTES_CXC", kNada, kNada, kNada, kNada, kNada},
    {193, "SMS_CLIENTES_LIBRE", kNada, kNada, kNada, kNada, kNada},
    {194, "SMS_VENTAS_DIA", kNada, kNada, kNada, kNada, kNada},
};

void SetSentinels() {
    GLO::MOVIMIENTO = GLO::TIPSALIDA = GLO::TIPCOMPRA = GLO::TIPREG = DCT::COMPRAVENTA = kCentinela;
}

void ExpectGlobal(const char* name, int expected, Byte atCall, int feq) {
    EXPECT_EQ(atCall, expected == kNada ? kCentinela : expected) << name << " at the call of command " << feq;
}

// Shows a command and the menus around it, as a person with every right
// (and a company that uses every option) would find it.
void Reveal(WindowManager& frame, int feq) {
    for (int control = feq; control != admin::MNU_BARRA && control != 0; control = admin::GrupoDe(control))
        frame.Window().Unhide(control);
}

// The command's window closes as a person closes any window: the stand-ins
// with their button, the suite's own windows with the title bar's close button.
void CloseWhenOpened(ScriptedUser& user, const QString& window) {
    if (BusinessWindowTitle(window).isEmpty()) user.When(window).Close();
    else user.When(window).Press(StandIn::FEQ_CERRAR);
}

class MainMenuTest : public MainFrameTest {
protected:
    MainMenuTest() { BusinessCalls().clear(); }
    ~MainMenuTest() override {
        GLO::MOVIMIENTO = GLO::TIPSALIDA = GLO::TIPCOMPRA = GLO::TIPREG = DCT::COMPRAVENTA = 0;
        GLO::VISOR = 0;
        FRB::DESKTOPTHREAD = 0;
        FRB::DESKTOPCLOSEDOWN = nullptr;
    }
    void StartAs(const QString& code, const QString& password) {
        StartFrame(LaunchCode() + " " + code + " " + password + ",0,1");
    }
    QStringList CalledNames() const {
        QStringList names;
        for (const BusinessCall& call : BusinessCalls()) names << call.name;
        return names;
    }
    // A user with every right except those named, set to 0.
    void AddRestrictedUser(const QString& code, const QString& password, std::initializer_list<Byte SECUSUML::*> off,
                           std::initializer_list<Byte SECUSUML::*> on = {}) {
        AddUser(code, password);
        SEC.CODUSER = code;
        ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
        for (Byte SECUSUML::*right : off) SEC.*right = 0;
        for (Byte SECUSUML::*right : on) SEC.*right = 1;
        ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    }
    RecordingProgramLauncher launcher;
    // The map viewer opened from the menu goes nowhere: the web engine takes
    // its language once for the whole process, when it first starts, and a
    // later test of the engine's own pages would find it in this test's.
    std::optional<NoWebBrowser::Installed> noBrowser{std::in_place};
};

TEST_F(MainMenuTest, EveryCommandCallsItsProcedureWithTheDocumentSetJustBefore) {
    Script& frameScript = user.When("Main_Administrativo");
    for (const CommandCase& c : kCommands) {
        const QString window = QString::fromLatin1(c.window);
        CloseWhenOpened(user, window);
        frameScript.Do([c](WindowManager& frame) {
            Reveal(frame, c.feq);
            SetSentinels();
            BusinessCalls().clear();
        });
        frameScript.Press(c.feq);
        frameScript.Do([this, c, window](WindowManager&) {
            EXPECT_EQ(user.OpenedWindows().last(), window) << "command " << c.feq;
            if (BusinessWindowTitle(window).isEmpty()) return;
            ASSERT_FALSE(BusinessCalls().empty()) << "command " << c.feq;
            const BusinessCall& call = BusinessCalls().front();
            EXPECT_EQ(call.name, window) << "command " << c.feq;
            ExpectGlobal("GLO:MOVIMIENTO", c.movimiento, call.movimiento, c.feq);
            ExpectGlobal("GLO:TIPSALIDA", c.tipSalida, call.tipSalida, c.feq);
            ExpectGlobal("GLO:TIPCOMPRA", c.tipCompra, call.tipCompra, c.feq);
            ExpectGlobal("GLO:TIPREG", c.tipReg, call.tipReg, c.feq);
            ExpectGlobal("DCT:COMPRAVENTA", c.compraVenta, call.compraVenta, c.feq);
        });
    }
    user.When("Splashit").Click(0);
    frameScript.Press(F::AcercaDe).Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    EXPECT_EQ(user.OpenedWindows().filter("Splashit").size(), 1);
}

TEST_F(MainMenuTest, MultiStepCommandsFollowTheirBranches) {
    SetStation("Sistemas", "CONTROLFLUJOEFECTIVO", "1");
    // Cash opening: done, then its contents; not done, nothing more.
    user.When("APERTURARCERRARCAJA").Press(StandIn::FEQ_ACEPTAR);
    user.When("CONTENIDOAPERTURACIERRECAJA").Press(StandIn::FEQ_CERRAR);
    user.When("APERTURARCERRARCAJA").Press(StandIn::FEQ_CERRAR);
    // Migration: Yes runs phase I then phase II; No runs phase II alone.
    messages.AnswerText("FASE I", Button::Yes);
    messages.AnswerText("Fase II", Button::No);
    user.When("Main_Administrativo")
        .Press(F::AbrirCaja)
        .Do([this](WindowManager&) {
            EXPECT_EQ(CalledNames(), (QStringList{"APERTURARCERRARCAJA", "CONTENIDOAPERTURACIERRECAJA"}));
            EXPECT_EQ(BusinessCalls()[0].arguments, (QStringList{"APE", "CAJERA01"}));
            EXPECT_EQ(BusinessCalls()[1].arguments, QStringList{"0"});
            BusinessCalls().clear();
        })
        .Press(F::AbrirCaja)
        .Do([this](WindowManager&) { EXPECT_EQ(CalledNames(), QStringList{"APERTURARCERRARCAJA"}); })
        .Press(F::MigrarDatos)
        .Do([this](WindowManager&) {
            EXPECT_TRUE(QFile::exists(PathOf("ADMIN_CORVEL.TXT")));
            ASSERT_EQ(messages.Messages().size(), 3u);
            EXPECT_TRUE(messages.Messages()[1].text.startsWith("Se ha generado en archivo de texto de nombre ADMIN_CORVEL.TXT"));
            EXPECT_TRUE(messages.Messages()[2].text.startsWith("Fase II"));
            messages.Clear();
        })
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");

    // The No branches, in a second run.
    messages.Clear();
    MessageResponder noAnswers;
    noAnswers.AnswerText("FASE I", Button::No);
    noAnswers.AnswerText("Fase II", Button::No);
    noAnswers.AnswerText("contabilización", Button::No);
    QFile::remove(PathOf("ADMIN_CORVEL.TXT"));
    user.When("Main_Administrativo")
        .Press(F::MigrarDatos)
        .Press(F::Contabilizacion)
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    EXPECT_FALSE(user.OpenedWindows().contains("PideFechadesdeHasta"));
    EXPECT_FALSE(QFile::exists(PathOf("ADMIN_CORVEL.TXT")));
    ASSERT_EQ(noAnswers.Messages().size(), 3u);
    EXPECT_TRUE(noAnswers.Messages()[1].text.startsWith("Fase II"));
    EXPECT_EQ(noAnswers.Messages()[2].text, "¿Desea generar el texto para contabilización al sistema Ostrel©.?");
    EXPECT_EQ(noAnswers.Messages()[2].caption, "Mensaje de Confirmación");
    // The two exports to the accounting product and the start of its
    // transfer program all ask with the exclamation icon.
    EXPECT_EQ(noAnswers.Messages()[0].text, "FASE I ¿Desea generar el texto para exportación al sistema Ostrel©.?");
    EXPECT_EQ(noAnswers.Messages()[0].icon, Icon::Exclamation);
    EXPECT_EQ(noAnswers.Messages()[0].defaultButton, Button::No);
    EXPECT_EQ(noAnswers.Messages()[1].icon, Icon::Exclamation);
    EXPECT_EQ(noAnswers.Messages()[2].icon, Icon::Exclamation);
    EXPECT_EQ(noAnswers.Messages()[2].defaultButton, Button::No);
}

TEST_F(MainMenuTest, TheFiscalReportItemsRunTheCutsEvenWithoutAFiscalPrinter) {
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            EXPECT_TRUE(frame.Window().Hidden(F::CorteX));
            EXPECT_TRUE(frame.Window().Hidden(F::CorteZ));
        })
        .Press(F::ReporteCorteX)
        .Press(F::ReporteCorteZ)
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_TRUE(messages.Messages()[0].text.contains("reporte X")) << messages.Messages()[0].text.toStdString();
    EXPECT_TRUE(messages.Messages()[1].text.contains("reporte Z"));
}

TEST_F(MainMenuTest, XAndZCutsFromTheFrameReachTheFiscalPrinter) {
    SetStation("Sistemas", "Impfiscal", "1");
    SetStation("Sistemas", "LibreriaFiscal", QStringLiteral(MERIDAN_FISCAL_SIMULATOR));
    qputenv("VASQADDS_DIARIO", Folder().toUtf8());
    CFI = CONFIGFISCAL();
    CFI.CODIGO = "1";
    CFI.NROCOLUMNAS = 40;
    CFI.BAUDIOS = 6;
    CFI.BITSDATOS = 3;
    CFI.SERIALIMP = "ABC123";
    CFI.MODELOIMPFISCAL = 1;
    ASSERT_EQ(Access<CONFIGFISCAL>().Insert(), Level::Benign);

    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            EXPECT_FALSE(frame.Window().Hidden(F::CorteX));
            EXPECT_FALSE(frame.Window().Hidden(F::CorteZ));
        })
        .Press(F::CorteX)
        .Press(F::CorteZ)
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    qunsetenv("VASQADDS_DIARIO");

    QFile journal(PathOf("DiarioFiscal.txt"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(journal.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("X|1|0|ABC123|1|58")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Z|1|1|ABC123|1|58")) << lines[1].toStdString();
    for (const ShownMessage& m : messages.Messages()) EXPECT_NE(m.caption, "Mensaje de Error") << m.text.toStdString();
}

TEST_F(MainMenuTest, TheServicesEnquiryOpensBesideTheFrame) {
    user.When("Main_Administrativo")
        .Press(F::ConsultaServicios)
        .Press(F::ConsultaServicios)
        .Do([this](WindowManager& frame) {
            EXPECT_EQ(CalledNames(), (QStringList{"CONSULTASERVICIOS", "CONSULTASERVICIOS"}));
            EXPECT_EQ(frame.Window().findChildren<QDialog*>("CONSULTASERVICIOS").size(), 2);
        })
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
}

TEST_F(MainMenuTest, PanelButtonsOpenTheirWindowsWithTheirDocuments) {
    struct Case {
        int feq;
        const char* window;
        Byte movimiento;
    };
    const Case cases[] = {{202, "CLIENTES_BRW", 9}, {205, "FACTURACIONCONINFO_EIP", 1}, {208, "FACTURACIONCONINFO_FORM", 2},
                          {211, "CUENTASPORCOBRAR", 9}, {214, "INVENTARIO_BRW", 9}, {217, "PROVEEDORES_BRW", 9},
                          {220, "COMPRAS_FRM", 1}, {223, "CUENTASPORPAGAR", 9}, {226, "BANCOS_BRW", 9},
                          {229, "MOVBANCOS_BRW", 9}};
    Script& frameScript = user.When("Main_Administrativo");
    for (const Case& c : cases) {
        user.When(c.window).Press(StandIn::FEQ_CERRAR);
        frameScript.Do([](WindowManager&) {
            SetSentinels();
            BusinessCalls().clear();
        });
        frameScript.Press(c.feq).Do([this, c](WindowManager&) {
            ASSERT_EQ(CalledNames(), QStringList{c.window}) << c.feq;
            EXPECT_EQ(BusinessCalls()[0].movimiento, c.movimiento) << c.feq;
        });
    }
    frameScript.Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
}

TEST_F(MainMenuTest, TheInvoiceButtonClosesThePoleDisplayAfterItsWindowAndTheMenuBefore) {
    SetStation("Sistemas", "Visor", "1");
    SetStation("Sistemas", "PuertoVisor", "COM2");
    SetStation("Sistemas", "VisorComaPunto", "1");
    const QStringList pair = {"Muestra/        0,00/COM2/", "Muestra/        0,00/COM2/* CAJA CERRADA *"};
    user.When("FACTURACIONCONINFO_EIP").Do([this, pair](WindowManager&) {
        ASSERT_EQ(launcher.starts.size(), 2u) << "the menu command closes the display first";
        EXPECT_EQ(launcher.starts[1].arguments, QStringList{pair[1]});
        launcher.starts.clear();
    }).Press(StandIn::FEQ_CERRAR);
    user.When("FACTURACIONCONINFO_EIP").Do([this](WindowManager&) {
        EXPECT_TRUE(launcher.starts.empty()) << "the button closes the display after its window";
    }).Press(StandIn::FEQ_CERRAR);
    user.When("Main_Administrativo")
        .Do([this, pair](WindowManager&) {
            ASSERT_EQ(launcher.starts.size(), 2u) << "the frame's opening closes the display";
            EXPECT_EQ(launcher.starts[0].arguments, QStringList{pair[0]});
            EXPECT_TRUE(launcher.starts[0].program.endsWith("/Brisvel"));
            launcher.starts.clear();
        })
        .Press(F::Facturacion)
        .Press(F::BtnFact)
        .Do([this, pair](WindowManager&) {
            ASSERT_EQ(launcher.starts.size(), 2u);
            EXPECT_EQ(launcher.starts[0].arguments, QStringList{pair[0]});
            EXPECT_EQ(launcher.starts[1].arguments, QStringList{pair[1]});
        })
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
}

struct HotKeyCase {
    const char* user;
    int key;
    const char* window;   // nullptr: the key does nothing
};

TEST_F(MainMenuTest, HotKeysRunOnlyWhatTheUserMaySee) {
    AddRestrictedUser("SINVENTAS", "clave1", {&SECUSUML::ACCFAC, &SECUSUML::ACCARC});
    AddRestrictedUser("CAJAPOS", "clave2", {}, {&SECUSUML::FACTIPPOS});
    AddRestrictedUser("SOLOFAC", "clave3", {}, {&SECUSUML::SOLOFAC});
    const HotKeyCase cases[] = {
        {"CAJERA01", Qt::Key_F5, "FACTURACIONCONINFO_EIP"},
        {"CAJERA01", Qt::Key_F2, "CLIENTES_BRW"},
        {"CAJERA01", Qt::Key_F7, "COMPRAS_FRM"},
        {"CAJERA01", (Qt::CTRL | Qt::Key_F5).toCombined(), "DEVOLUCIONCOMPRAS_FORM"},
        {"SINVENTAS", Qt::Key_F5, nullptr},
        {"SINVENTAS", Qt::Key_F2, nullptr},
        {"SINVENTAS", Qt::Key_F6, "CUENTASPORCOBRAR"},
        {"CAJAPOS", Qt::Key_F5, nullptr},
        {"SOLOFAC", Qt::Key_F5, "FACTURACIONCONINFO_EIP"},
        {"SOLOFAC", Qt::Key_F3, nullptr},
        {"SOLOFAC", Qt::Key_F9, nullptr},
    };
    const QMap<QString, QString> passwords = {{"CAJERA01", "Secreta7"}, {"SINVENTAS", "clave1"},
                                              {"CAJAPOS", "clave2"}, {"SOLOFAC", "clave3"}};
    for (const HotKeyCase& c : cases) {
        BusinessCalls().clear();
        if (c.window) user.When(c.window).Press(StandIn::FEQ_CERRAR);
        user.When("Main_Administrativo").Key(c.key).Press(F::Panel1);
        StartAs(c.user, passwords[c.user]);
        EXPECT_EQ(CalledNames(), c.window ? QStringList{c.window} : QStringList{})
            << c.user << " key " << QKeySequence(c.key).toString().toStdString();
    }
}

TEST_F(MainMenuTest, AChangeOfUserAppliesTheNewUsersRightsAndGivesTheOldOnesBack) {
    AddRestrictedUser("VENDEDOR", "clave1",
                      {&SECUSUML::ACCFAC, &SECUSUML::ACCARC, &SECUSUML::ACCBANCOS, &SECUSUML::VERCIERREDIARIO});
    auto logInAs = [this](const char* code, const char* password) {
        user.When("Login").Type(L::Usuario, code).Type(L::Clave, password).Press(L::Aceptar);
    };
    logInAs("VENDEDOR", "clave1");
    logInAs("CAJERA01", "Secreta7");
    user.When("CLIENTES_BRW").Press(StandIn::FEQ_CERRAR);
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            EXPECT_FALSE(frame.Window().Hidden(F::BtnFact));
            EXPECT_FALSE(frame.Window().Hidden(F::AperturasCierres)) << "the first user may see the daily closings";
        })
        .Key((Qt::ALT | Qt::Key_U).toCombined())
        .Do([](WindowManager& frame) {
            for (int feq : {F::BtnFact, F::Facturacion, F::MnuDatosGenerales, F::BtnBancos, F::BtnMovBanco,
                            F::MnuBancosCaja, F::AperturasCierres})
                EXPECT_TRUE(frame.Window().Hidden(feq)) << "control " << feq << " for the restricted user";
            EXPECT_TRUE(frame.Window().TextOf(F::MensajeMenu).contains(" Usuario: VENDEDOR Ver: "))
                << "the status line names the new user at once";
        })
        .Key(Qt::Key_F5)
        .Key(Qt::Key_F2)
        .Do([this](WindowManager&) { EXPECT_TRUE(BusinessCalls().empty()); })
        .Key((Qt::ALT | Qt::Key_U).toCombined())
        .Do([](WindowManager& frame) {
            for (int feq : {F::BtnFact, F::Facturacion, F::MnuDatosGenerales, F::BtnBancos, F::BtnMovBanco,
                            F::MnuBancosCaja, F::AperturasCierres})
                EXPECT_FALSE(frame.Window().Hidden(feq)) << "control " << feq << " for the full-rights user";
        })
        .Key(Qt::Key_F2)
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    EXPECT_EQ(CalledNames(), QStringList{"CLIENTES_BRW"}) << "F2 serves the clients list again";
    EXPECT_EQ(GLO::CODUSER, "CAJERA01");
}

TEST_F(MainMenuTest, TheStatusLineShowsTheStationSavedAndKeepsItsLabelsAfterTheGeneralParameters) {
    QString atStart;
    user.When("UpdateParaEstacion").Type(admin::UpdateParaEstacionFeq::Estacion, "07").Press(
        admin::UpdateParaEstacionFeq::Aceptar);
    user.When("UpdateParameML").Press(admin::UpdateParameMLFeq::Cancelar);
    user.When("Main_Administrativo")
        .Do([&atStart](WindowManager& frame) { atStart = frame.Window().TextOf(F::MensajeMenu); })
        .Press(F::ParametrosEstacion)
        .Do([&atStart](WindowManager& frame) {
            const QString line = frame.Window().TextOf(F::MensajeMenu);
            EXPECT_TRUE(line.startsWith(" Estación: 07 Moneda: ")) << line.toStdString();
            atStart.replace(QRegularExpression(QStringLiteral("^ Estación: \\S* ")), QStringLiteral(" Estación: 07 "));
            EXPECT_EQ(line, atStart);
        })
        .Press(F::ParametrosGenerales)
        .Do([&atStart](WindowManager& frame) {
            EXPECT_EQ(frame.Window().TextOf(F::MensajeMenu), atStart) << "the same spacing as at start";
        })
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    EXPECT_TRUE(atStart.contains(" País: ")) << atStart.toStdString();
}

TEST_F(MainMenuTest, AChangeOfUserWithoutAUserEndsTheProgram) {
    user.When("Login").Press(L::Cancelar);
    user.When("Main_Administrativo").Key((Qt::ALT | Qt::Key_U).toCombined());
    StartAs("CAJERA01", "Secreta7");
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages().back().text, "No seleccionó un nuevo usuario, el programa finalizará.");
    EXPECT_EQ(messages.Messages().back().caption, "Mensaje de Advertencia");
    EXPECT_EQ(GLOBALRESPONSE, 3);
}

TEST_F(MainMenuTest, AUserWhoseRecordCannotBeReadKeepsNoControlledCommand) {
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            ASSERT_EQ(Access<SECUSUML>().Delete(), Level::Benign);
            admin::AplicaDerechosMenu(frame.Window());
            for (int feq : admin::RightsControlledControls())
                EXPECT_TRUE(frame.Window().Hidden(feq)) << "control " << feq;
        })
        .Key(Qt::Key_F5)
        .Key(Qt::Key_F2)
        .Press(F::Panel1);
    StartAs("CAJERA01", "Secreta7");
    EXPECT_TRUE(BusinessCalls().empty());
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_TRUE(messages.Messages().back().text.startsWith("Error leyendo usuario. Error: "));
}

// Once the frame is open, a company record that can no longer be read is
// told wherever the frame reads it, and the monthly close, which works on
// it, does not run.
TEST_F(MainMenuTest, ACompanyRecordLostWhileTheFrameIsOpenIsToldAndStopsTheMonthlyClose) {
    user.When("UpdateParameML").Press(admin::UpdateParameMLFeq::Cancelar);
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            Reveal(frame, F::CierreMensual);
            BorraEmpresa();
        })
        .Press(F::CierreMensual)
        .Do([this](WindowManager&) {
            EXPECT_FALSE(CalledNames().contains("CIERRE_INVENTARIO"));
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages()[0].text, kEmpresaNoLeida);
            messages.Clear();
        })
        .Press(F::ParametrosGenerales)
        .Do([this](WindowManager&) {
            // The form has said it cannot read the record; the frame says so
            // too once the form is closed.
            ASSERT_EQ(messages.Messages().size(), 2u);
            EXPECT_EQ(messages.Messages()[1].text, kEmpresaNoLeida);
        })
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
}

TEST_F(MainMenuTest, TheFrameStaysOpenWhileTheReportDesignerRuns) {
    int closeDowns = 0;
    user.When("Main_Administrativo")
        .Do([&closeDowns](WindowManager&) {
            FRB::DESKTOPTHREAD = 77;
            FRB::DESKTOPCLOSEDOWN = [&closeDowns] { ++closeDowns; };
        })
        .Close()
        .Press(F::Salir)
        .Do([&closeDowns](WindowManager& frame) {
            EXPECT_FALSE(frame.Ending());
            EXPECT_EQ(closeDowns, 2) << "each close request asks the designer to end";
            FRB::DESKTOPTHREAD = 0;   // the designer has ended
        })
        .Close();
    StartAs("CAJERA01", "Secreta7");
    EXPECT_EQ(closeDowns, 2);
}

TEST_F(MainMenuTest, TheNotificationSessionStartsWhenTheCompanyIsRegistered) {
    PAR.NUMEMPRESA = 1;
    ASSERT_EQ(Access<PARAMEML>().Fetch(PARAMEML::KEYPAR01), Level::Benign);
    PAR.ACTIVARDRAVIK = 1;
    PAR.IDDRAVIK = 4321;
    ASSERT_EQ(Access<PARAMEML>().Update(), Level::Benign);
    RecordingNotificationCli notifications;
    notifications.result = 12;
    user.When("Main_Administrativo").Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    ASSERT_EQ(notifications.calls.size(), 1u);
    EXPECT_EQ(notifications.calls[0][0], "initSession");
    EXPECT_EQ(notifications.calls[0][3], "4321");
    EXPECT_EQ(DCT::TOKENDRAVIK, "0");
    EXPECT_EQ(messages.Messages().back().text, "Ocurrió un error al tratar de iniciar sesión del Dravik. Error: 12");

    notifications.result = 0;
    user.When("Main_Administrativo").Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    EXPECT_EQ(DCT::TOKENDRAVIK, "TOKEN-PRUEBA");
}

// The help as the installation lays it out (scripts/run copies Ayuda/).
QString SourceHelp() {
    return QStringLiteral(MERIDAN_SOURCE_DIR "/Ayuda");
}

// Each item of the help menu opens its own page of the installed help in
// the desktop's browser.
TEST_F(MainMenuTest, TheHelpItemsOpenTheirPagesOfTheInstalledHelp) {
    const QDir installed(QDir(GLO::RUTAPROG).filePath(QStringLiteral("Ayuda")));
    ASSERT_TRUE(QDir().mkpath(installed.path()));
    for (const QString& file : QDir(SourceHelp()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(SourceHelp()).filePath(file), installed.filePath(file))) << file.toStdString();
    UrlCatcher catcher(QStringLiteral("file"));
    user.When("Main_Administrativo")
        .Press(F::AyudaContenido)
        .Press(F::AyudaBuscar)
        .Press(F::AyudaComoUsar)
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(catcher.urls.size(), 3);
    const struct {
        const char* page;
        const char* heading;
    } expected[] = {{"index.html", "<h1>Ayuda de Meridan</h1>"},
                    {"temas.html", "<h1>Índice de temas</h1>"},
                    {"como-usar.html", "<h1>Cómo usar la ayuda</h1>"}};
    for (int i = 0; i < 3; ++i) {
        const QString opened = catcher.urls[i].toLocalFile();
        EXPECT_EQ(QFileInfo(opened).canonicalFilePath(), QFileInfo(installed.filePath(expected[i].page)).canonicalFilePath());
        QFile page(opened);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << opened.toStdString();
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QString::fromUtf8(expected[i].heading))) << expected[i].page;
    }
}

// The product's information page is the one the installation named when
// the program started; without one the item says so.
TEST_F(MainMenuTest, TheInformationItemOpensThePageTheInstallationNamedAtStart) {
    UrlCatcher catcher(QStringLiteral("https"));
    const auto pressInformation = [this] {
        user.When("Main_Administrativo")
            .Do([this](WindowManager& frame) {
                Reveal(frame, F::InformacionProducto);
                SetStation("Instalacion", "PaginaInformacion", "https://otra.example/cambiada");
            })
            .Press(F::InformacionProducto)
            .Press(F::Salir);
        StartAs("CAJERA01", "Secreta7");
    };
    SetStation("Instalacion", "PaginaInformacion", "https://meridan.example/informacion");
    pressInformation();
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl("https://meridan.example/informacion")) << "not the page written after the start";

    SetStation("Instalacion", "PaginaInformacion", "");
    pressInformation();
    EXPECT_EQ(catcher.urls.size(), 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "No se ha indicado la dirección de la página de información del sistema.");
}

// A desktop without a program to open documents or web pages (no xdg-open
// nor any browser on the search path, none named in BROWSER): the help item
// says why nothing opened and names the page it meant to open.
TEST_F(MainMenuTest, WithoutABrowserTheHelpSaysWhyAndNamesItsFile) {
    const QDir installed(QDir(GLO::RUTAPROG).filePath(QStringLiteral("Ayuda")));
    ASSERT_TRUE(QDir().mkpath(installed.path()));
    ASSERT_TRUE(QFile::copy(QDir(SourceHelp()).filePath("index.html"), installed.filePath("index.html")));
    const QTemporaryDir nothing;
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", nothing.path().toLocal8Bit());
    qunsetenv("BROWSER");
    user.When("Main_Administrativo").Press(F::AyudaContenido).Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    qputenv("PATH", path);
    if (!browser.isEmpty()) qputenv("BROWSER", browser);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const ShownMessage& m = messages.Messages()[0];
    EXPECT_EQ(m.text, "No se pudo abrir " + installed.filePath("index.html") +
                          "|No hay un programa para abrir documentos ni páginas web en este equipo.");
    EXPECT_EQ(m.caption, "Mensaje de Error");
    EXPECT_EQ(m.icon, Icon::Stop);
}

// Without the help installed the item says where it looked.
TEST_F(MainMenuTest, AMissingHelpIsToldWithItsPlace) {
    user.When("Main_Administrativo").Press(F::AyudaBuscar).Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(messages.Messages()[0].text.startsWith("No se encuentra el archivo de ayuda "));
    EXPECT_TRUE(messages.Messages()[0].text.endsWith("temas.html"));
}

// Every link of the help leads to a page that is there and, when it names
// a place in the page, to a place that page has; each page is in Spanish
// and reaches the contents, the index of topics and the page on the help.
TEST(Ayuda, EveryLinkLeadsToAPageAndPlaceThatExist) {
    const QDir help(SourceHelp());
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const char* needed : {"index.html", "temas.html", "como-usar.html", "inicio.html", "menu.html",
                               "configuracion.html", "libros.html", "estaciones.html"})
        EXPECT_TRUE(pages.contains(QString::fromLatin1(needed))) << needed;
    QMap<QString, QString> texts;
    for (const QString& page : pages) {
        QFile file(help.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        texts[page] = QString::fromUtf8(file.readAll());
    }
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        EXPECT_TRUE(it.value().contains(QStringLiteral("<html lang=\"es\">"))) << it.key().toStdString();
        for (const char* always : {"href=\"index.html\"", "href=\"temas.html\"", "href=\"como-usar.html\""})
            EXPECT_TRUE(it.value().contains(QString::fromLatin1(always))) << it.key().toStdString() << " " << always;
        for (auto m = link.globalMatch(it.value()); m.hasNext();) {
            const auto match = m.next();
            const QString target = match.captured(1).isEmpty() ? it.key() : match.captured(1);
            ASSERT_TRUE(help.exists(target)) << it.key().toStdString() << " -> " << target.toStdString();
            if (match.captured(2).isEmpty() || !texts.contains(target)) continue;
            EXPECT_TRUE(texts[target].contains(QStringLiteral("id=\"%1\"").arg(match.captured(2))))
                << it.key().toStdString() << " -> " << target.toStdString() << "#" << match.captured(2).toStdString();
        }
    }
}

TEST_F(MainMenuTest, ScreenshotWithAMenuOpen) {
    if (Screenshot::Folder().isEmpty()) GTEST_SKIP() << "screenshots are off";
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            ::Window& w = frame.Window();
            w.show();
            QMenu* movements = w.Find(F::MnuMovimientos)->Action()->menu();
            QMenu* sales = w.Find(F::MnuVentas)->Action()->menu();
            QMenuBar* bar = w.Menus().Bar();
            const QRect barItem = bar->actionGeometry(w.Find(F::MnuMovimientos)->Action());
            movements->popup(bar->mapTo(&w, barItem.bottomLeft()) + w.geometry().topLeft());
            movements->setActiveAction(w.Find(F::MnuVentas)->Action());
            sales->popup(movements->geometry().topRight() + QPoint(-4, movements->actionGeometry(w.Find(F::MnuVentas)->Action()).top()));
            QApplication::processEvents();
            QPixmap picture = w.grab();
            QPainter painter(&picture);
            painter.drawPixmap(movements->geometry().topLeft() - w.geometry().topLeft(), movements->grab());
            painter.drawPixmap(sales->geometry().topLeft() - w.geometry().topLeft(), sales->grab());
            painter.end();
            sales->hide();
            movements->hide();
            EXPECT_TRUE(picture.save(QDir(Screenshot::Folder()).filePath("Main_Administrativo-menu.png")));
        })
        .Press(F::Salir);
    StartAs("CAJERA01", "Secreta7");
}

// The map viewer opened from the frame's menu, with the real browser on a
// page of the working folder: it is the active window above the frame, takes
// the keys typed into it and closes by "Salir" and by Esc, after which the
// frame has the keyboard again.
class MapViewerOnTheDesktop : public MainMenuTest, public ::testing::WithParamInterface<bool> {
protected:
    MapViewerOnTheDesktop() {
        QFile page(PathOf(QStringLiteral("mapa.html")));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><h2>Mapa de prueba</h2></body></html>");
        page.close();
        localPage = QUrl::fromLocalFile(page.fileName()).toString();
        // Root cannot run the engine's sandbox; software drawing.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        qputenv("QT_QUICK_BACKEND", "software");
        noBrowser.reset();
    }
    void SetUp() override { SkipUnlessOnARealDesktop(); }
    QString localPage;
};

TEST_P(MapViewerOnTheDesktop, OpensAboveTheFrameTakesKeysAndCloses) {
    const bool byEsc = GetParam();
    user.When("Main_Administrativo")
        .WaitActive()
        .Do([](WindowManager& frame) { Reveal(frame, F::GoogleMaps); })
        .Press(F::GoogleMaps)
        .WaitActive()
        .Press(F::Salir);
    Script& map = user.When("GoogleMaps");
    map.WaitActive()
        .Type(admin::GoogleMapsFeq::Url, localPage)
        .Focus(admin::GoogleMapsFeq::Dir1)
        .Key(QKeyCombination(Qt::ControlModifier, Qt::Key_A))
        .TypeKeys("Coro")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(admin::GoogleMapsFeq::Dir1).trimmed(), "Coro"); })
        .Click(admin::GoogleMapsFeq::Mapa1)
        .Do([](WindowManager&) {
            // For the picture only: the page draws while the desktop is served.
            if (!Screenshot::Folder().isEmpty()) QTest::qWait(1500);
        })
        .ScreenPicture(byEsc ? "escritorio_mapa" : "escritorio_mapa_salir");
    if (byEsc) map.Key(Qt::Key_Escape);
    else map.Click(admin::GoogleMapsFeq::Salir);
    StartAs("CAJERA01", "Secreta7");
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Main_Administrativo", "GoogleMaps"}));
}

INSTANTIATE_TEST_SUITE_P(Quillon, MapViewerOnTheDesktop, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "ByEsc" : "BySalir"); });

}  // namespace
