// What deleting a user leaves behind and who may still maintain users, on
// both databases: codes are matched whatever their letter case, another
// user's rows stay, and the accounting row stays without what a new user of
// the code would inherit.
#include "common/BajaUsuario.h"

#include "common/data/FileManager.h"
#include "common/data/tables/CWCONUSU.h"
#include "common/data/tables/SECUSUDNOTIFY.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/SECUSUNOTIFY.h"
#include "common/data/tables/VARAGENDA.h"
#include "common/data/tables/VARDIRECTORIO.h"
#include "common/data/tables/ZNNOMCSE.h"
#include "common/data/tables/ZNNOMSEC.h"
#include "common/globals.h"
#include "common/testing/OtherProgram.h"
#include "tests/common/data/TestDatabases.h"

#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

namespace {

// Every table that keeps something of a user.
const std::vector<const TableDef*> kTablasUsuario = {&SECUSUML::Def(), &ZNNOMSEC::Def(), &ZNNOMCSE::Def(),
                                                     &CWCONUSU::Def(), &VARAGENDA::Def(), &VARDIRECTORIO::Def(),
                                                     &SECUSUNOTIFY::Def(), &SECUSUDNOTIFY::Def()};

// Runs each test once for each backend, on a database made new by SetUp. The helpers below insert
// rows and count them through the current database, so they work only between SetUp and TearDown.
class BajaUsuarioTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // A skip here returns from SetUp before anything is made and the test body does not run;
        // TearDown still does, and then resets two empty pointers.
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        server_ = std::make_unique<TestDatabase>(GetParam());
        db_ = server_->Make();
        ASSERT_TRUE(db_->Open(kTablasUsuario));
        db_->MakeCurrent();
        // The signed-on user, whom ReparoUsuarios refuses to delete; the tests below rely on this
        // code.
        GLO::CODUSER = "JEFE0001";
    }
    void TearDown() override {
        GLO::CODUSER = QString();
        // The database goes before the server object that made it. The member order below gives
        // the same sequence should the fixture be destroyed without TearDown.
        db_.reset();
        server_.reset();
    }

    // A failed ASSERT in these helpers returns only from the helper: it marks the test as failed,
    // but the test goes on.
    static void Usuario(const char* codigo, Byte acceusu) {
        SECUSUML usuario;
        usuario.CODUSER = codigo;
        usuario.CLAVE = "clave1";
        usuario.ACCEUSU = acceusu;
        ASSERT_EQ(Access(usuario).Insert(), Level::Benign);
    }
    // A user's rows in every table that keeps something of a user.
    static void Pertenencias(const char* codigo, const char* nomina) {
        // Three rows in each table that holds several for one user, told apart by the counter:
        // dates 80000 to 80002, contacts and subscriptions 0 to 2, companies 1 to 3. The counts of
        // 3 in the tests come from here.
        for (int i = 0; i < 3; ++i) {
            VARAGENDA agenda;
            agenda.CODUSER = codigo;
            agenda.FECHAAGENDA = 80000 + i;
            agenda.NOTIFICAR = 1;
            ASSERT_EQ(Access(agenda).Insert(), Level::Benign);
            VARDIRECTORIO contacto;
            contacto.CODUSER = codigo;
            contacto.NOMBREDIR = QStringLiteral("Contacto %1").arg(i);
            ASSERT_EQ(Access(contacto).Insert(), Level::Benign);
            SECUSUDNOTIFY suscripcion;
            suscripcion.CODUSER = codigo;
            suscripcion.TIPOMODULO = "CXC";
            suscripcion.NROSUSCRIPCION = i;
            ASSERT_EQ(Access(suscripcion).Insert(), Level::Benign);
            ZNNOMCSE empresa;
            // The payroll tables take a code of their own, so that a test can store them under a
            // shorter one than the user's.
            empresa.CODUSER = nomina;
            empresa.EMPRESA = static_cast<Short>(i + 1);
            ASSERT_EQ(Access(empresa).Insert(), Level::Benign);
        }
        SECUSUNOTIFY destinatario;
        destinatario.CODUSER = codigo;
        destinatario.CLAVE = "clave1";
        ASSERT_EQ(Access(destinatario).Insert(), Level::Benign);
        ZNNOMSEC fila;
        fila.CODUSER = nomina;
        fila.CLAVE = "CLAVE1";
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
        CWCONUSU contable;
        contable.CODUSER = codigo;
        contable.CLAVE = "CLAVE1";
        // Set to something other than zero, so that the zeros read after the deletion prove that
        // the rights were cleared.
        contable.NIVEL = 9;
        contable.ACC01 = contable.ACC11 = 1;
        ASSERT_EQ(Access(contable).Insert(), Level::Benign);
    }
    template <class T>
    static long long Filas(const char* codigo) {
        return Access<T>().Records({{QStringLiteral("CODUSER"), Op::Equal, codigo}});
    }

