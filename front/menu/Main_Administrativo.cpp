#include "front/menu/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/data/Errors.h"
#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/picture/Picture.h"
#include "common/settings/IniFile.h"
#include "common/ui/Events.h"
#include "common/ui/Message.h"
#include "common/ui/WindowManager.h"
#include "front/menu/CargaParametrosEmpresa.h"
#include "front/menu/EspejoEmpresa.h"
#include "front/menu/LaunchArguments.h"
#include "front/menu/MonthCloseReminder.h"
#include "front/startup/CargaDerechosUsuario.h"
#include "front/startup/FilasIniciales.h"
#include "front/startup/LeeConfiguracionEstacion.h"
#include "front/startup/LlenaColaFormatos.h"
#include "front/startup/Login.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QThread>

namespace admin {
namespace {

enum : int {
    MNU_DATOSGENERALES = 2,
    ITM_ADMINISTRARDENOMINACIONES = 42,
    ITM_ABRIRCAJA = 43,
    ITM_SALIR = 51,
    ITM_CORTE_X = 116,
    ITM_CORTE_Z = 117,
    FEQ_CAPTION = 199,
    FEQ_FECHAMENU = 233,
    FEQ_HORAMENU = 234,
    FEQ_EMPRESA = 235,
    FEQ_NUMFISCAL = 237,
    FEQ_MENSAJEMENU = 238,
    FEQ_FLECHA = 242,
    FEQ_PANEL1 = 243,
};

enum : int { ZONE_DATE = 4, ZONE_TIME = 5 };

constexpr int kClockHundredths = 100;

const QString kSistemas = QStringLiteral("Sistemas");

QString EnglishWeekday(Long date) {
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    return QString::fromLatin1(names[DayOfWeek(date)]);
}

class MainFrameWindow final : public WindowManager {
    Level Init() override {
        SetProcedureName(QStringLiteral("Main_Administrativo"));
        if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        GLO::MAINTHREADNO = static_cast<Long>(reinterpret_cast<quintptr>(QThread::currentThreadId()));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;

        if (!OpenTables()) return Fail();
        SiembraFilasIniciales();
        ReadCompanyRecord();
        CopiaEmpresaGrupoA();
        RemindOfMonthClose();
        CopiaEmpresaGrupoB();
        SiembraFilasTrasEmpresa();
        if (!LogIn()) return Fail();
        LlenaColaFormatos();
        Build();
        Open();
        DCT::LANGUAGE = 0;
        ReadStationDevices();
        if (!RefreshCompany()) return Fail();
        return Level::Benign;
    }

    Level Fail() {
        GLOBALRESPONSE = 3;
        return Level::Fatal;
    }

    // The company database stands for the tables the frame opens: the
    // program's first connection creates or upgrades every table.
    bool OpenTables() {
        if (Database::Current()) return true;
        if (!AbreBaseEmpresa()) {
            Message(QStringLiteral("Error: abriendo la base de datos de la empresa. Error: ") + LastErrorText(),
                    QStringLiteral("Mensaje de Error"), Icon::Stop);
            return false;
        }
        openedDatabase_ = true;
        return true;
    }

    // A failed read is not reported here: the company refresh at the end of
    // the start reads the record again and reports it.
    void ReadCompanyRecord() {
        PAR.NUMEMPRESA = 1;
        Access<PARAMEML>().TryFetch(PARAMEML::KEYPAR01);
    }

    void RemindOfMonthClose() {
        const PendingClose pending = MonthAfterClosing(GLO::FECCIERRE);
        GLO::FECPRODES = pending.fecProDes;
        GLO::FECPROHAS = pending.fecProHas;
        if (const auto reminder = MonthCloseReminder(pending, Clock::Today()))
            Message(*reminder, QStringLiteral("Mensaje Recordatorio"), Icon::Stop);
    }

    bool LogIn() {
        if (DCT::MODOPORTAL != 1) return Login() != 0;
        DCT::FECHAPROCESO = Clock::Today();
        LeeConfiguracionEstacion();
        return LogInFromLaunchArguments(LaunchArguments());
    }

    // The portal passes its launch code, the user and the password. Any
    // mismatch ends the start without a word: the program was not started by
    // the portal for a known user.
    bool LogInFromLaunchArguments(const QStringList& arguments) {
        const QString code = arguments.value(0);
        if (code.isEmpty() || code != LeeInstalacion().codigoA) return false;
        GLO::CODUSER = arguments.value(1);
        const QString password = arguments.value(2);
        SEC.CODUSER = GLO::CODUSER;
        if (Access<SECUSUML>().TryFetch(SECUSUML::KEYSEC01) != Level::Benign) return false;
        // A user without a password is closed until one is set (a copied
        // user starts that way).
        if (SEC.CLAVE.Blank()) return false;
        if (Clip(password).toUpper() != SEC.CLAVE.Clipped().toUpper()) return false;
        CargaDerechosUsuario();
        return true;
    }

