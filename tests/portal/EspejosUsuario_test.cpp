// The payroll and accounting copies of a user, on both databases: codes are
// found whatever their letter case, and a payroll row two codes share is
// left alone.
#include "portal/EspejosUsuario.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/data/tables/VARDIRECTORIO.h"
#include "common/data/tables/ZNNOMCSE.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "tests/common/data/TestDatabases.h"

#include <gtest/gtest.h>
#include <optional>

using namespace portal;

namespace {

// Runs each test once per database engine, on a database made for that test. The static helpers
// name no database: they work through Access on the one SetUp made current, so they can be used
// only after it.
class EspejosUsuarioTest : public ::testing::TestWithParam<Backend> {
protected:
    // Skipping returns from SetUp at once and the test body does not run. TearDown still does,
    // with both pointers null, which reset() accepts.
    void SetUp() override {
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        server_ = std::make_unique<TestDatabase>(GetParam());
        db_ = server_->Make();
        // A deleted user's copies go with everything else of the code.
        ASSERT_TRUE(db_->Open({&SECUSUML::Def(), &ZNNOMSEC::Def(), &ZNNOMCSE::Def(), &CWCONUSU::Def(),
                               &VARAGENDA::Def(), &VARDIRECTORIO::Def(), &SECUSUNOTIFY::Def(),
                               &SECUSUDNOTIFY::Def()}));
        db_->MakeCurrent();
    }
    // The database goes before the server object that made it, the reverse of the order of
    // creation.
    void TearDown() override {
        db_.reset();
        server_.reset();
    }