private:
    std::unique_ptr<TestDatabase> server_;
    std::unique_ptr<Database> db_;
};

TEST_P(BajaUsuarioTest, EverythingOfTheCodeGoesAndOtherUsersKeepTheirs) {
    // Stored in lower case and deleted in upper case: the deletion has to match the code whatever
    // its letter case.
    Pertenencias("cajera01", "cajera01");
    Pertenencias("OTRA0001", "OTRA0001");
    ASSERT_TRUE(BorraPertenenciasUsuario("CAJERA01"));
    for (const long long filas : {Filas<VARAGENDA>("CAJERA01"), Filas<VARDIRECTORIO>("CAJERA01"),
                                  Filas<SECUSUDNOTIFY>("CAJERA01"), Filas<SECUSUNOTIFY>("CAJERA01"),
                                  Filas<ZNNOMSEC>("CAJERA01"), Filas<ZNNOMCSE>("CAJERA01")})
        EXPECT_EQ(filas, 0);
    // The accounting table is checked apart because its row is kept: it must still be found by its
    // key, but with a blank password and with the level, 9 before, and the rights, 1 before, all
    // at zero.
    CWCONUSU contable;
    contable.CODUSER = "CAJERA01";
    ASSERT_EQ(Access(contable).TryFetch(CWCONUSU::KEYPWD01), Level::Benign) << "the accounting row stays";
    EXPECT_TRUE(contable.CLAVE.Blank());
    EXPECT_EQ(contable.NIVEL, 0);
    EXPECT_EQ(contable.ACC01, 0);
    EXPECT_EQ(contable.ACC11, 0);
    EXPECT_EQ(Filas<VARAGENDA>("OTRA0001"), 3);
    EXPECT_EQ(Filas<VARDIRECTORIO>("OTRA0001"), 3);
    EXPECT_EQ(Filas<SECUSUDNOTIFY>("OTRA0001"), 3);
    EXPECT_EQ(Filas<SECUSUNOTIFY>("OTRA0001"), 1);
    EXPECT_EQ(Filas<ZNNOMSEC>("OTRA0001"), 1);
    EXPECT_EQ(Filas<ZNNOMCSE>("OTRA0001"), 3);
    // Having nothing to delete counts as success, not as a failure.
    EXPECT_TRUE(BorraPertenenciasUsuario("NADIE")) << "a user who left nothing";
}

// VENDEDOR01 and VENDEDOR02 have the same first eight characters, and the payroll rows are stored
// under those eight. Deleting one code must leave these rows, since the other user still needs
// them, while the agenda, kept under the full code, goes. Both users are inserted here; the test
// before inserts none, so nothing holds back its payroll rows.
TEST_P(BajaUsuarioTest, APayrollRowTwoCodesShareStaysWithTheOther) {
    Usuario("VENDEDOR01", 0);
    Usuario("VENDEDOR02", 0);
    Pertenencias("VENDEDOR02", "VENDEDOR");
    ASSERT_TRUE(BorraPertenenciasUsuario("VENDEDOR02"));
    EXPECT_EQ(Filas<ZNNOMSEC>("VENDEDOR"), 1);
    EXPECT_EQ(Filas<ZNNOMCSE>("VENDEDOR"), 3);
    EXPECT_EQ(Filas<VARAGENDA>("VENDEDOR02"), 0);
}