    void ReadStationDevices() {
        const IniFile station(GLO::RUTAPROG + QStringLiteral("/Meridan.ini"));
        station.Read(kSistemas, QStringLiteral("zelbarpos"), DCT::ZELBARPOS);
        station.Read(kSistemas, QStringLiteral("IGTF"), DCT::IGTF);
        station.Read(kSistemas, QStringLiteral("porcentajeIGTF"), DCT::IGTFPORCENTAJE);
        Byte cashFlow = 0;
        station.Read(kSistemas, QStringLiteral("CONTROLFLUJOEFECTIVO"), cashFlow);
        for (int feq : {ITM_ADMINISTRARDENOMINACIONES, ITM_ABRIRCAJA})
            cashFlow != 0 ? Window().Unhide(feq) : Window().Hide(feq);
    }

    bool RefreshCompany() {
        const RefrescoEmpresa refresh = CargaParametrosEmpresa();
        if (refresh.detener) return false;
        for (int feq : {ITM_CORTE_X, ITM_CORTE_Z})
            refresh.cortesFiscalesVisibles ? Window().Unhide(feq) : Window().Hide(feq);
        mensajeMenu_ = refresh.lineaEstado;
        Window().Display();
        return true;
    }

    void Build() {
        ::Window& w = Window();
        w.setObjectName(QStringLiteral("Main_Administrativo"));
        w.SetTitle(QStringLiteral("Menu Administrativo"));
        BuildMenu();
        w.StatusZones({-1, 120, 120, 260, 110});

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(6);
        QLabel* caption = w.String(FEQ_CAPTION, QStringLiteral("fendra meridan administrativo "));
        QFont big = caption->font();
        big.setPointSizeF(big.pointSizeF() * 1.6);
        caption->setFont(big);
        grid->addWidget(caption, 0, 0, 1, 4);
        grid->addWidget(w.Prompt(0, QStringLiteral("Cliente:")), 1, 0);
        grid->addWidget(w.DisplayBox(FEQ_EMPRESA, PAR.NOMBRE, QStringLiteral("@s60")), 1, 1, 1, 3);
        grid->addWidget(w.Prompt(0, QStringLiteral("Doc.Fiscal:")), 2, 0);
        grid->addWidget(w.DisplayBox(FEQ_NUMFISCAL, PAR.NUMFISCAL, QStringLiteral("@s30")), 2, 1);
        grid->addWidget(w.DisplayBox(FEQ_FECHAMENU, fechaMenu_, QStringLiteral("@s40")), 2, 2);
        grid->addWidget(w.DisplayBox(FEQ_HORAMENU, horaMenu_, QStringLiteral("@s19")), 2, 3);
        grid->setColumnStretch(1, 1);
        w.Body()->addLayout(grid);
        w.Body()->addStretch(1);

        auto* bottom = new QHBoxLayout;
        QLabel* arrow = w.Image(FEQ_FLECHA, QStringLiteral("..\\Imagenes\\FlechaLeft.png"));
        w.Region(FEQ_PANEL1, arrow);
        bottom->addWidget(arrow);
        bottom->addWidget(w.String(FEQ_MENSAJEMENU, mensajeMenu_, QStringLiteral("@s254")), 1);
        w.Body()->addLayout(bottom);
        w.resize(1000, 640);
    }

    void BuildMenu() {
        MenuSet& menus = Window().Menus();
        menus.Menu(MNU_DATOSGENERALES, QStringLiteral("&Datos generales"));
        menus.Item(ITM_SALIR, QStringLiteral("&Salir\t[F10]"), MNU_DATOSGENERALES, QKeySequence(Qt::Key_F10));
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

    Level TakeWindowEvent() override {
        const Level level = WindowManager::TakeWindowEvent();
        switch (Event()) {
        case Event::OpenWindow: RestoreCursor(); break;
        case Event::Timer: ShowClock(); break;
        default: break;
        }
        return level;
    }

    Level TakeAccepted(int feq) override {
        if (feq == ITM_SALIR || feq == FEQ_PANEL1) return Level::Fatal;
        return WindowManager::TakeAccepted(feq);
    }

    void RestoreCursor() {
        if (!waitCursor_) return;
        QApplication::restoreOverrideCursor();
        waitCursor_ = false;
    }

    Level Kill() override {
        RestoreCursor();
        const Level level = WindowManager::Kill();
        if (openedDatabase_) CierraBaseEmpresa();
        return level;
    }

    CString<255> mensajeMenu_;
    CString<41> fechaMenu_;
    CString<20> horaMenu_;
    bool openedDatabase_ = false;
    bool waitCursor_ = false;
};

}  // namespace

void Main_Administrativo() {
    MainFrameWindow frame;
    // A start that failed has left its own response (3) for the program body.
    if (frame.Run() == Level::Benign) GLOBALRESPONSE = frame.Response();
}

}  // namespace admin
