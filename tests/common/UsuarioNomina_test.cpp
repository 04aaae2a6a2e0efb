// Whose payroll row is it: the payroll program keeps 8 characters of a code,
// so the rule is checked on both databases, with codes that differ only in
// letter case and codes holding the pattern characters of a LIKE.
#include "common/UsuarioNomina.h"

#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "tests/common/data/TestDatabases.h"

#include <gtest/gtest.h>

namespace {

class UsuarioNominaTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        server_ = std::make_unique<TestDatabase>(GetParam());
        db_ = server_->Make();
        ASSERT_TRUE(db_->Open({&SECUSUML::Def()}));
        db_->MakeCurrent();
        for (const char* codigo : {"VENDEDOR", "vendedor01", "VENDEDOR02", "CAJERA0001", "CAJA_NOR01", "CAJAXNOR02",
                                   "Ana", "cobrador02", "COBRADOR%1"}) {
            SECUSUML usuario;
            usuario.CODUSER = codigo;
            usuario.DESCRIP = codigo;
            ASSERT_EQ(Access(usuario).Insert(), Level::Benign) << codigo;
        }
    }
    void TearDown() override {
        db_.reset();
        server_.reset();
    }

private:
    std::unique_ptr<TestDatabase> server_;
    std::unique_ptr<Database> db_;
};

struct Caso {
    const char* codigo;
    DuenoNomina dueno;
};

TEST_P(UsuarioNominaTest, ThePayrollRowIsTheUsersOnlyWhenNoOtherCodeStartsTheSameWay) {
    const Caso casos[] = {
        {"VENDEDOR", DuenoNomina::Propia},     // the row's code is his whole code
        {"VENDEDOR01", DuenoNomina::Ajena},    // "VENDEDOR" and "VENDEDOR02" start alike
        {"vendedor02", DuenoNomina::Ajena},
        {"CAJERA0001", DuenoNomina::Propia},   // the only one starting "CAJERA00"
        {"cajera0001", DuenoNomina::Propia},   // himself, typed in lower case
        {"CAJA_NOR01", DuenoNomina::Propia},   // "_" is a plain character, "CAJAXNOR02" does not match
        {"CAJAXNOR02", DuenoNomina::Propia},
        {"COBRADOR01", DuenoNomina::Ajena},    // "cobrador02" differs only in letter case
        {"COBRADOR%1", DuenoNomina::Ajena},    // "%" is a plain character: "cobrador02" starts "COBRADOR"
        {"NUEVO00001", DuenoNomina::Propia},   // a user not stored yet
        {"Ana", DuenoNomina::Propia},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(DuenoDeNomina(QString::fromUtf8(caso.codigo)), caso.dueno) << caso.codigo;
    }
}

TEST_P(UsuarioNominaTest, ThePayrollCodeIsTheFirstEightCharactersAndTheNoticeNamesIt) {
    EXPECT_EQ(CodigoNomina("vendedor01"), "vendedor");
    EXPECT_EQ(CodigoNomina("Ana"), "Ana");
    const QString aviso = AvisoNominaAjena("VENDEDOR01");
    EXPECT_TRUE(aviso.startsWith("El usuario de nómina VENDEDOR lo comparte otro usuario")) << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith("|No se actualizó en la nómina.")) << aviso.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Databases, UsuarioNominaTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

}  // namespace