// ReparoUsuarios answers with the message that refuses the action, or with nullopt when it may go
// on. Its last argument tells whether the user held the right before the action; whether somebody
// holds it now is read from the table, so a change is written first and checked afterwards.
TEST_P(BajaUsuarioTest, SomeoneMustStillMaintainUsers) {
    Usuario("JEFE0001", 1);
    Usuario("CAJERA01", 0);
    // The signed-on user is JEFE0001; the lower case shows that this comparison ignores case too.
    EXPECT_EQ(ReparoUsuarios(DeleteRecord, "jefe0001", true),
              "No puede borrar el usuario con el que ha iniciado la sesión.");
    EXPECT_EQ(ReparoUsuarios(DeleteRecord, "CAJERA01", false), std::nullopt);
    EXPECT_EQ(ReparoUsuarios(ChangeRecord, "JEFE0001", true), std::nullopt) << "he still has the right";

    SECUSUML jefe;
    jefe.CODUSER = "JEFE0001";
    // The row is read before it is changed, so that the update writes back its other fields as
    // they were.
    ASSERT_EQ(Access(jefe).Fetch(SECUSUML::KEYSEC01), Level::Benign);
    jefe.ACCEUSU = 0;   // as the change about to be checked wrote it
    ASSERT_EQ(Access(jefe).Update(), Level::Benign);
    EXPECT_EQ(ReparoUsuarios(ChangeRecord, "JEFE0001", true),
              "No se puede quitar el acceso al mantenimiento de usuarios al último usuario que lo tiene.");
    // The code differs from the signed-on user's, so the first refusal does not apply. No row has
    // the right any more, and that gives this message.
    EXPECT_EQ(ReparoUsuarios(DeleteRecord, "OTRO0001", true),
              "No se puede borrar el último usuario con acceso al mantenimiento de usuarios.");
    EXPECT_EQ(ReparoUsuarios(ChangeRecord, "CAJERA01", false), std::nullopt)
        << "a user who never had the right changes as before";
    EXPECT_EQ(ReparoUsuarios(InsertRecord, "NUEVO001", false), std::nullopt);
}

// Two stations that each take the users right from one of its last two
// holders at the same moment, each check inside its own transaction: one of
// them is refused and one holder stays.
TEST_P(BajaUsuarioTest, TwoStationsCannotBothTakeTheRightFromItsLastTwoHolders) {
    Usuario("JEFE0001", 1);
    Usuario("JEFE0002", 1);
    std::latch escrito(2);
    std::atomic<int> confirmados = 0;
    Database* base = Database::Current();   // each station's thread its own connection to it
    const auto estacion = [&](const char* codigo) {
        // A failure is only remembered, never returned at once: both threads must reach the latch,
        // or the other one would wait there for ever.
        bool escribio = base->Begin();
        SECUSUML usuario;
        usuario.CODUSER = codigo;
        escribio = escribio && Access(usuario).TryFetch(SECUSUML::KEYSEC01) == Level::Benign;
        usuario.ACCEUSU = 0;
        escribio = escribio && Access(usuario).TryUpdate() == Level::Benign;
        escrito.arrive_and_wait();   // both have written before either checks
        // No message means that the change is allowed, and only a commit that succeeds is counted.
        // A station that was refused or could not write rolls back, if its transaction is still
        // open.
        if (escribio && !ReparoUsuarios(ChangeRecord, codigo, true) && base->Commit()) ++confirmados;
        else if (base->InTransaction()) base->Rollback();
        base->CloseThreadConnection();
    };
    std::thread primera(estacion, "JEFE0001");
    std::thread segunda(estacion, "JEFE0002");
    // Both threads use the latch, the counter and the database by reference, so they must end
    // before the results are read and these go out of scope.
    primera.join();
    segunda.join();
    // At most one, not exactly one: a station may also fail on the other's locks, and then neither
    // may get through.
    EXPECT_LE(confirmados, 1);
    // Each confirmed change takes away one holder: one commit leaves 1, none leaves 2.
    EXPECT_EQ(Access<SECUSUML>().Records({{QStringLiteral("ACCEUSU"), Op::Equal, 1}}), 2 - confirmados);
}

