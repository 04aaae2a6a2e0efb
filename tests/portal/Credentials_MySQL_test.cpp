/*
 * Drives the window that takes the six database connection values, and checks the connection text
 * built from them. Accepting stores the values in Meridan.ini and puts the text in DCT::OWNER;
 * cancelling or a failed write leaves DCT::OWNER blank. The values live in DCT globals that
 * outlast a test, so the tests clear them around their work. CadenaConexion, ValorConexion and
 * FaltanCredenciales are also called directly, without a window.
 */
#include "portal/Credentials_MySQL.h"

#include "common/GlobalLibrary.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "portal/ConexionPortal.h"

#include <QFile>

using namespace portal;

namespace {

namespace F = portal::Credentials_MySQLFeq;

class CredentialsTest : public WorkstationTest {
protected:
    CredentialsTest() { Limpia(); }
    // Clears the globals again for whatever test runs next, and resets the language, which one of
    // the tests changes.
    ~CredentialsTest() override {
        Limpia();
        DCT::LANGUAGE = 0;
    }
    // DCT::OWNER has to start blank because the tests read a blank one as \"no connection was
    // accepted\".
    static void Limpia() {
        DCT::SERVER_MYSQL = DCT::DATABASE_MYSQL = DCT::USER_MYSQL = DCT::PASSWORD_MYSQL = QString();
        DCT::DRIVER_MYSQL = DCT::PORT_MYSQL = QString();
        DCT::OWNER = QString();
    }
    // The \"?\" default tells a key that was never written from one written with an empty value.
    QString Clave(const QString& key) { return IniFile(PathOf("Meridan.ini")).Read("Sistemas", key, "?"); }
    // Returns the same script so that a test can go on with its own keys and buttons. The password
    // holds a semicolon and a closing brace on purpose, to exercise the quoting.
    Script& Llena(Script& s) {
        return s.Type(F::Server, "db.local")
            .Type(F::Database, "empresa")
            .Type(F::User, "oru")
            .Type(F::Password, "p;w}1")
            .Type(F::Driver, "MySQL ODBC 8.0")
            .Type(F::Port, "3306");
    }
};

TEST_F(CredentialsTest, AcceptWritesTheSixKeysOwnerOnlyAndBuildsTheQuotedConnectionText) {
    // Starts from a value other than 0, so the check inside the window shows that opening it reset
    // the language.
    DCT::LANGUAGE = 1;
    Llena(user.When("Credentials_MySQL"))
        .Do([](WindowManager& w) {
            EXPECT_EQ(DCT::LANGUAGE, 0);
            EXPECT_EQ(w.Window().Find(F::Password)->Kind(), ControlKind::Password);
        })
        .Screenshot("portal_credenciales")
        .Press(F::Aceptar);
    Credentials_MySQL();
    EXPECT_EQ(Clave("server"), "db.local");
    EXPECT_EQ(Clave("database"), "empresa");
    EXPECT_EQ(Clave("user"), "oru");
    EXPECT_EQ(Clave("password"), "p;w}1");
    EXPECT_EQ(Clave("driver"), "MySQL ODBC 8.0");
    EXPECT_EQ(Clave("port"), "3306");
    // Masks out everything but reading and writing by group and others, and expects nothing to
    // remain, since the file holds a password.
    EXPECT_EQ(QFile(PathOf("Meridan.ini")).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // The password p;w}1 goes between braces with its closing brace doubled, giving {p;w}}1}. The
    // driver stands in braces as well, and the other values go as typed.
    EXPECT_EQ(DCT::OWNER.Str(),
              "driver={MySQL ODBC 8.0};Server=db.local;Database=empresa;User=oru;Password={p;w}}1};Port=3306;");
}

TEST_F(CredentialsTest, CancelKeepsTheTypedValuesButWritesNothing) {
    Llena(user.When("Credentials_MySQL")).Press(F::Cancelar);
    Credentials_MySQL();
    EXPECT_FALSE(QFile::exists(PathOf("Meridan.ini")));
    // The typed value survives the cancel in the global, so a filled DCT::SERVER_MYSQL does not
    // mean that the connection was accepted.
    EXPECT_EQ(DCT::SERVER_MYSQL.Str(), "db.local");
    EXPECT_TRUE(DCT::OWNER.Blank());
}

TEST_F(CredentialsTest, AConnectionTooLongIsRefusedNeverCut) {
    // The text takes 86 characters without a server name, so 100 more make 186, over the limit of
    // 128. The window stays open after the refusal, and \"db.local\" brings the text down to 94.
    Llena(user.When("Credentials_MySQL"))
        .Type(F::Server, QString(100, QLatin1Char('s')))
        .Press(F::Aceptar)
        .Do([this](WindowManager&) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_TRUE(messages.Messages().front().text.startsWith("Los datos de conexión no caben en 128"));
        })
        .Type(F::Server, "db.local")
        .Press(F::Aceptar);
    Credentials_MySQL();
    EXPECT_EQ(Clave("server"), "db.local");
    EXPECT_FALSE(DCT::OWNER.Blank());
}

TEST_F(CredentialsTest, AFailedWriteIsShownAndTheWindowStaysOpen) {
    ASSERT_TRUE(QDir(Folder()).mkdir("Meridan.ini"));   // a folder where the file should be
    Llena(user.When("Credentials_MySQL"))
        .Press(F::Aceptar)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
            EXPECT_FALSE(w.Ending());
        })
        .Press(F::Cancelar);
    Credentials_MySQL();
    // Accept was pressed, yet no connection text is left behind when the file could not be
    // written.
    EXPECT_TRUE(DCT::OWNER.Blank());
}

