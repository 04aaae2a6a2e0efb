// Connections and schema: the same cases on SQLite and on the MariaDB test
// server, plus what only the shared SQLite file has to show.
#include "common/data/Database.h"
#include "common/data/Dictionary.h"
#include "common/data/FileManager.h"
#include "common/data/SchemaVersion.h"
#include "common/data/SqlSupport.h"
#include "common/data/tables/ALMACEN.h"
#include "common/data/tables/SECUSUML.h"
#include "common/testing/OtherProgram.h"
#include "common/testing/SmallFileSystem.h"
#include "tests/common/data/SilentServer.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/data/TestTables.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

class DatabaseTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        server_ = std::make_unique<TestDatabase>(GetParam());
    }
    void TearDown() override { server_.reset(); }

    // What another program does to a shared table: statements of its own.
    static bool RunForeign(Database& db, const QString& statement) {
        QSqlQuery q(db.Connection());
        return q.exec(statement);
    }
    static QVariant ForeignValue(Database& db, const QString& column, const QString& code) {
        QSqlQuery q(db.Connection());
        q.prepare(QStringLiteral("SELECT %1 FROM TSTCODES WHERE CODIGO = ?").arg(column));
        q.addBindValue(code);
        if (!q.exec() || !q.next()) return {};
        return q.value(0);
    }

    bool HasIndex(Database& db, const QString& index) const {
        QSqlQuery q(db.Connection());
        q.prepare(GetParam() == Backend::SQLite
                      ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?")
                      : QStringLiteral("SELECT 1 FROM information_schema.STATISTICS "
                                       "WHERE TABLE_SCHEMA = DATABASE() AND INDEX_NAME = ?"));
        q.addBindValue(index);
        return q.exec() && q.next();
    }

    std::unique_ptr<TestDatabase> server_;
};