// A save that checks who still maintains users locks the holders of the
// right, not the whole users table: another station (a process of its own
// on the server) saves a user who never held the right meanwhile, without
// waiting for that save to end. Only the server locks rows; the embedded
// database has one writer at a time.
TEST(BajaUsuarioEnElServidor, AnotherUsersSaveDoesNotWaitForTheCountOfTheHolders) {
    if (!MariaDbAvailable()) GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
    const TestDatabase server(Backend::MariaDB);
    {
        auto base = server.Make();
        ASSERT_TRUE(base->Open(kTablasUsuario));
        // Two holders and four users without the right: when JEFE0001 loses it, JEFE0002 still has
        // it and the check passes.
        for (const auto& [codigo, acceusu] : {std::pair{"JEFE0001", 1}, {"JEFE0002", 1}, {"CAJERA01", 0},
                                              {"CAJERA02", 0}, {"VENDEDOR01", 0}, {"VENDEDOR02", 0}}) {
            SECUSUML usuario;
            usuario.CODUSER = codigo;
            usuario.ACCEUSU = static_cast<Byte>(acceusu);
            ASSERT_EQ(Access(usuario, base.get()).Insert(), Level::Benign);
        }
    }
    // Waits a second for another station's lock (half its answer's wait).
    ConnectionSettings impaciente = server.Settings();
    impaciente.timeout = 2;
    // The work of the other station, done when Run is called below. It returns true only if each
    // step up to the commit succeeds, so a lock that it cannot get in time shows as false.
    OtherProgram otraEstacion([impaciente] {
        Database base(impaciente);
        if (!base.Open(kTablasUsuario) || !base.Begin()) return false;
        base.MakeCurrent();
        SECUSUML cajera;
        cajera.CODUSER = "CAJERA01";
        if (Access(cajera).TryFetch(SECUSUML::KEYSEC01) != Level::Benign) return false;
        cajera.DESCRIP = "Cajera de la tarde";
        return Access(cajera).TryUpdate() == Level::Benign && !ReparoUsuarios(ChangeRecord, "CAJERA01", false) &&
               base.Commit();
    });

    auto base = server.Make();
    ASSERT_TRUE(base->Open(kTablasUsuario));
    base->MakeCurrent();
    // This transaction stays open until after the other station has run, holding the locks of its
    // update and of its check all that time.
    ASSERT_TRUE(base->Begin());
    SECUSUML jefe;
    jefe.CODUSER = "JEFE0001";
    ASSERT_EQ(Access(jefe).TryFetch(SECUSUML::KEYSEC01), Level::Benign);
    jefe.ACCEUSU = 0;
    ASSERT_EQ(Access(jefe).TryUpdate(), Level::Benign);
    ASSERT_EQ(ReparoUsuarios(ChangeRecord, "JEFE0001", true), std::nullopt);
    // Must stay between the check and the commit: after the commit no lock would be left to wait
    // for, and the test would prove nothing.
    EXPECT_TRUE(otraEstacion.Run()) << "the other station waited for this save and gave up";
    ASSERT_TRUE(base->Commit());
    // Read again after both commits, to see that the other station's change was really stored.
    SECUSUML cajera;
    cajera.CODUSER = "CAJERA01";
    ASSERT_EQ(Access(cajera).Fetch(SECUSUML::KEYSEC01), Level::Benign);
    EXPECT_EQ(cajera.DESCRIP.Clipped(), "Cajera de la tarde");
}

// Names each run after its backend, so that a failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Bases, BajaUsuarioTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

}  // namespace
