#include "front/menu/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "front/menu/LaunchArguments.h"
#include "front/menu/MonthCloseReminder.h"

namespace {

constexpr int kEmpresa = 235, kNumFiscal = 237, kFechaMenu = 233, kMensajeMenu = 238, kPanel1 = 243;
constexpr int kSalir = 51;

class MainFrameTest : public WorkstationTest {
protected:
    MainFrameTest() {
        AddCompany();
        AddUser("CAJERA01", "Secreta7");
        SetStation("Sistemas", "Estacion", "002");
        DCT::MODOPORTAL = 1;
    }
    ~MainFrameTest() override { DCT::MODOPORTAL = 0; }

    void StartWith(const QString& commandLine) {
        admin::SetLaunchArguments(commandLine.split(QLatin1Char(' ')));
        admin::Main_Administrativo();
    }
    QString LaunchCode() const { return LeeInstalacion().codigoA; }
};

TEST_F(MainFrameTest, PortalStartOpensTheFrameForTheUserWithoutTheLoginWindow) {
    user.When("Main_Administrativo")
        .Do([](WindowManager& frame) {
            EXPECT_EQ(frame.Window().Title(), "Menu Administrativo");
            EXPECT_EQ(frame.Window().TextOf(kEmpresa).trimmed(), "Comercial Los Andes, C.A.");
            EXPECT_EQ(frame.Window().TextOf(kNumFiscal).trimmed(), "J-30123456-7");
            EXPECT_EQ(frame.Window().TextOf(kFechaMenu).trimmed(), "15 Mar 2024");
            EXPECT_TRUE(frame.Window().TextOf(kMensajeMenu).contains("Usuario: CAJERA01"));
            EXPECT_EQ(frame.Window().StatusText(4), "Friday, 15 Mar 2024");
            EXPECT_EQ(frame.Window().StatusText(5), "10:30AM");
        })
        .Screenshot("Main_Administrativo")
        .Press(kSalir);
    StartWith(LaunchCode() + " CAJERA01 Secreta7,0,1");
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Main_Administrativo"});
    EXPECT_EQ(GLO::CODUSER, "CAJERA01");
    EXPECT_EQ(DCT::FECHAPROCESO, DateOf(2024, 3, 15));
}

TEST_F(MainFrameTest, PasswordsCompareWithoutCaseOrTrailingBlanksAndLongCodesUseTheirFirstTen) {
    AddUser("SUPERVISOR", "abc ", "Supervisor de tienda");
    user.When("Main_Administrativo").Press(kSalir);
    StartWith(LaunchCode() + " SUPERVISORA1 ABC,0,1");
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
        StartWith(commandLine);
        EXPECT_TRUE(user.OpenedWindows().isEmpty()) << commandLine.toStdString();
        EXPECT_EQ(GLOBALRESPONSE, 3) << commandLine.toStdString();
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MainFrameTest, TheMonthCloseReminderComesBeforeTheLogin) {
    Clock::Set(QDateTime(QDate(2024, 5, 2), QTime(8, 0)));
    StartWith("CODIGOXX CAJERA01 Secreta7");
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].caption, "Mensaje Recordatorio");
    EXPECT_EQ(messages.Messages()[0].text,
              "Se le recuerda efectuar el cierre del mes MARZO|Verifique que el mismo no sea ejecutado en otra estación");
    EXPECT_EQ(messages.Messages()[0].icon, Icon::Stop);
}

TEST_F(MainFrameTest, TheCloseArrowEndsTheFrame) {
    user.When("Main_Administrativo").Press(kPanel1);
    StartWith(LaunchCode() + " CAJERA01 Secreta7,0,1");
    EXPECT_EQ(user.OpenedWindows(), QStringList{"Main_Administrativo"});
}

TEST_F(MainFrameTest, TheStatusBarClockFollowsTimeWhileTheStartLabelsStay) {
    user.When("Main_Administrativo")
        .Advance(61000)
        .Do([](WindowManager& frame) {
            EXPECT_EQ(frame.Window().StatusText(5), "10:31AM");
            EXPECT_EQ(frame.Window().TextOf(234).trimmed(), "10:30AM");
        })
        .Press(kSalir);
    StartWith(LaunchCode() + " CAJERA01 Secreta7,0,1");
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

}  // namespace