TEST_P(DatabaseTest, OpeningWithMoreColumnsKeepsTheRowsOfTheOlderTable) {
    {
        auto db = server_->Make();
        ASSERT_TRUE(db->Open({&TSTCODESOLD::Def()}));
        TSTO.CODIGO = "OLD1";
        TSTO.NOMBRE = "Fila vieja";
        ASSERT_EQ(Access(TSTO, db.get()).Insert(), Level::Benign);
    }
    auto db = server_->Make();
    ASSERT_TRUE(db->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    TST = TSTCODES{};
    TST.CODIGO = "old1";
    ASSERT_EQ(Access(TST, db.get()).Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(TST.NOMBRE, "Fila vieja");
    EXPECT_EQ(TST.GRUPO, 0);
    EXPECT_TRUE(TST.MONTO.Value().IsZero());
    TST.GRUPO = 4;
    EXPECT_EQ(Access(TST, db.get()).Update(), Level::Benign);
    // Opening again changes nothing.
    ASSERT_TRUE(db->Open({&TSTCODES::Def()}));
    EXPECT_EQ(Access(TST, db.get()).Records(), 1);
}

TEST_P(DatabaseTest, AColumnAddedByAnotherProgramSurvivesEveryWrite) {
    auto db = server_->Make();
    ASSERT_TRUE(db->Open({&TSTCODES::Def()}));
    TST = TSTCODES{};
    TST.CODIGO = "F1";
    ASSERT_EQ(Access(TST, db.get()).Insert(), Level::Benign);
    ASSERT_TRUE(RunForeign(*db, QStringLiteral("ALTER TABLE TSTCODES ADD COLUMN EXTRA VARCHAR(20) DEFAULT 'x'")));
    ASSERT_TRUE(RunForeign(*db, QStringLiteral("UPDATE TSTCODES SET EXTRA = 'guardado'")));

    ASSERT_TRUE(db->Open({&TSTCODES::Def()}));
    ASSERT_EQ(Access(TST, db.get()).Fetch(TSTCODES::KEYTST01), Level::Benign);
    TST.NOMBRE = "cambiado";
    ASSERT_EQ(Access(TST, db.get()).Update(), Level::Benign);
    TST.CODIGO = "F2";
    ASSERT_EQ(Access(TST, db.get()).Insert(), Level::Benign);
    EXPECT_EQ(ForeignValue(*db, QStringLiteral("EXTRA"), QStringLiteral("F1")).toString(), QStringLiteral("guardado"));
    EXPECT_EQ(ForeignValue(*db, QStringLiteral("NOMBRE"), QStringLiteral("F1")).toString(), QStringLiteral("cambiado"));
    EXPECT_EQ(ForeignValue(*db, QStringLiteral("EXTRA"), QStringLiteral("F2")).toString(), QStringLiteral("x"));
}

TEST_P(DatabaseTest, TheWholeDictionaryOpensAndTheUsersTableHoldsEveryField) {
    auto db = server_->Make();
    ASSERT_TRUE(db->Open()) << LastErrorDetail().toStdString();
    const QSqlRecord columns = db->Connection().record(QStringLiteral("SECUSUML"));
    for (const char* field : {"CODUSER", "CLAVEANT", "ACTEXTRA1", "ACCEXTRA7", "NIVELPERFIL", "ACTIVARCOMORT2"})
        EXPECT_GE(columns.indexOf(QString::fromLatin1(field)), 0) << field;
    for (const TableDef* t : AllTables())
        EXPECT_FALSE(db->Connection().record(t->Name()).isEmpty()) << t->Name().toStdString();

    // A user built in the alias buffer while another stays in SEC.
    db->MakeCurrent();
    SEC = SECUSUML{};
    SEC.CODUSER = "ADMIN";
    SEC.CLAVEANT = "anterior123";   // holds 8 characters
    SEC.TIPOPERFIL() = 1;
    SEC.PORMAXDESPAR = *Decimal::Parse(QStringLiteral("12.5"));
    ASSERT_EQ(Access<SECUSUML>().Insert(), Level::Benign);
    ASEC = SEC;
    ASEC.CODUSER = "COPIA";
    ASSERT_EQ(Access<ASECUSUML>().Insert(), Level::Benign);
    EXPECT_EQ(SEC.CODUSER, "ADMIN");
    ASEC = ASECUSUML{};
    ASEC.CODUSER = "copia";
    ASSERT_EQ(Access<ASECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    EXPECT_EQ(ASEC.NIVELPERFIL, 1);
    EXPECT_EQ(ASEC.CLAVEANT, "anterior");
    EXPECT_EQ(ASEC.PORMAXDESPAR.ToString(), QStringLiteral("12.50"));
    EXPECT_EQ(Access<SECUSUML>().Records(), 2);
}

TEST_P(DatabaseTest, TablesTheProgramsOnlyOpenNumberTheirRows) {
    auto db = server_->Make();
    ASSERT_TRUE(db->Open({&ALMACEN::Def()}));
    ASSERT_EQ(Access(ALM, db.get()).Insert(), Level::Benign);
    const Long first = ALM.ID;
    ALM = ALMACEN{};
    ASSERT_EQ(Access(ALM, db.get()).Insert(), Level::Benign);
    EXPECT_GT(first, 0);
    EXPECT_GT(ALM.ID, first);
}

// The schema versions a database holds, in the order they came.
QStringList StoredVersions(Database& db) {
    QStringList versions;
    QSqlQuery q(db.Connection());
    if (q.exec(QStringLiteral("SELECT VERSION FROM MERIDAN_ESQUEMA")))
        while (q.next()) versions << q.value(0).toString();
    versions.sort();
    return versions;
}

QStringList VersionsOf(std::initializer_list<const TableDef*> dictionaries) {
    QStringList versions;
    for (const TableDef* t : dictionaries) versions << QString::fromLatin1(sql::SchemaVersion({t}));
    versions.sort();
    return versions;
}

TEST_P(DatabaseTest, AnOpenChecksTheTablesOnlyWhenTheDatabaseLacksTheDictionarysVersion) {
    auto db = server_->Make();
    ASSERT_TRUE(db->Open({&TSTCODESOLD::Def()}));
    EXPECT_EQ(StoredVersions(*db), VersionsOf({&TSTCODESOLD::Def()}));
    TSTO.CODIGO = "OLD1";
    TSTO.NOMBRE = "Fila vieja";
    ASSERT_EQ(Access(TSTO, db.get()).Insert(), Level::Benign);
    // Proof that the next open of the same version looks at no table: an
    // index removed behind its back stays removed.
    ASSERT_TRUE(RunForeign(*db, GetParam() == Backend::SQLite
                                    ? QStringLiteral("DROP INDEX TSTCODES_KEYTST01")
                                    : QStringLiteral("DROP INDEX TSTCODES_KEYTST01 ON TSTCODES")));
    ASSERT_TRUE(server_->Make()->Open({&TSTCODESOLD::Def()}));
    EXPECT_FALSE(HasIndex(*db, QStringLiteral("TSTCODES_KEYTST01")));

    // Another dictionary is another version: every table is checked again.
    auto newer = server_->Make();
    ASSERT_TRUE(newer->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    EXPECT_EQ(StoredVersions(*newer), VersionsOf({&TSTCODESOLD::Def(), &TSTCODES::Def()}));
    EXPECT_GE(newer->Connection().record(QStringLiteral("TSTCODES")).indexOf(QStringLiteral("GRUPO")), 0);
    TST = TSTCODES{};
    TST.CODIGO = "old1";
    ASSERT_EQ(Access(TST, newer.get()).Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(TST.NOMBRE, "Fila vieja");
    EXPECT_TRUE(HasIndex(*newer, QStringLiteral("TSTCODES_KEYTST01")));
}

// A program compares the version its build digested with the database's:
// a database that holds it is left as it is, one that holds only another
// (an older program's, here one that differs from it in its last character)
// is checked table by table, upgraded and then holds both.
TEST_P(DatabaseTest, TheWholeDictionaryIsCheckedOnlyWhenTheStoredVersionDiffers) {
    const QString version = QString::fromLatin1(sql::DictionaryVersion());
    const QString index = QStringLiteral("SIEMBRAML_KEYSIE01");
    auto db = server_->Make();
    ASSERT_TRUE(db->Open()) << LastErrorDetail().toStdString();
    EXPECT_EQ(StoredVersions(*db), QStringList{version});
    ASSERT_TRUE(HasIndex(*db, index));
    ASSERT_TRUE(RunForeign(*db, GetParam() == Backend::SQLite ? QStringLiteral("DROP INDEX %1").arg(index)
                                                              : QStringLiteral("DROP INDEX %1 ON SIEMBRAML").arg(index)));
    ASSERT_TRUE(server_->Make()->Open());
    EXPECT_FALSE(HasIndex(*db, index)) << "the same version checks no table";

    QString other = version;
    other.back() = other.back() == u'0' ? u'1' : u'0';
    ASSERT_TRUE(RunForeign(*db, QStringLiteral("UPDATE MERIDAN_ESQUEMA SET VERSION = '%1'").arg(other)));
    auto newer = server_->Make();
    ASSERT_TRUE(newer->Open()) << LastErrorDetail().toStdString();
    EXPECT_TRUE(HasIndex(*newer, index));
    QStringList both{version, other};
    both.sort();
    EXPECT_EQ(StoredVersions(*newer), both);
}

TEST_P(DatabaseTest, AnOlderProgramOpeningAnUpgradedDatabaseKeepsEveryColumnAndRow) {
    {
        auto newer = server_->Make();
        ASSERT_TRUE(newer->Open({&TSTCODES::Def()}));
        TST = TSTCODES{};
        TST.CODIGO = "N1";
        TST.NOMBRE = "Nueva";
        TST.GRUPO = 7;
        ASSERT_EQ(Access(TST, newer.get()).Insert(), Level::Benign);
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto older = server_->Make();
        ASSERT_TRUE(older->Open({&TSTCODESOLD::Def()})) << LastErrorDetail().toStdString();
        TSTO = TSTCODESOLD{};
        TSTO.CODIGO = "n1";
        ASSERT_EQ(Access(TSTO, older.get()).Fetch(TSTCODESOLD::KEYTST01), Level::Benign);
        EXPECT_EQ(TSTO.NOMBRE, "Nueva");
        auto newer = server_->Make();
        ASSERT_TRUE(newer->Open({&TSTCODES::Def()}));
        EXPECT_EQ(StoredVersions(*newer), VersionsOf({&TSTCODESOLD::Def(), &TSTCODES::Def()}));
        TST = TSTCODES{};
        TST.CODIGO = "N1";
        ASSERT_EQ(Access(TST, newer.get()).Fetch(TSTCODES::KEYTST01), Level::Benign);
        EXPECT_EQ(TST.GRUPO, 7);
    }
}

// The codes of TSTCODES in the order of its code key, read with Next.
QStringList CodesInKeyOrder(Database& db) {
    QStringList codes;
    auto files = Access(TST, &db);
    files.Set(TSTCODES::KEYTST01, From::Start);
    while (files.Next() == Level::Benign) codes << TST.CODIGO.Clipped();
    return codes;
}

// The order a database made by an earlier program kept its text keys in:
// the Unicode root order, where ñ counts as an n with an accent.
int RootOrder(void*, int na, const void* a, int nb, const void* b) {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::English, QLocale::UnitedStates));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(QString::fromUtf8(static_cast<const char*>(a), na),
                            QString::fromUtf8(static_cast<const char*>(b), nb));
}

// A database whose text keys an earlier program ordered with ñ among the
// n's is put in Spanish order by the first open of this one: the rows read
// by key come with ñ after n, and each is still found by its code.
TEST_P(DatabaseTest, TextKeysOrderedBeforeEnyeWasALetterTakeTheSpanishOrderWhenOpened) {
    const QStringList spanish = {QStringLiteral("Nava"), QStringLiteral("Nuñez"), QStringLiteral("Ñandú"),
                                 QStringLiteral("Oropeza"), QStringLiteral("Peña")};
    {
        auto db = server_->Make();
        ASSERT_TRUE(db->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
        for (const QString& code : spanish) {
            TST = TSTCODES{};
            TST.CODIGO = code;
            ASSERT_EQ(Access(TST, db.get()).Insert(), Level::Benign) << code.toStdString();
        }
        ASSERT_TRUE(RunForeign(*db, QStringLiteral("DELETE FROM MERIDAN_ESQUEMA")));
        if (GetParam() == Backend::MariaDB) {
            ASSERT_TRUE(RunForeign(*db, QStringLiteral("ALTER TABLE TSTCODES MODIFY CODIGO VARCHAR(20) CHARACTER SET "
                                                       "utf8mb4 COLLATE utf8mb4_uca1400_as_ci NOT NULL DEFAULT ''")));
        }
    }
    if (GetParam() == Backend::SQLite) {
        sqlite3* earlier = nullptr;
        const QByteArray file = QFile::encodeName(QDir(server_->Settings().folder).filePath(QStringLiteral("Meridan.db")));
        ASSERT_EQ(sqlite3_open(file.constData(), &earlier), SQLITE_OK);
        ASSERT_EQ(sqlite3_create_collation(earlier, "UCA_CI", SQLITE_UTF8, nullptr, RootOrder), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(earlier, "REINDEX UCA_CI", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(earlier);
    }

    auto db = server_->Make();
    ASSERT_TRUE(db->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    EXPECT_EQ(CodesInKeyOrder(*db), spanish);
    for (const QString& code : spanish) {
        TST = TSTCODES{};
        TST.CODIGO = code.toUpper();
        EXPECT_EQ(Access(TST, db.get()).Fetch(TSTCODES::KEYTST01), Level::Benign) << code.toStdString();
    }
}

// A table of `columns` whole-number columns, declared at run time.
TableDef WideTable(const QString& name, int columns) {
    TableDef def(name, QStringLiteral("WID"));
    for (int c = 0; c < columns; ++c) {
        FieldDef field;
        field.name = QStringLiteral("C%1").arg(c);
        field.length = 4;
        def.AddField(field);
    }
    def.AddKey(QStringLiteral("KEYWID01"), {"C0"}, KeyKind::Unique);
    return def;
}

// Two programs (two stations, on the server) that open a database an older
// program made, at the same moment: both upgrade it, neither fails on the
// other's new columns, and the database ends with the columns once.
TEST_P(DatabaseTest, TwoProgramsUpgradingTheSameDatabaseAtOnceBothOpenIt) {
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const QString name = QStringLiteral("TSTANCHA%1").arg(round);
        const TableDef narrow = WideTable(name, 1);
        const TableDef wide = WideTable(name, 40);
        ASSERT_TRUE(server_->Make()->Open({&narrow}));
        OtherProgram other([&] { return server_->Make()->Open({&wide}); });
        auto db = server_->Make();
        ASSERT_TRUE(db->Connection().isOpen());
        ASSERT_TRUE(other.Start());   // both start together
        EXPECT_TRUE(db->Open({&wide})) << LastErrorDetail().toStdString();
        EXPECT_TRUE(other.Wait()) << "the other program could not open it";
        EXPECT_EQ(db->Connection().record(name).count(), 40);
        EXPECT_EQ(StoredVersions(*db).count(QString::fromLatin1(sql::SchemaVersion({&wide}))), 1);
    }
}

// The lock a station holds on a server while it upgrades the database, as
// every program that upgrades it takes it.
const QString kUpgradeLock = QStringLiteral("CONCAT('MERIDAN_ESQUEMA ', MD5(DATABASE()))");

// Whether another connection to `db`'s database is waiting for a lock it
// asked for by name, looked at for up to a minute.
bool SomeoneWaitsForANamedLock(Database& db) {
    QSqlQuery q(db.Connection());
    QElapsedTimer looking;
    looking.start();
    while (looking.elapsed() < 60000) {
        if (q.exec(QStringLiteral("SELECT 1 FROM information_schema.PROCESSLIST WHERE DB = DATABASE() "
                                  "AND STATE = 'User lock'")) &&
            q.next())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A station that opens the database while another upgrades it waits for
// that upgrade however long it takes, longer than it waits for an answer
// from the server, and then opens it whole. The other station here is the
// test, holding the upgrade lock for a few times the opening station's
// answer timeout: real seconds, since that timeout is the client
// library's own.
TEST(MariaDbSchema, AStationWaitsForAnotherStationsUpgradeLongerThanForAnAnswer) {
    if (!MariaDbAvailable()) GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
    TestDatabase server(Backend::MariaDB);
    const TableDef narrow = WideTable(QStringLiteral("TSTANCHA"), 1);
    const TableDef wide = WideTable(QStringLiteral("TSTANCHA"), 40);
    ASSERT_TRUE(server.Make()->Open({&narrow})) << LastErrorDetail().toStdString();
    ConnectionSettings impatient = server.Settings();
    impatient.timeout = 1;
    OtherProgram station([&] { return Database(impatient).Open({&wide}); });

    auto upgrading = server.Make();
    QSqlQuery lock(upgrading->Connection());
    ASSERT_TRUE(lock.exec(QStringLiteral("SELECT GET_LOCK(%1, 0)").arg(kUpgradeLock)) && lock.next());
    ASSERT_EQ(lock.value(0).toInt(), 1);
    ASSERT_TRUE(station.Start());
    ASSERT_TRUE(SomeoneWaitsForANamedLock(*upgrading));
    std::this_thread::sleep_for(std::chrono::seconds(4 * impatient.timeout));
    ASSERT_TRUE(lock.exec(QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(kUpgradeLock)));

    EXPECT_TRUE(station.Wait()) << "the station gave up waiting for the upgrade";
    EXPECT_EQ(upgrading->Connection().record(QStringLiteral("TSTANCHA")).count(), 40);
    EXPECT_EQ(StoredVersions(*upgrading).count(QString::fromLatin1(sql::SchemaVersion({&wide}))), 1);
}

// The same for two programs on one file: the program that opens it while
// the other upgrades it waits for that upgrade however long it takes,
// longer than a statement waits for another program's lock (five seconds),
// and then opens it whole. The other program here is the test, holding the
// file's write lock as an upgrade holds it for a while past that wait: real
// seconds, since the wait is SQLite's own.
TEST(SqliteDatabase, AProgramWaitsForAnotherProgramsUpgradeLongerThanAStatementWaitsForALock) {
    constexpr std::chrono::seconds kPastAStatementsWait{8};
    TestDatabase file(Backend::SQLite);
    const TableDef narrow = WideTable(QStringLiteral("TSTANCHA"), 1);
    const TableDef wide = WideTable(QStringLiteral("TSTANCHA"), 40);
    ASSERT_TRUE(file.Make()->Open({&narrow})) << LastErrorDetail().toStdString();
    OtherProgram program([&] {
        const bool opened = file.Make()->Open({&wide});
        if (!opened) std::fprintf(stderr, "the program did not open it: %s\n", qPrintable(LastErrorAndReason()));
        return opened;
    });

    auto upgrading = file.Make();
    QSqlQuery lock(upgrading->Connection());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(program.Start());
    std::this_thread::sleep_for(kPastAStatementsWait);
    ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));

    EXPECT_TRUE(program.Wait()) << "the program gave up waiting for the upgrade";
    EXPECT_EQ(upgrading->Connection().record(QStringLiteral("TSTANCHA")).count(), 40);
    EXPECT_EQ(StoredVersions(*upgrading).count(QString::fromLatin1(sql::SchemaVersion({&wide}))), 1);
}

TEST_P(DatabaseTest, AnUnreachableDatabaseIsReportedNotHidden) {
    ConnectionSettings settings = server_->Settings();
    if (GetParam() == Backend::SQLite)
        settings.folder = QStringLiteral("/nonexistent/folder");
    else
        settings.socket = QStringLiteral("/nonexistent/mysql.sock");
    Database db(settings);
    EXPECT_FALSE(db.Open());
    EXPECT_NE(ErrorCode(), 0);
    EXPECT_FALSE(LastErrorText().isEmpty());
    // The message keeps the runtime's text and adds the database's own reason.
    EXPECT_FALSE(LastErrorDetail().isEmpty());
    EXPECT_EQ(LastErrorAndReason(), ErrorText(ErrorCode()) + QLatin1Char('|') + LastErrorDetail());
    TST.CODIGO = "X";
    EXPECT_NE(Access(TST, &db).Fetch(TSTCODES::KEYTST01), Level::Benign);
}

INSTANTIATE_TEST_SUITE_P(Databases, DatabaseTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

// The version is the digest of the dictionary's description in the form
// databases already hold it: the same tables keep the same version, so no
// database is checked again for nothing.
TEST(SchemaVersion, IsTheDigestOfTheDescriptionDatabasesAlreadyHold) {
    const QByteArray description = "rules 2\n"
                                   "table TSTCODES\n"
                                   "  CODIGO 0 20 0 0 0\n"
                                   "  NOMBRE 0 40 0 0 0\n"
                                   "  GRUPO 1 4 0 0 0\n"
                                   "  MONTO 2 17 2 0 0\n"
                                   "  FECHA 1 4 0 0 0\n"
                                   "  ACTIVO 1 1 0 1 0\n"
                                   "  key KEYTST01 unique 0\n"
                                   "  key KEYTST02 2\n";
    EXPECT_EQ(sql::SchemaVersion({&TSTCODES::Def()}),
              QCryptographicHash::hash(description, QCryptographicHash::Sha256).toHex());
}

// What the build digested is what the dictionary it was built from says: a
// digest left over from an older dictionary would let a start skip the
// upgrade a changed table needs.
TEST(SchemaVersion, TheBuildsDigestIsTheWholeDictionarysVersion) {
    EXPECT_EQ(sql::DictionaryVersion(), sql::SchemaVersion(AllTables()));
    EXPECT_EQ(sql::DictionaryVersion().size(), 64);
}

TEST(SqliteDatabase, TwoConnectionsWriteTheSameFileAtOnce) {
    TestDatabase server(Backend::SQLite);
    auto first = server.Make();
    auto second = server.Make();
    ASSERT_TRUE(first->Open({&TSTCODES::Def()}));
    ASSERT_TRUE(second->Open({&TSTCODES::Def()}));
    auto writer = [](Database* db, const QString& prefix) {
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(db->Begin());
            TST = TSTCODES{};
            TST.CODIGO = prefix + QString::number(i);
            ASSERT_EQ(Access(TST, db).Insert(), Level::Benign) << LastErrorDetail().toStdString();
            ASSERT_TRUE(db->Commit());
        }
    };
    std::thread a(writer, first.get(), QStringLiteral("A"));
    std::thread b(writer, second.get(), QStringLiteral("B"));
    a.join();
    b.join();
    EXPECT_EQ(Access(TST, first.get()).Records(), 80);
    EXPECT_EQ(Access(TST, second.get()).Records(), 80);

    QSqlQuery mode(first->Connection());
    ASSERT_TRUE(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    EXPECT_EQ(mode.value(0).toString(), QStringLiteral("wal"));
}

TEST(SqliteDatabase, ABlankDriverMeansTheFileMeridanDbInTheGivenFolder) {
    QTemporaryDir folder;
    ConnectionSettings settings;
    settings.folder = folder.path();
    Database db(settings);
    ASSERT_TRUE(db.Open({&TSTCODES::Def()}));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Meridan.db"))));
    EXPECT_FALSE(db.IsServer());
    EXPECT_TRUE(Database(ConnectionSettings{QStringLiteral("MySQL ODBC 8.0"), {}, {}, {}, {}, 0, {}, {}}).IsServer());
    EXPECT_TRUE(Database(ConnectionSettings{QStringLiteral("MariaDB"), {}, {}, {}, {}, 0, {}, {}}).IsServer());
    EXPECT_FALSE(Database(ConnectionSettings{QStringLiteral("SQLite"), {}, {}, {}, {}, 0, {}, {}}).IsServer());
}

TEST(DatabaseDriver, AnUnknownDriverNameIsRefusedNamingItAndCreatesNothing) {
    for (const char* driver : {"MSQL", "SQL Server", "SQLite3", "Oracle"}) {
        QTemporaryDir folder;
        ConnectionSettings settings;
        settings.driver = QString::fromLatin1(driver);
        settings.folder = folder.path();
        Database db(settings);
        EXPECT_FALSE(db.Open({&TSTCODES::Def()})) << driver;
        EXPECT_EQ(ErrorCode(), 90) << driver;
        EXPECT_EQ(LastErrorText(), QStringLiteral("FileDriver: Error"));
        const QString message = LastErrorAndReason();
        for (const QString& named : {QStringLiteral("\"%1\"").arg(QString::fromLatin1(driver)), QStringLiteral("SQLite"),
                                     QStringLiteral("MySQL"), QStringLiteral("MariaDB")})
            EXPECT_TRUE(message.contains(named)) << message.toStdString();
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
            << driver;
    }
    struct Case {
        const char* driver;
        DriverKind kind;
    };
    for (const Case& c : std::initializer_list<Case>{{"", DriverKind::Embedded},
                                                    {"  sqlite ", DriverKind::Embedded},
                                                    {"MySQL ODBC 8.0 Unicode Driver", DriverKind::Server},
                                                    {"mariadb", DriverKind::Server},
                                                    {"MSQL", DriverKind::Unknown}})
        EXPECT_EQ(KindOfDriver(QString::fromLatin1(c.driver)), c.kind) << c.driver;
}

TEST(SqliteDatabase, TheFileAndItsSideFilesAreForTheirOwnerOnly) {
    const mode_t previous = ::umask(022);   // the usual mask, which leaves new files readable by all
    QTemporaryDir folder;
    ConnectionSettings settings;
    settings.folder = folder.path();
    {
        Database db(settings);
        ASSERT_TRUE(db.Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
        TST = TSTCODES{};
        TST.CODIGO = "A1";
        ASSERT_EQ(Access(TST, &db).Insert(), Level::Benign);
        for (const char* name : {"Meridan.db", "Meridan.db-wal", "Meridan.db-shm"}) {
            const QFileInfo file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.exists()) << name;
            EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther),
                      QFileDevice::Permissions()) << name;
        }
    }
    ::umask(previous);
}

// The three files as an older installation left them: readable by everyone,
// the log kept by a program that is still running or that ended abnormally.
void MakeOlderInstallation(const QString& path) {
    const mode_t previous = ::umask(022);
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle), SQLITE_OK);
    int persist = 1;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    EXPECT_EQ(sqlite3_exec(handle, "PRAGMA journal_mode=WAL; CREATE TABLE VIEJA(A); INSERT INTO VIEJA VALUES(1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
    ::umask(previous);
}

TEST(SqliteDatabase, FilesOfAnOlderInstallationBecomeTheOwnersOnlyWhenOpened) {
    QTemporaryDir folder;
    MakeOlderInstallation(folder.filePath(QStringLiteral("Meridan.db")));
    ConnectionSettings settings;
    settings.folder = folder.path();
    Database db(settings);
    ASSERT_TRUE(db.Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    for (const char* name : {"Meridan.db", "Meridan.db-wal", "Meridan.db-shm"}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(folder.filePath(QString::fromLatin1(name))).constData(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

// A program loses every advisory lock it holds on the file when any handle
// of it in the program is closed (a file dialog or picture that read it,
// a copy). The other program, closing last, must not delete the log the
// first one still writes to: what it writes afterwards reaches the others.
TEST(SqliteDatabase, AProgramThatLostItsLocksKeepsItsLogWhenAnotherClosesLast) {
    QTemporaryDir folder;
    ConnectionSettings settings;
    settings.folder = folder.path();
    const auto countsRows = [settings](int expected) {
        return [settings, expected] {
            Database other(settings);
            return other.Open({&TSTCODES::Def()}) && Access(TST, &other).Records() == expected;
        };
    };
    OtherProgram portal(countsRows(1));
    OtherProgram reader(countsRows(2));

    Database db(settings);
    ASSERT_TRUE(db.Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    TST = TSTCODES{};
    TST.CODIGO = "A1";
    ASSERT_EQ(Access(TST, &db).Insert(), Level::Benign);
    const QString log = db.FilePath() + QStringLiteral("-wal");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &before), 0);
    ::close(::open(QFile::encodeName(db.FilePath()).constData(), O_RDONLY | O_CLOEXEC));

    ASSERT_TRUE(portal.Run());
    for (const char* side : {"-wal", "-shm"})
        EXPECT_TRUE(QFile::exists(db.FilePath() + QLatin1String(side))) << side;
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    TST.CODIGO = "A2";
    ASSERT_EQ(Access(TST, &db).Insert(), Level::Benign);
    EXPECT_TRUE(reader.Run());
}

// A closing program copies the log into the database and leaves it empty,
// so that the next program to open the file does not read it all back and
// copy it again when it closes; a program still reading keeps the rows it
// sees, and the closing one does not wait for it.
TEST(SqliteDatabase, TheLogIsEmptiedAtCloseUnlessAnotherProgramIsStillReadingIt) {
    QTemporaryDir folder;
    ConnectionSettings settings;
    settings.folder = folder.path();
    struct Row {
        const char* codigo;
        const char* nombre;
        Long grupo;
        const char* monto;
        Long fecha;
        Byte activo;
    };
    const Row rows[] = {{"L1", "Libro uno", 11, "1.25", 80001, 1},
                        {"L2", "Libro dos", 22, "22.50", 80002, 0},
                        {"L3", "Libro tres", 33, "333.75", 80003, 1}};
    const QString log = folder.filePath(QStringLiteral("Meridan.db-wal"));

    auto writer = std::make_unique<Database>(settings);
    ASSERT_TRUE(writer->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    for (const Row& row : rows) {
        TST = TSTCODES{};
        TST.CODIGO = row.codigo;
        TST.NOMBRE = row.nombre;
        TST.GRUPO = row.grupo;
        TST.MONTO = *Decimal::Parse(QString::fromLatin1(row.monto));
        TST.FECHA = row.fecha;
        TST.ACTIVO = row.activo;
        ASSERT_EQ(Access(TST, writer.get()).Insert(), Level::Benign) << LastErrorDetail().toStdString();
    }
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(writer->FilePath()).constData(), &reader, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    int persist = 1;
    sqlite3_file_control(reader, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    const auto rowsSeen = [reader] {
        sqlite3_stmt* count = nullptr;
        int seen = -1;
        if (sqlite3_prepare_v2(reader, "SELECT count(*) FROM TSTCODES", -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            seen = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        return seen;
    };
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(rowsSeen(), 3);

    QElapsedTimer closing;
    closing.start();
    writer.reset();
    EXPECT_LT(closing.elapsed(), 2000) << "the closing program waited for the reading one";
    EXPECT_GT(QFileInfo(log).size(), 0);
    EXPECT_EQ(rowsSeen(), 3);
    EXPECT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(reader);

    { Database next(settings); ASSERT_TRUE(next.Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString(); }
    ASSERT_TRUE(QFileInfo::exists(log));
    EXPECT_EQ(QFileInfo(log).size(), 0);

    Database last(settings);
    ASSERT_TRUE(last.Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    for (const Row& row : rows) {
        TST = TSTCODES{};
        TST.CODIGO = row.codigo;
        ASSERT_EQ(Access(TST, &last).Fetch(TSTCODES::KEYTST01), Level::Benign) << row.codigo;
        EXPECT_EQ(TST.NOMBRE.Clipped(), QString::fromLatin1(row.nombre)) << row.codigo;
        EXPECT_EQ(TST.GRUPO, row.grupo) << row.codigo;
        EXPECT_EQ(TST.MONTO.ToString(), QString::fromLatin1(row.monto)) << row.codigo;
        EXPECT_EQ(TST.FECHA, row.fecha) << row.codigo;
        EXPECT_EQ(TST.ACTIVO, row.activo) << row.codigo;
    }
}

// A write that finds the disk full is told as a full disk, in its text,
// and the rows written before it are all there once there is room again,
// as is the next write.
TEST(SqliteDatabase, AWriteOnAFullDiskIsToldAsSuchAndNothingIsLostOnceThereIsRoom) {
    QTemporaryDir folder;
    const ChildOutcome outcome = InSmallFileSystem(folder.path(), 8 * 1024 * 1024, [&] {
        ConnectionSettings settings;
        settings.folder = folder.path();
        Database db(settings);
        TSTCODES row;
        const auto add = [&](const QString& code) {
            row.CODIGO = code;
            return Access(row, &db).Insert();
        };
        if (!db.Open({&TSTCODES::Def()}) || add(QStringLiteral("ANTES")) != Level::Benign) return false;
        QFile filler(QDir(folder.path()).filePath("relleno"));
        if (!filler.open(QIODevice::WriteOnly)) return false;
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        int added = 0;
        while (add(QStringLiteral("LLENO%1").arg(added)) == Level::Benign) ++added;
        const QString told = LastErrorText();
        const QString expected = QStringLiteral("FileDriver: Error|No queda espacio en el disco donde está la base de "
                                                "datos de la empresa (%1): libere espacio y vuelva a intentarlo.")
                                     .arg(QDir::toNativeSeparators(db.FilePath()));
        const bool toldFull = ErrorCode() == 90 && DiskFull() && told == expected;
        if (!toldFull) std::fprintf(stderr, "told: %d %s\n", ErrorCode(), qPrintable(told));
        filler.remove();
        const bool writes = add(QStringLiteral("DESPUES")) == Level::Benign;
        const bool kept = Access(row, &db).Records() == added + 2;
        return toldFull && writes && kept;
    });
    if (outcome == ChildOutcome::Unavailable) GTEST_SKIP() << "this system lets no process mount a file system of its own";
    EXPECT_EQ(outcome, ChildOutcome::Passed);
}

TEST(SqliteDatabase, ADamagedFileKeepsTheRuntimesTextAndAddsTheDatabasesReason) {
    QTemporaryDir folder;
    QFile damaged(folder.filePath(QStringLiteral("Meridan.db")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    ConnectionSettings settings;
    settings.folder = folder.path();
    Database db(settings);
    EXPECT_FALSE(db.Open({&TSTCODES::Def()}));
    EXPECT_EQ(ErrorCode(), 90);
    EXPECT_EQ(LastErrorText(), QStringLiteral("FileDriver: Error"));
    EXPECT_TRUE(LastErrorAndReason().startsWith(QStringLiteral("FileDriver: Error|")));
    EXPECT_EQ(LastErrorDetail(), "El archivo no es una base de datos");
}

TEST(ServerDatabase, AServerThatAcceptsAndNeverAnswersEndsTheOpenWithTheReason) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMARIADB")) &&
        !QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
        GTEST_SKIP() << "no MariaDB driver for Qt SQL";
    const SilentServer server;
    ASSERT_GT(server.Port(), 0);
    Database db(server.Settings());
    EXPECT_FALSE(db.Open({&TSTCODES::Def()}));
    EXPECT_EQ(ErrorCode(), 90);
    EXPECT_TRUE(LastErrorDetail().startsWith(QStringLiteral("El servidor de base de datos no respondió")))
        << LastErrorDetail().toStdString();
    EXPECT_EQ(LastErrorText(), QStringLiteral("FileDriver: Error|") + LastErrorDetail());
    EXPECT_EQ(LastErrorAndReason(), LastErrorText());
}

// No server where the settings say: the client library's reason, which
// is English, is told in the suite's words.
TEST(ServerDatabase, AServerNobodyListensForIsToldInSpanish) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMARIADB")) &&
        !QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
        GTEST_SKIP() << "no MariaDB driver for Qt SQL";
    int closedPort = 0;
    {
        const SilentServer once;
        closedPort = once.Port();
    }
    ASSERT_GT(closedPort, 0);
    QTemporaryDir folder;
    ConnectionSettings byPort;
    byPort.driver = QStringLiteral("MariaDB");
    byPort.server = QStringLiteral("127.0.0.1");
    byPort.port = closedPort;
    byPort.database = QStringLiteral("empresa");
    ConnectionSettings bySocket = byPort;
    bySocket.socket = folder.filePath(QStringLiteral("mysql.sock"));
    bySocket.server.clear();
    for (const ConnectionSettings& settings : {byPort, bySocket}) {
        EXPECT_FALSE(Database(settings).Open({&TSTCODES::Def()}));
        EXPECT_EQ(LastErrorDetail(), "No se puede conectar con el servidor de base de datos (ningún servidor acepta "
                                     "conexiones donde se indicó)")
            << LastErrorDetail().toStdString();
    }
}

// The server's refusals read in Spanish: those of the connection in the
// suite's words, those of a statement in the server's own Spanish.
TEST(MariaDbSchema, TheServersRefusalsReadInSpanish) {
    if (!MariaDbAvailable()) GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
    TestDatabase server(Backend::MariaDB);
    ConnectionSettings wrongPassword = server.Settings();
    wrongPassword.password = QStringLiteral("clave-equivocada");
    EXPECT_FALSE(Database(wrongPassword).Open({&TSTCODES::Def()}));
    EXPECT_EQ(LastErrorDetail(), "El servidor de base de datos rechazó el usuario o la clave");

    auto db = server.Make();
    ASSERT_TRUE(db->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
    EXPECT_FALSE(sql::Select(*db, QStringLiteral("SELECT A FROM NOEXISTE"), {}, [](const sql::RowReader&) {}));
    EXPECT_EQ(LastErrorDetail(), QStringLiteral("La tabla '%1.NOEXISTE' no existe").arg(server.Settings().database));
}

}  // namespace