    // Stores the user and also returns the row, because ActualizaEspejos takes the user's data as
    // an argument.
    static SECUSUML Usuario(const QString& codigo, const QString& nombre, const QString& clave, Byte acceusu) {
        SECUSUML usuario;
        usuario.CODUSER = codigo;
        usuario.DESCRIP = nombre;
        usuario.CLAVE = clave;
        usuario.ACCEUSU = acceusu;
        EXPECT_EQ(Access(usuario).Insert(), Level::Benign);
        return usuario;
    }
    // Any result but Benign gives nullopt, so a read error looks the same as a missing row. The
    // returned CODUSER is the one stored, which may differ in letter case from the code asked for.
    static std::optional<ZNNOMSEC> Nomina(const QString& codigo) {
        ZNNOMSEC fila;
        fila.CODUSER = codigo;
        if (Access(fila).TryFetch(ZNNOMSEC::KEYSEC01) != Level::Benign) return std::nullopt;
        return fila;
    }
    static std::optional<CWCONUSU> Contable(const QString& codigo) {
        CWCONUSU fila;
        fila.CODUSER = codigo;
        if (Access(fila).TryFetch(CWCONUSU::KEYPWD01) != Level::Benign) return std::nullopt;
        return fila;
    }

private:
    std::unique_ptr<TestDatabase> server_;
    std::unique_ptr<Database> db_;
};

TEST_P(EspejosUsuarioTest, NewCopiesAreUpperCasedCutToWidthAndLevelledByTheUsersBox) {
    // Code and password have ten characters each. The payroll copy keeps eight of them, JOSÉ.PÉR
    // and ÑANDÚ123, and the accounting copy keeps all ten. An accented letter counts as one
    // character, so a cut by bytes would fail here.
    const SECUSUML usuario = Usuario("josé.pérez", "José Pérez", "ñandú12345", 1);
    EXPECT_EQ(ActualizaEspejos("josé.pérez", usuario), Espejos::Hechos);
    ASSERT_TRUE(Nomina("JOSÉ.PÉR"));
    EXPECT_EQ(Nomina("JOSÉ.PÉR")->CODUSER.Str(), "JOSÉ.PÉR");
    EXPECT_EQ(Nomina("JOSÉ.PÉR")->DESCRIP.Str(), "JOSÉ PÉREZ");
    EXPECT_EQ(Nomina("JOSÉ.PÉR")->CLAVE.Str(), "ÑANDÚ123");
    EXPECT_EQ(Nomina("JOSÉ.PÉR")->ACCEUSU, 1);
    ASSERT_TRUE(Contable("JOSÉ.PÉREZ"));
    EXPECT_EQ(Contable("JOSÉ.PÉREZ")->CLAVE.Str(), "ÑANDÚ12345");
    // A new accounting copy gets level 9 when the user's ACCEUSU is 1.
    EXPECT_EQ(Contable("JOSÉ.PÉREZ")->NIVEL, 9);
}

TEST_P(EspejosUsuarioTest, CopiesFoundInAnotherLetterCaseKeepTheirCodeAndTheAccountingLevel) {
    ZNNOMSEC nomina;
    // Both copies already exist in lower case while the user's code is in capitals, so the update
    // has to match them regardless of case.
    nomina.CODUSER = "cajera01";
    ASSERT_EQ(Access(nomina).Insert(), Level::Benign);
    CWCONUSU contable;
    contable.CODUSER = "cajera01";
    contable.NIVEL = 5;
    ASSERT_EQ(Access(contable).Insert(), Level::Benign);
    const SECUSUML usuario = Usuario("CAJERA01", "Cajera", "caja1", 1);
    EXPECT_EQ(ActualizaEspejos("CAJERA01", usuario), Espejos::Hechos);
    // One record means that the existing row was updated and no second one was added under the
    // capital spelling.
    EXPECT_EQ(Access<ZNNOMSEC>().Records(), 1);
    EXPECT_EQ(Nomina("CAJERA01")->CODUSER.Str(), "cajera01");
    EXPECT_EQ(Nomina("CAJERA01")->CLAVE.Str(), "CAJA1");
    // ACCEUSU is 1 here too, but a copy that already existed keeps its own level 5 and does not
    // take the 9 of a new one.
    EXPECT_EQ(Contable("CAJERA01")->NIVEL, 5);
    EXPECT_EQ(Contable("CAJERA01")->DESCRIP.Str(), "CAJERA");

    // Deleting finds the code in a third spelling and removes the payroll copy; the accounting
    // copy stays.
    EXPECT_EQ(BorraEspejos("Cajera01"), Espejos::Hechos);
    EXPECT_FALSE(Nomina("CAJERA01"));
    EXPECT_TRUE(Contable("CAJERA01"));
}

TEST_P(EspejosUsuarioTest, APayrollRowTwoCodesShareIsLeftAlone) {
    ZNNOMSEC nomina;
    nomina.CODUSER = "VENDEDOR";
    nomina.CLAVE = "UNO1";
    ASSERT_EQ(Access(nomina).Insert(), Level::Benign);
    // Cut to eight characters, vendedor01 and VENDEDOR02 both give VENDEDOR, so the one payroll
    // row could belong to either user. Updating for the second must not overwrite the first one's
    // password.
    Usuario("vendedor01", "Vendedor Uno", "uno1", 0);
    const SECUSUML dos = Usuario("VENDEDOR02", "Vendedor Dos", "dos2", 0);
    EXPECT_EQ(ActualizaEspejos("VENDEDOR02", dos), Espejos::NominaAjena);
    EXPECT_EQ(Nomina("VENDEDOR")->CLAVE.Str(), "UNO1");
    EXPECT_EQ(Contable("VENDEDOR02")->CLAVE.Str(), "DOS2") << "the accounting copy is still made";
    // Deletion follows the same rule as the update: while both users exist, the shared row is
    // reported as NominaAjena and kept.
    EXPECT_EQ(BorraEspejos("VENDEDOR02"), Espejos::NominaAjena);
    EXPECT_TRUE(Nomina("VENDEDOR"));
}

// The last argument names each run after its engine. GoogleTest requires such names to be unique
// and made of letters, digits or underscores, so BackendName has to return text of that kind.
INSTANTIATE_TEST_SUITE_P(Databases, EspejosUsuarioTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

}  // namespace