TEST(CadenaConexion, PlainValuesGoAsTypedAndUnsafeOnesBetweenBraces) {
    EXPECT_EQ(CadenaConexion({"D", "S", "B", "U", "P", "N"}).value(),
              "driver={D};Server=S;Database=B;User=U;Password=P;Port=N;");
    // A semicolon or a brace puts the value between braces. Inside them a closing brace is doubled
    // but an opening one is not, so {ab becomes {{ab}.
    EXPECT_EQ(ValorConexion("a;b"), "{a;b}");
    EXPECT_EQ(ValorConexion("a}b"), "{a}}b}");
    EXPECT_EQ(ValorConexion("{ab"), "{{ab}");
    EXPECT_EQ(CadenaConexion({"D}x", "", "", "", "", ""}).value(), "driver={D}}x};Server=;Database=;User=;Password=;Port=;");
}

TEST(CadenaConexion, ExactlyOneHundredAndTwentyEightCharactersFit) {
    const QString base = CadenaConexion({"", "", "", "", "", ""}).value();
    // The fixed wording takes 50 characters with every value empty, which leaves 78 of the 128. A
    // plain name is used to fill them because a quoted one would add its braces to the length.
    const int libre = kLargoConexion - static_cast<int>(base.size());
    EXPECT_TRUE(CadenaConexion({"", QString(libre, QLatin1Char('s')), "", "", "", ""}).has_value());
    EXPECT_FALSE(CadenaConexion({"", QString(libre + 1, QLatin1Char('s')), "", "", "", ""}).has_value());
}

TEST(FaltanCredenciales, OnlyWhatTheChosenDriverNeedsCounts) {
    // This test has no fixture, so it clears the globals it depends on here and again at its end.
    DCT::DRIVER_MYSQL = QString();
    DCT::SERVER_MYSQL = DCT::DATABASE_MYSQL = DCT::USER_MYSQL = QString();
    EXPECT_FALSE(FaltanCredenciales());   // the embedded database needs nothing
    DCT::DRIVER_MYSQL = "SQLite";
    EXPECT_FALSE(FaltanCredenciales());
    // A server driver needs server, database and user: the answer stays true with the first two
    // and turns false with the third.
    DCT::DRIVER_MYSQL = "MariaDB";
    EXPECT_TRUE(FaltanCredenciales());
    DCT::SERVER_MYSQL = "srv";
    DCT::DATABASE_MYSQL = "emp";
    EXPECT_TRUE(FaltanCredenciales());
    DCT::USER_MYSQL = "oru";
    EXPECT_FALSE(FaltanCredenciales());
    DCT::DRIVER_MYSQL = DCT::SERVER_MYSQL = DCT::DATABASE_MYSQL = DCT::USER_MYSQL = QString();
}

TEST_F(CredentialsTest, EscCancelsLikeCancelar) {
    Llena(user.When("Credentials_MySQL")).Key(Qt::Key_Escape);
    Credentials_MySQL();
    EXPECT_FALSE(QFile::exists(PathOf("Meridan.ini")));
    EXPECT_TRUE(DCT::OWNER.Blank());
}

}  // namespace
