// The conformance suite of the file managers: every case runs on SQLite and
// on the MariaDB test server, and both must answer alike.
#include "common/data/FileManager.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/data/TestTables.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <thread>
#include <tuple>

namespace {

// Gives a case its own TestDatabase of the backend under test, one open and current Database, and
// a cleared TST. TST is the record buffer that Access<TSTCODES>() works on when it is given no
// record: keys go in and rows come out through it. Access(row) uses a local record instead, which
// is how a case looks something up in the middle of a walk without losing the row the walk has
// just read.
class FileManagerTest : public ::testing::TestWithParam<Backend> {
protected:
    // A skip here leaves out the body of the case, but gtest still runs TearDown, where resetting
    // the two empty pointers does nothing. ASSERT_TRUE likewise keeps the body from running
    // against a table that could not be opened.
    void SetUp() override {
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        server_ = std::make_unique<TestDatabase>(GetParam());
        db_ = server_->Make();
        ASSERT_TRUE(db_->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
        // Access without a database goes to the current one, so this has to come before the first
        // Access of a case. Clearing TST next matters because the buffer belongs to the thread and
        // would still hold the last row of the case before.
        db_->MakeCurrent();
        TST = TSTCODES{};
    }
    // The connection goes before the TestDatabase that made it. The members are declared in the
    // order that gives the same result if the destructor does the work.
    void TearDown() override {
        db_.reset();
        server_.reset();
    }

    // Clears the buffer first, so that an amount or date from an earlier row does not slip into
    // this one. Without a name the code serves as the name, which later checks use to tell an
    // untouched row. TST holds the inserted row afterwards, and an Update may follow directly.
    static Level Add(const QString& code, Long group = 0, const QString& name = {}) {
        TST = TSTCODES{};
        TST.CODIGO = code;
        TST.GRUPO = group;
        TST.NOMBRE = name.isEmpty() ? code : name;
        return Access<TSTCODES>().Insert();
    }

    // Every code in the order of a key, read with Next from the start.
    static QStringList ReadAll(const KeyName& key, Direction direction = Direction::Forward) {
        // From::Start means the beginning in the direction of the first move: Previous after it
        // gives the last row of the key, so one Set serves both directions. The walk overwrites
        // TST.
        QStringList codes;
        auto files = Access<TSTCODES>();
        files.Set(key, From::Start);
        while ((direction == Direction::Forward ? files.Next() : files.Previous()) == Level::Benign)
            codes << TST.CODIGO.Clipped();
        // The loop stops at the first level that is not Benign, be it the end or a failure. Code
        // 33 tells that the rows ran out; a read that broke off halfway would leave another
        // number, and a short list would not pass for a complete one.
        EXPECT_EQ(ErrorCode(), 33);
        return codes;
    }

    // A second connection to the same database, as another station's.
    std::unique_ptr<Database> OtherStation() const {
        // The new database is opened but not made current, so Access without a database keeps
        // working on db_. Callers reach the other one through OnAnotherConnection, by passing it
        // to Access, or with SQL on its Connection().
        std::unique_ptr<Database> other = server_->Make();
        EXPECT_TRUE(other->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
        return other;
    }

    // Reads the column with plain SQL, past the record buffer and the file manager, to show what
    // the table really holds. A column name cannot be bound as a value, so it is put into the
    // text, while the code is bound. A missing row gives an invalid QVariant, which turns into 0
    // or an empty string: a check that expects 0 could not tell the two apart.
    QVariant RawValue(const QString& column, const QString& code) {
        QSqlQuery q(db_->Connection());
        q.prepare(QStringLiteral("SELECT %1 FROM TSTCODES WHERE CODIGO = ?").arg(column));
        q.addBindValue(code);
        if (!q.exec() || !q.next()) return {};
        return q.value(0);
    }

    std::unique_ptr<TestDatabase> server_;
    std::unique_ptr<Database> db_;
};

TEST_P(FileManagerTest, FetchFindsTheRowWhateverTheLetterCaseAndReportsAMiss) {
    ASSERT_EQ(Add(QStringLiteral("CLI-001"), 3, QStringLiteral("Comercial Alba")), Level::Benign);

    TST = TSTCODES{};
    // Asks in small letters and expects the buffer to take the code as it is stored, so the row
    // read replaces the key that was typed.
    TST.CODIGO = "cli-001";
    EXPECT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(TST.CODIGO, "CLI-001");
    EXPECT_EQ(TST.NOMBRE, "Comercial Alba");
    EXPECT_EQ(TST.GRUPO, 3);
    EXPECT_EQ(ErrorCode(), 0);

    TST.CODIGO = "CLI-002";
    EXPECT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Notify);
    EXPECT_EQ(ErrorCode(), 35);
    EXPECT_EQ(LastErrorText(), QStringLiteral("El registro no se encuentra"));
    EXPECT_EQ(Access<TSTCODES>().TryFetch(TSTCODES::KEYTST01), Level::Notify);
    EXPECT_EQ(ErrorCode(), 35);
}

TEST_P(FileManagerTest, DuplicateUniqueKeyIsRefusedAlsoWhenOnlyLetterCaseOrTrailingBlanksDiffer) {
    ASSERT_EQ(Add(QStringLiteral("Abc")), Level::Benign);
    // The last value differs from the stored code in both ways at once: small letters and three
    // trailing blanks.
    for (const char* duplicate : {"Abc", "ABC", "abc", "abc   "}) {
        EXPECT_EQ(Add(QString::fromUtf8(duplicate)), Level::Notify) << duplicate;
        EXPECT_EQ(ErrorCode(), 40) << duplicate;
        EXPECT_EQ(LastErrorText(), QStringLiteral("Cracion de claves duplicadas"));
    }
    // The four refused inserts must leave no row behind, not just report an error.
    EXPECT_EQ(Access<TSTCODES>().Records(), 1);
}

TEST_P(FileManagerTest, NextAndPreviousReadEveryRowInKeyOrderAcrossPages) {
    QStringList codes;
    // Padding with zeros to four digits makes text order equal to number order: K0002 comes before
    // K0010, where K2 would come after K10.
    for (int i = 0; i < 173; ++i) codes << QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
    QStringList shuffled = codes;
    // The rows go in out of key order, so a read that merely followed the order of insertion would
    // fail. The fixed seed repeats the same order from run to run.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    // One transaction around the inserts spares a commit for each of the 173 rows.
    ASSERT_TRUE(db_->Begin());
    for (const QString& c : shuffled) ASSERT_EQ(Add(c), Level::Benign);
    ASSERT_TRUE(db_->Commit());

    EXPECT_EQ(ReadAll(TSTCODES::KEYTST01), codes);
    QStringList reversed = codes;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(ReadAll(TSTCODES::KEYTST01, Direction::Backward), reversed);
}

// A walk whose rows stream from the server, and statements run between
// them once it is well into its range: look-ups, a write of the row read,
// another walk of the same table run to its end.
TEST_P(FileManagerTest, AWalkReadsEveryRowOnceWhateverRunsBetweenItsRows) {
    QStringList codes;
    ASSERT_TRUE(db_->Begin());
    for (int i = 0; i < 300; ++i) {
        codes << QStringLiteral("W%1").arg(i, 4, 10, QLatin1Char('0'));
        ASSERT_EQ(Add(codes.back(), Long(i % 3)), Level::Benign);
    }
    ASSERT_TRUE(db_->Commit());

    QStringList read;
    // The same accessor must serve the whole walk, since it holds the place where the walk stands.
    // The look-ups below use accessors and records of their own, and TST keeps the row just read.
    auto files = Access<TSTCODES>();
    files.Set(TSTCODES::KEYTST01, From::Start);
    while (files.Next() == Level::Benign) {
        read << TST.CODIGO.Clipped();
        const qsizetype n = read.size();
        // The first 99 rows are read with nothing in between, so that the walk is well under way
        // when the first other statement runs.
        if (n < 100) continue;
        if (n % 7 == 0) {
            TSTCODES other;
            // The look-ups run against the walk: after 105 rows it fetches index 194, after 294
            // rows index 5. The remainder keeps the index between 0 and 299.
            other.CODIGO = codes.at(299 - n % 300);
            EXPECT_EQ(Access(other).Fetch(TSTCODES::KEYTST01), Level::Benign);
        }
        // Runs after 100, 150, 200, 250 and 300 rows. The walk's own accessor writes back the row
        // it has just given, and it must still find the next one afterwards. NOMBRE is not part of
        // the key walked, so the write moves no row.
        if (n % 50 == 0) {
            TST.NOMBRE = "Visto";
            EXPECT_EQ(files.Update(), Level::Benign) << LastErrorDetail().toStdString();
        }
        // A second walk of the same table, with its own record and its own position, runs to its
        // end while the first stands at its 150th row. Neither may shift the other.
        if (n == 150) {
            TSTCODES other;
            auto second = Access(other);
            second.Set(TSTCODES::KEYTST01, From::Start);
            int count = 0;
            while (second.Next() == Level::Benign) ++count;
            EXPECT_EQ(count, 300);
        }
    }
    EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
    EXPECT_EQ(read, codes);
    // The rows written back are the 100th, 150th, ... read (W0099, W0149, ...).
    const std::pair<const char*, const char*> names[] = {
        {"W0098", "W0098"}, {"W0099", "Visto"}, {"W0249", "Visto"}, {"W0250", "W0250"}};
    // Checks a written row and an unwritten neighbour at both ends: Add gave W0098 and W0250 their
    // codes as names, and those must still be there. A write that hit the row before or after
    // would show here.
    for (const auto& [code, name] : names) {
        TST.CODIGO = code;
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
        EXPECT_EQ(TST.NOMBRE.Clipped(), QString::fromLatin1(name)) << code;
    }
}

// A walk turns back from where it stands, whatever state its read is in:
// streaming, read on after a look-up between its rows, at either end of its
// range. Each move gives the row next to the last one given, the other way
// after a turn, as a plain index into the codes says.
TEST_P(FileManagerTest, AWalkTurnsBackFromWhereItStandsWhateverItsReadIsDoing) {
    // Built by a lambda so that the list can be const. It uses EXPECT because ASSERT leaves with a
    // bare return, which a function that returns a list does not allow.
    const QStringList codes = [this] {
        QStringList added;
        EXPECT_TRUE(db_->Begin());
        for (int i = 0; i < 120; ++i) {
            added << QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0'));
            EXPECT_EQ(Add(added.back()), Level::Benign);
        }
        EXPECT_TRUE(db_->Commit());
        return added;
    }();
    struct Move {
        Direction direction;
        int times;
        bool lookUpFirst;   // a read of another row on the same connection, first
    };
    // With 120 rows the index goes to 9, 6, 11 and 9. The 130 forward moves reach 119 after 110 of
    // them and find the end 20 times; one move back then gives 118, not 119. The 125 backward
    // moves reach 0 after 118 and miss 7 times, after which forward gives 1 and then 2, 3 and 4.
    const Move moves[] = {
        {Direction::Forward, 10, false},  {Direction::Backward, 3, false}, {Direction::Forward, 5, true},
        {Direction::Backward, 2, true},   {Direction::Forward, 130, false}, {Direction::Backward, 1, false},
        {Direction::Backward, 125, true}, {Direction::Forward, 1, false},  {Direction::Forward, 3, true},
    };
    auto files = Access<TSTCODES>();
    files.Set(TSTCODES::KEYTST01, From::Start);
    int at = -1;   // the index of the last row given; -1 before the first
    bool started = false;
    for (const Move& m : moves) {
        for (int i = 0; i < m.times; ++i) {
            if (m.lookUpFirst) {
                TSTCODES other;
                // The remainder keeps the index in the list for the run of 125 moves, where i goes
                // past 119 and starts again at 0.
                other.CODIGO = codes.at(i % codes.size());
                ASSERT_EQ(Access(other).Fetch(TSTCODES::KEYTST01), Level::Benign);
            }
            const bool forward = m.direction == Direction::Forward;
            // The first move has no row to count from: forward it gives index 0, backward the last
            // one. From then on the neighbour of `at` is due, so from 9 forward gives 10 and
            // backward 8.
            const int expected = !started ? (forward ? 0 : int(codes.size()) - 1) : forward ? at + 1 : at - 1;
            const Level level = forward ? files.Next() : files.Previous();
            if (expected < 0 || expected >= codes.size()) {
                EXPECT_EQ(level, Level::Notify) << "past the end, from " << at;
                EXPECT_EQ(ErrorCode(), 33);
                // Leaves `at` as it was. A move past an end does not count as a step, however
                // often it is repeated, and the next turn starts from the last row really given.
                continue;
            }
            ASSERT_EQ(level, Level::Benign) << LastErrorAndReason().toStdString();
            EXPECT_EQ(TST.CODIGO.Clipped(), codes.at(expected));
            at = expected;
            started = true;
        }
    }
}

// A walk longer than the batches it reads on in once a look-up came
// between its rows: every row once, in key order, across the batches.
TEST_P(FileManagerTest, ALongWalkReadOnBetweenLookUpsReadsEveryRowOnceAcrossItsBatches) {
    constexpr int kRows = 20000;   // more than two of the server's gathered batches
    ASSERT_TRUE(db_->Begin());
    for (int i = 0; i < kRows; ++i)
        ASSERT_EQ(Add(QStringLiteral("L%1").arg(i, 5, 10, QLatin1Char('0')), Long(i % 5)), Level::Benign);
    ASSERT_TRUE(db_->Commit());
    auto files = Access<TSTCODES>();
    files.Set(TSTCODES::KEYTST01, From::Start);
    int read = 0;
    // ASSERT on each code ends the case at the first wrong row; with EXPECT one skipped row would
    // bring a failure for each of the thousands after it.
    while (files.Next() == Level::Benign) {
        ASSERT_EQ(TST.CODIGO.Clipped(), QStringLiteral("L%1").arg(read, 5, 10, QLatin1Char('0')));
        ++read;
        // Looks a row up after 5, 1002, 1999 and so on up to 19945 rows, 21 times in all. The
        // first comes almost at once, so nearly the whole walk is read on after an interruption,
        // and later ones meet it at other places.
        if (read % 997 != 5) continue;
        TSTCODES other;
        // Fetches the very row the walk stands on, into another record, which must not make the
        // walk repeat or skip it.
        other.CODIGO = TST.CODIGO;
        ASSERT_EQ(Access(other).Fetch(TSTCODES::KEYTST01), Level::Benign);
    }
    EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
    EXPECT_EQ(read, kRows);
}

// A walk by a key whose index is not on the table (another program made
// its indexes, this one under a name of its own): the server is left to
// choose how to read, and the walk still gives every row once in the key's
// order, both ways, also read on after a look-up between its rows.
TEST_P(FileManagerTest, AWalkByAKeyWhoseIndexIsMissingReadsInTheKeysOrder) {
    QStringList byGroup[3];
    ASSERT_TRUE(db_->Begin());
    for (int i = 0; i < 150; ++i) {
        const QString code = QStringLiteral("G%1").arg(i, 4, 10, QLatin1Char('0'));
        // 7 leaves 1 when divided by 3, so the groups go round 0, 1, 2 as i grows: G0000 in group
        // 0, G0001 in 1, G0002 in 2. Each list gets 50 codes, already in ascending order.
        byGroup[(i * 7) % 3] << code;
        ASSERT_EQ(Add(code, Long((i * 7) % 3)), Level::Benign);
    }
    ASSERT_TRUE(db_->Commit());
    QSqlQuery q(db_->Connection());
    const bool server = GetParam() == Backend::MariaDB;
    // The index of a key is named after the table and the key. MariaDB drops an index through its
    // table, while SQLite takes the index name alone.
    ASSERT_TRUE(q.exec(server ? QStringLiteral("ALTER TABLE TSTCODES DROP INDEX TSTCODES_KEYTST02")
                              : QStringLiteral("DROP INDEX TSTCODES_KEYTST02")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE INDEX GRUPO_DE_OTRO_PROGRAMA ON TSTCODES (GRUPO)")))
        << q.lastError().text().toStdString();
    // KEYTST02 orders by GRUPO and, among equal groups, by code, so the three lists one after the
    // other are the whole order. Backward is its exact reverse, equal groups included.
    const QStringList inOrder = byGroup[0] + byGroup[1] + byGroup[2];
    QStringList backward = inOrder;
    std::reverse(backward.begin(), backward.end());
    for (const Direction direction : {Direction::Forward, Direction::Backward}) {
        QStringList read;
        auto files = Access<TSTCODES>();
        files.Set(TSTCODES::KEYTST02, From::Start);
        while ((direction == Direction::Forward ? files.Next() : files.Previous()) == Level::Benign) {
            read << TST.CODIGO.Clipped();
            // Interrupts the walk after 40, 80 and 120 rows, at places inside the groups of 50,
            // where only the order among equal values tells which row comes next. The look-up goes
            // to the first row read, far behind.
            if (read.size() % 40 != 0) continue;
            TSTCODES other;
            other.CODIGO = read.front();
            ASSERT_EQ(Access(other).Fetch(TSTCODES::KEYTST01), Level::Benign);
        }
        EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
        EXPECT_EQ(read, direction == Direction::Forward ? inOrder : backward);
    }
}

// A walk whose thread closes a connection between its rows, well into its
// range: its own (its statement goes with it, and it reads
// on from where it stood on a new one) or another database's (its
// statement stays open). Either way every row comes once, in key order.
TEST_P(FileManagerTest, AWalkReadsEveryRowOnceWhenItsThreadClosesAConnectionBetweenItsRows) {
    QStringList codes;
    ASSERT_TRUE(db_->Begin());
    for (int i = 0; i < 200; ++i) {
        codes << QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
        ASSERT_EQ(Add(codes.back()), Level::Benign);
    }
    ASSERT_TRUE(db_->Commit());
    const std::unique_ptr<Database> other = server_->Make();
    // The other database comes first, while the walk's own connection is still the one it began
    // with. The second pass closes that one.
    for (Database* closing : {other.get(), db_.get()}) {
        SCOPED_TRACE(closing == db_.get() ? "its own connection" : "another database's connection");
        // Opened in both passes, because the first pass closes this database's connection for the
        // thread.
        ASSERT_TRUE(other->Open({&TSTCODES::Def()})) << LastErrorDetail().toStdString();
        QStringList read;
        auto files = Access<TSTCODES>();
        files.Set(TSTCODES::KEYTST01, From::Start);
        while (files.Next() == Level::Benign) {
            read << TST.CODIGO.Clipped();
            // Happens exactly once, with 100 rows read and 100 to come. The accessor outlives the
            // connection and has to remember its position by itself.
            if (read.size() == 100) closing->CloseThreadConnection();
        }
        EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
        EXPECT_EQ(read, codes);
    }
}

// Rows written on another connection of the same thread's: `write` runs
// with that database current.
void OnAnotherConnection(Database& other, Database& own, const std::function<void()>& write) {
    // Access without a database follows the current one, so the switch is all that `write` needs.
    // It has to be undone before the caller's next Access. An ASSERT that fails inside `write`
    // returns from the lambda alone, and the line that switches back still runs.
    other.MakeCurrent();
    write();
    own.MakeCurrent();
}

// Derives the name from the code, so that a walk can tell whether NOMBRE and CODIGO came from the
// same row and from their own columns.
QString NameOf(const QString& code) { return QStringLiteral("Nombre ") + code; }

// Works on a local record in the current database and leaves TST alone, so it can be called
// between two rows of a walk.
Level AddOn(const QString& code) {
    TSTCODES row;
    row.CODIGO = code;
    row.NOMBRE = NameOf(code);
    return Access(row).Insert();
}

// Delete takes away the row its accessor has read, so the fetch comes first and both go through
// the same accessor. A code that is not there gives Notify without trying to delete. TST is not
// touched.
Level RemoveOn(const QString& code) {
    TSTCODES row;
    row.CODIGO = code;
    auto files = Access(row);
    if (files.Fetch(TSTCODES::KEYTST01) != Level::Benign) return Level::Notify;
    return files.Delete();
}

// Codes "<prefix>0000" on, committed in one transaction.
QStringList AddCodes(Database& db, const char* prefix, int count) {
    // `db` has to be the current database: the transaction is opened on it by name, but AddOn
    // writes to whichever is current. Four digits keep text order equal to number order up to
    // 9999.
    QStringList codes;
    EXPECT_TRUE(db.Begin());
    for (int i = 0; i < count; ++i) {
        codes << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(AddOn(codes.back()), Level::Benign);
    }
    EXPECT_TRUE(db.Commit());
    return codes;
}

// Walks the current database from the first row to the last and overwrites TST. The check for 33
// tells an ended walk from a broken one.
QStringList WalkCodes() {
    QStringList read;
    auto files = Access<TSTCODES>();
    files.Set(TSTCODES::KEYTST01, From::Start);
    while (files.Next() == Level::Benign) read << TST.CODIGO.Clipped();
    EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
    return read;
}

// A long walk left after a few rows, inside a transaction and outside one:
// the statement after it ends its stream, the transaction keeps what it
// wrote before and after, and the next walk reads every row.
TEST_P(FileManagerTest, AWalkLeftEarlyKeepsTheTransactionAndTheSessionGoesOn) {
    constexpr int kRows = 6000;   // more than the server's stream drops when it ends early
    const QStringList codes = AddCodes(*db_, "E", kRows);
    QStringList written;
    for (const bool inTransaction : {true, false}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside one");
        // Both codes begin with Z and so sort after the E rows. The walk below therefore starts
        // with codes 0 to 4 in both passes, although the second pass finds the rows of the first
        // already in the table.
        const QString before = inTransaction ? QStringLiteral("ZANTES") : QStringLiteral("ZFUERA");
        if (inTransaction) {
            ASSERT_TRUE(db_->Begin());
        }
        ASSERT_EQ(AddOn(before), Level::Benign);
        auto files = Access<TSTCODES>();
        files.Set(TSTCODES::KEYTST01, From::Start);
        // Takes 5 of more than 6000 rows and then leaves the walk where it is. `files` stays alive
        // until the end of the pass, so the next statements meet a walk that was neither finished
        // nor closed.
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(files.Next(), Level::Benign);
            EXPECT_EQ(TST.CODIGO.Clipped(), codes.at(i));
        }
        // The look-up goes to the last E row, far beyond what the walk has read. The insert after
        // it shows that writing works as well, and the commit that neither lost the transaction.
        TSTCODES looked;
        looked.CODIGO = codes.back();
        EXPECT_EQ(Access(looked).Fetch(TSTCODES::KEYTST01), Level::Benign) << LastErrorAndReason().toStdString();
        EXPECT_EQ(AddOn(before + QLatin1Char('2')), Level::Benign) << LastErrorAndReason().toStdString();
        if (inTransaction) {
            EXPECT_TRUE(db_->Commit()) << LastErrorAndReason().toStdString();
        }
        written << before << before + QLatin1Char('2');
    }
    // Reads the four rows through a second connection. The writer would see its own rows even
    // without a commit; another connection sees them once they are committed.
    const std::unique_ptr<Database> other = OtherStation();
    TSTCODES row;
    for (const QString& code : written) {
        row.CODIGO = code;
        EXPECT_EQ(Access(row, other.get()).Fetch(TSTCODES::KEYTST01), Level::Benign) << code.toStdString();
    }
    EXPECT_EQ(WalkCodes(), codes + QStringList({"ZANTES", "ZANTES2", "ZFUERA", "ZFUERA2"}));
}

// Well into its range, a walk inside a transaction reads the rows the
// transaction wrote and not yet committed, and never another connection's
// uncommitted rows; what the transaction undid is gone from the next walk.
TEST_P(FileManagerTest, AWalkInATransactionReadsItsOwnUncommittedRowsAndNoOtherConnections) {
    const QStringList codes = AddCodes(*db_, "T", 300);
    const std::unique_ptr<Database> other = OtherStation();

    OnAnotherConnection(*other, *db_, [&] {
        ASSERT_TRUE(other->Begin());
        // T0250X would come right after T0250, well past the start of the range, where the walk of
        // the own connection must pass over it while it is uncommitted.
        EXPECT_EQ(AddOn(QStringLiteral("T0250X")), Level::Benign);
    });
    EXPECT_EQ(WalkCodes(), codes);
    // Ends the other transaction before the own one starts to write, since SQLite lets one
    // connection write at a time.
    OnAnotherConnection(*other, *db_, [&] { ASSERT_TRUE(other->Rollback()); });

    ASSERT_TRUE(db_->Begin());
    ASSERT_EQ(AddOn(QStringLiteral("T0200X")), Level::Benign);
    ASSERT_EQ(RemoveOn(QStringLiteral("T0270")), Level::Benign);
    QStringList own = codes;
    // Puts the new code where the key order places it: T0200 has index 200, so T0200X goes in at
    // 201, before T0201. The removed row is taken out of the expected list in the same way.
    own.insert(own.indexOf(QStringLiteral("T0200")) + 1, QStringLiteral("T0200X"));
    own.removeOne(QStringLiteral("T0270"));
    EXPECT_EQ(WalkCodes(), own);
    ASSERT_TRUE(db_->Rollback());
    // The same list as before the transaction: the row added is gone and the row removed is back.
    EXPECT_EQ(WalkCodes(), codes);
}

// Rows another station adds and removes while a walk stands between its
// rows: every row the others left alone comes once, all in key order.
TEST_P(FileManagerTest, AWalkReadsEveryRowOnceInKeyOrderWhileAnotherConnectionAddsAndRemovesRows) {
    const QStringList codes = AddCodes(*db_, "A", 400);
    const std::unique_ptr<Database> other = OtherStation();

    QStringList read, untouched = codes;
    auto files = Access<TSTCODES>();
    files.Set(TSTCODES::KEYTST01, From::Start);
    while (files.Next() == Level::Benign) {
        read << TST.CODIGO.Clipped();
        const qsizetype at = codes.indexOf(read.back());
        // Acts at the indexes 0, 40, 80 and so on to 240, seven times; at 280 the far index would
        // be 430, past the 400 rows. A code ending in X is not in `codes`, gives index -1 and is
        // passed over here too.
        if (at % 40 != 0 || at + 150 >= codes.size()) continue;
        // Takes one row 10 places ahead and one 150 ahead: from 40 these are 50 and 190. No index
        // comes up twice, and none is a later place to act from, so both removals find their row.
        const QString next = codes.at(at + 10), far = codes.at(at + 150);
        untouched.removeOne(next);
        untouched.removeOne(far);
        OnAnotherConnection(*other, *db_, [&] {
            EXPECT_EQ(RemoveOn(next), Level::Benign);
            // Puts a new row just behind the place of the removed one. The walk may give it or
            // not, so it is in neither list; it must not disturb the order or come twice.
            EXPECT_EQ(AddOn(next + QLatin1Char('X')), Level::Benign);
            EXPECT_EQ(RemoveOn(far), Level::Benign);
        });
    }
    EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
    // The codes are plain capitals and digits, for which QString's order and the key's order
    // agree.
    QStringList inOrder = read;
    std::sort(inOrder.begin(), inOrder.end());
    EXPECT_EQ(read, inOrder);
    // removeDuplicates returns how many entries it took out, so 0 means that no code came twice.
    EXPECT_EQ(read.removeDuplicates(), 0);
    for (const QString& code : untouched) EXPECT_TRUE(read.contains(code)) << code.toStdString();
}

// A walk left between its rows, well into its range, once a statement
// has run on its connection: another station can still alter the table,
// and the walk then reads on, each field from its own column.
TEST_P(FileManagerTest, AWalkLeftBetweenItsRowsKeepsNoOtherStationFromAlteringTheTable) {
    const QStringList codes = AddCodes(*db_, "L", 300);
    const std::unique_ptr<Database> other = OtherStation();
    QStringList read;
    auto files = Access<TSTCODES>();
    files.Set(TSTCODES::KEYTST01, From::Start);
    while (files.Next() == Level::Benign) {
        read << TST.CODIGO.Clipped();
        EXPECT_EQ(TST.NOMBRE.Clipped(), NameOf(read.back()));
        if (read.size() != 100) continue;
        // This look-up on the walk's own connection is what makes the walk let go of the table.
        // The other station's ALTER TABLE comes after it for that reason.
        TSTCODES looked;
        looked.CODIGO = codes.front();
        EXPECT_EQ(Access(looked).Fetch(TSTCODES::KEYTST01), Level::Benign);
        const bool server = GetParam() == Backend::MariaDB;
        QSqlQuery q(other->Connection());
        if (server) {
            // ALTER TABLE waits on the server for the metadata lock of whoever still reads the
            // table. With the wait held to 5 seconds, a walk that kept its lock makes the case
            // fail soon instead of hanging.
            ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION lock_wait_timeout = 5")));
        }
        // FIRST moves the table's columns one place on, so a walk that went by column numbers
        // would now read its fields wrongly. SQLite can add a column at the end only. The checks
        // of NOMBRE over the remaining 200 rows would show a mix-up.
        EXPECT_TRUE(q.exec(QStringLiteral("ALTER TABLE TSTCODES ADD COLUMN AJENO INTEGER NOT NULL DEFAULT 7") +
                           (server ? QStringLiteral(" FIRST") : QString())))
            << q.lastError().text().toStdString();
    }
    EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
    EXPECT_EQ(read, codes);
}

// A column another program added to the table, before the others on the
// server: a walk still reads each field from its own column.
TEST_P(FileManagerTest, AWalkReadsItsFieldsWhateverColumnAnotherProgramAddedToTheTable) {
    QSqlQuery q(db_->Connection());
    const bool server = GetParam() == Backend::MariaDB;
    // The column has a default, so the inserts below work without knowing of it. On the server it
    // stands first, and a read by position would take its 7 for the first field.
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE TSTCODES ADD COLUMN AJENO INTEGER NOT NULL DEFAULT 7") +
                       (server ? QStringLiteral(" FIRST") : QString())));
    ASSERT_TRUE(db_->Begin());
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Add(QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0')), Long(i), QStringLiteral("Nombre %1").arg(i)),
                  Level::Benign);
    }
    ASSERT_TRUE(db_->Commit());
    int i = 0;
    auto files = Access<TSTCODES>();
    files.Set(TSTCODES::KEYTST01, From::Start);
    // Code, name and group are all derived from i, so one counter checks that the three fields
    // come from one row and that no row is left out.
    for (; files.Next() == Level::Benign; ++i) {
        EXPECT_EQ(TST.CODIGO.Clipped(), QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(TST.NOMBRE.Clipped(), QStringLiteral("Nombre %1").arg(i));
        EXPECT_EQ(TST.GRUPO, i);
    }
    EXPECT_EQ(i, 200);
}

// A walk that names its columns, in an order of equal key values, with
// writes of other rows between its rows: every row once in key order with
// the columns named (the rest of the buffer as it was), and a row so read is
// never written back until it is read whole.
TEST_P(FileManagerTest, AWalkThatNamesItsColumnsReadsOnAcrossWritesAndNeverWritesItsRowsBack) {
    struct Expected {
        QString code;
        Long group;
        qlonglong cents;
    };
    std::vector<Expected> expected;
    ASSERT_TRUE(db_->Begin());
    for (int i = 0; i < 150; ++i) {
        // Codes fall while i rises: i = 0 gives C149 in group 0, i = 149 gives C000 in group 2.
        // Insertion order and code order are thus opposed, and a walk that broke ties by insertion
        // would not match.
        const QString code = QStringLiteral("C%1").arg(149 - i, 3, 10, QLatin1Char('0'));
        ASSERT_EQ(Add(code, Long(i % 3)), Level::Benign);
        // A different amount for each row: i = 1 is stored as 1000000000.01, i = 149 as
        // 149000000001.49. The last digits would show both a mixed-up row and a lost cent. Add has
        // left the row in TST, so the update needs no fetch.
        TST.MONTO = Decimal::FromUnits(100000000000LL * i + i, 2);
        ASSERT_EQ(Access<TSTCODES>().Update(), Level::Benign);
        expected.push_back({code, Long(i % 3), 100000000000LL * i + i});
    }
    ASSERT_TRUE(db_->Commit());
    // Sorted as KEYTST02 reads: by group, then by code. The first row is C002 from i = 147, the
    // highest multiple of 3.
    std::sort(expected.begin(), expected.end(),
              [](const Expected& a, const Expected& b) { return std::tie(a.group, a.code) < std::tie(b.group, b.code); });

    TST = TSTCODES{};
    // A mark in a field the walk does not name. It must still be there after each row, which shows
    // that the walk fills the columns it reads and leaves the others.
    TST.NOMBRE = "Fuera";
    auto files = Access<TSTCODES>();
    // Names MONTO alone, yet the code and the group are checked below as well: the walk needs the
    // fields of its order to find its place again and fills them too. The empty braces in between
    // are the filter.
    ASSERT_EQ(files.Set(TSTCODES::KEYTST02, From::Start, {}, {QStringLiteral("MONTO")}), Level::Benign);
    size_t n = 0;
    while (files.Next() == Level::Benign) {
        // Guards the index: a walk that gave a row twice would otherwise read past the end of
        // `expected`.
        ASSERT_LT(n, expected.size());
        EXPECT_EQ(TST.CODIGO.Clipped(), expected[n].code) << n;
        EXPECT_EQ(TST.GRUPO, expected[n].group) << n;
        EXPECT_EQ(qlonglong(TST.MONTO.Value().UnitsAt(2)), expected[n].cents) << n;
        EXPECT_EQ(TST.NOMBRE, "Fuera") << n;
        ++n;
        if (n % 20 == 0) {
            TSTCODES other;
            // The row changed lies ahead of the walk at first and behind it later: n = 20 gives
            // index 140, n = 100 index 100, which is the very next row, and n = 140 index 80. Only
            // NOMBRE changes, so the order stays as it was.
            other.CODIGO = expected[(n * 7) % expected.size()].code;
            ASSERT_EQ(Access(other).Fetch(TSTCODES::KEYTST01), Level::Benign);
            other.NOMBRE = QStringLiteral("Cambiado %1").arg(n);
            EXPECT_EQ(Access(other).Update(), Level::Benign) << LastErrorDetail().toStdString();
        }
        if (n == 75) {
            // The buffer holds "Fuera" where the table has the real name, so writing this row
            // would destroy it. Both calls are refused with 33, as if no row had been read, and
            // the walk goes on from the same place.
            EXPECT_EQ(files.Update(), Level::Notify);
            EXPECT_EQ(ErrorCode(), 33);
            EXPECT_EQ(files.Delete(), Level::Notify);
            EXPECT_EQ(ErrorCode(), 33);
        }
    }
    EXPECT_EQ(ErrorCode(), 33) << LastErrorAndReason().toStdString();
    EXPECT_EQ(n, expected.size());
    EXPECT_EQ(Access<TSTCODES>().Records(), 150);
    // Index 74 is the 75th row, the one whose update and delete were refused. The look-ups above
    // do not touch it, so its name must still be its code.
    EXPECT_EQ(RawValue(QStringLiteral("NOMBRE"), expected[74].code).toString(), expected[74].code);

    // Read whole, the last row is written back under the usual check.
    ASSERT_EQ(files.Reget(TST), Level::Benign);
    // After the end of the walk TST still held the last row, which Reget used to find it. The name
    // now comes from the table and has replaced the mark.
    EXPECT_EQ(TST.NOMBRE.Clipped(), expected.back().code);
    TST.NOMBRE = "Leido entero";
    EXPECT_EQ(files.Update(), Level::Benign) << LastErrorDetail().toStdString();
    EXPECT_EQ(RawValue(QStringLiteral("NOMBRE"), expected.back().code).toString(), QStringLiteral("Leido entero"));
}

TEST_P(FileManagerTest, EqualValuesOfANonUniqueKeyPageInOneStableOrder) {
    // 3 groups of 70 rows: every page boundary falls among equal key values.
    QStringList expected;
    // Gives G1-000 to G3-069, 210 rows in the order expected: group first, then the number padded
    // to three digits.
    for (int group = 1; group <= 3; ++group)
        for (int i = 0; i < 70; ++i) expected << QStringLiteral("G%1-%2").arg(group).arg(i, 3, 10, QLatin1Char('0'));
    QStringList shuffled = expected;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(11));
    ASSERT_TRUE(db_->Begin());
    // Takes the group from the second character of the code, so G2-013 goes into group 2.
    for (const QString& c : shuffled) ASSERT_EQ(Add(c, c.mid(1, 1).toInt()), Level::Benign);
    ASSERT_TRUE(db_->Commit());

    EXPECT_EQ(ReadAll(TSTCODES::KEYTST02), expected);

    // Pages of 8 rows through the list API, forward and then backward.
    auto files = Access<TSTCODES>();
    QStringList paged;
    KeyPosition from = KeyPosition::Start();
    // 210 rows make 26 pages of 8 and one of 2; the page after that is empty and ends the loop.
    for (;;) {
        auto page = files.ReadPage(TSTCODES::KEYTST02, Direction::Forward, from, 8);
        ASSERT_TRUE(page.has_value());
        if (page->empty()) break;
        for (const TSTCODES& r : *page) paged << r.CODIGO.Clipped();
        // The position is taken from the last row of the page, and the next page starts after it.
        // GRUPO alone would not do: 70 rows share it, so the place among them has to be part of
        // the position.
        from = files.PositionOf(TSTCODES::KEYTST02, page->back());
    }
    EXPECT_EQ(paged, expected);

    QStringList backward;
    // Start means the end of the key when reading backward, so the same value begins both loops.
    from = KeyPosition::Start();
    for (;;) {
        auto page = files.ReadPage(TSTCODES::KEYTST02, Direction::Backward, from, 8);
        ASSERT_TRUE(page.has_value());
        if (page->empty()) break;
        // Each page comes in falling order; putting each row in front restores the rising order of
        // `expected`.
        for (const TSTCODES& r : *page) backward.prepend(r.CODIGO.Clipped());
        from = files.PositionOf(TSTCODES::KEYTST02, page->back());
    }
    EXPECT_EQ(backward, expected);
}

TEST_P(FileManagerTest, SetFromTheBufferStartsAtTheFirstEqualOrFollowingKey) {
    // The group follows from the first letter: A gives 0, B gives 1, C gives 2.
    for (const char* c : {"A1", "A2", "B1", "B2", "C1"}) ASSERT_EQ(Add(QString::fromLatin1(c), c[0] - 'A'), Level::Benign);
    TST.GRUPO = 1;
    auto files = Access<TSTCODES>();
    // TST still carries the code C1 of the last row added, yet B1 is expected. The key KEYTST02
    // takes its start from GRUPO alone and not from the rest of the buffer.
    files.Set(TSTCODES::KEYTST02);
    ASSERT_EQ(files.Next(), Level::Benign);
    EXPECT_EQ(TST.CODIGO, "B1");

    // "b15" is not in the table and falls between B1 and B2. Next gives the row after the gap,
    // Previous the row before it.
    TST.CODIGO = "b15";
    files.Set(TSTCODES::KEYTST01);
    ASSERT_EQ(files.Next(), Level::Benign);
    EXPECT_EQ(TST.CODIGO, "B2");
    // Has to be set again, because the row just read has put B2 into the buffer that Set starts
    // from.
    TST.CODIGO = "b15";
    files.Set(TSTCODES::KEYTST01);
    ASSERT_EQ(files.Previous(), Level::Benign);
    EXPECT_EQ(TST.CODIGO, "B1");

    // Locate takes its key from the record passed in. "b" comes before B1, so the first row that
    // follows is found without an exact match.
    TSTCODES probe;
    probe.CODIGO = "b";
    auto located = files.Locate(TSTCODES::KEYTST01, probe);
    ASSERT_TRUE(located.has_value());
    EXPECT_EQ(located->CODIGO, "B1");
}

// The same hand-checked Spanish order on both databases: letter case is
// ignored, accents count after the letters, ñ is a letter between n and o,
// blanks come before digits and letters.
TEST_P(FileManagerTest, MixedCaseAndAccentedCodesKeepOneOrderAndOneUniqueness) {
    // Abc and ábc stand as two rows, since an accent makes a different key. Ángel comes before
    // ANGULO because e precedes u, whatever the accent; Nuñez and nz come before Ñandú because ñ
    // follows the whole of n.
    const QStringList expected = {
        QStringLiteral("0"),     QStringLiteral("9"),      QStringLiteral("a b"),   QStringLiteral("ab"),
        QStringLiteral("Abc"),   QStringLiteral("ábc"),    QStringLiteral("abd"),   QStringLiteral("Ángel"),
        QStringLiteral("ANGULO"), QStringLiteral("nana"),  QStringLiteral("Nuñez"), QStringLiteral("nz"),
        QStringLiteral("Ñandú"), QStringLiteral("Óscar"),  QStringLiteral("oso"),   QStringLiteral("zeta"),
    };
    QStringList shuffled = expected;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    for (const QString& c : shuffled) ASSERT_EQ(Add(c), Level::Benign) << c.toStdString() << LastErrorDetail().toStdString();

    EXPECT_EQ(ReadAll(TSTCODES::KEYTST01), expected);

    // Each value differs from a stored one in letter case alone, accented letters and ñ included:
    // ÁBC meets ábc, not Abc.
    for (const char* duplicate : {"ABC", "ÁBC", "ñandú", "óscar"}) {
        EXPECT_EQ(Add(QString::fromUtf8(duplicate)), Level::Notify) << duplicate;
        EXPECT_EQ(ErrorCode(), 40) << duplicate;
    }
    EXPECT_EQ(Access<TSTCODES>().Records(), expected.size());
}

TEST_P(FileManagerTest, UpdateOfARowAnotherConnectionChangedIsRefusedAndLosesNothing) {
    ASSERT_EQ(Add(QStringLiteral("U1"), 1, QStringLiteral("Original")), Level::Benign);
    TST.CODIGO = "U1";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);

    // Another terminal (its own thread, its own connection) changes the row.
    std::thread other([] {
        TST.CODIGO = "U1";
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
        TST.NOMBRE = "Otra terminal";
        ASSERT_EQ(Access<TSTCODES>().Update(), Level::Benign);
    });
    other.join();

    // The buffer still holds the row as read before the other thread changed it. Neither of these
    // two edits may reach the table, not even GRUPO, which the other terminal left as it was.
    TST.NOMBRE = "Esta terminal";
    TST.GRUPO = 9;
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Notify);
    EXPECT_EQ(ErrorCode(), 89);
    EXPECT_EQ(LastErrorText(), QStringLiteral("El registro fue modificado desde otra terminal"));
    EXPECT_EQ(RawValue(QStringLiteral("NOMBRE"), QStringLiteral("U1")).toString(), QStringLiteral("Otra terminal"));
    EXPECT_EQ(RawValue(QStringLiteral("GRUPO"), QStringLiteral("U1")).toInt(), 1);

    // Read again, the same change goes through.
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    // The fetch before it has replaced the buffer, so the edit must be made again.
    TST.NOMBRE = "Esta terminal";
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Benign);
    EXPECT_EQ(RawValue(QStringLiteral("NOMBRE"), QStringLiteral("U1")).toString(), QStringLiteral("Esta terminal"));
    // Writing back what is already stored is still a found row.
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Benign);
}

TEST_P(FileManagerTest, AChangeOfLetterCaseByAnotherTerminalIsAChange) {
    ASSERT_EQ(Add(QStringLiteral("U2"), 1, QStringLiteral("nombre")), Level::Benign);
    TST.CODIGO = "U2";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    std::thread other([] {
        TST.CODIGO = "U2";
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
        // Keys take "nombre" and "NOMBRE" for equal. The check for a changed row must compare more
        // strictly than a key does, or this change would be overwritten unnoticed.
        TST.NOMBRE = "NOMBRE";
        ASSERT_EQ(Access<TSTCODES>().Update(), Level::Benign);
    });
    other.join();
    // Edits another field than the one changed elsewhere. Update covers the whole row and is
    // refused all the same; UpdateChanged is the one that looks at single fields.
    TST.GRUPO = 2;
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Notify);
    EXPECT_EQ(ErrorCode(), 89);
}

// Another terminal (its own thread, its own connection) changes row `code`.
void ChangeElsewhere(const QString& code, const std::function<void()>& change) {
    // TST inside the thread is that thread's own buffer, and `change` edits it there, so the
    // caller's TST keeps the row as it was read. An ASSERT that fails here marks the case as
    // failed but returns from the lambda alone. The join keeps `code` and `change` alive for as
    // long as the thread uses them.
    std::thread other([&] {
        TST = TSTCODES{};
        TST.CODIGO = code;
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
        change();
        ASSERT_EQ(Access<TSTCODES>().Update(), Level::Benign) << LastErrorDetail().toStdString();
    });
    other.join();
}

TEST_P(FileManagerTest, AnEditedSaveKeepsACounterAnotherConnectionAdvanced) {
    ASSERT_EQ(Add(QStringLiteral("EMP"), 100, QStringLiteral("Mi Empresa")), Level::Benign);
    TST.CODIGO = "EMP";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    // The copy must be taken before the first edit. UpdateChanged compares the buffer with it to
    // find the edited fields: here NOMBRE differs and GRUPO does not, so the 101 written elsewhere
    // stays although the buffer still says 100.
    const TSTCODES asRead = TST;

    ChangeElsewhere(QStringLiteral("EMP"), [] { TST.GRUPO = TST.GRUPO + 1; });

    TST.NOMBRE = "Mi Empresa, C.A.";
    EXPECT_EQ(Access<TSTCODES>().UpdateChanged(asRead), Level::Benign) << LastErrorDetail().toStdString();
    EXPECT_EQ(RawValue(QStringLiteral("NOMBRE"), QStringLiteral("EMP")).toString(), QStringLiteral("Mi Empresa, C.A."));
    EXPECT_EQ(RawValue(QStringLiteral("GRUPO"), QStringLiteral("EMP")).toInt(), 101);
    // The buffer holds the row as it now stands, counter included.
    EXPECT_EQ(TST.GRUPO, 101);

    // A second save from there, and a whole-row update after it, both go through.
    const TSTCODES savedOnce = TST;
    TST.MONTO = *Decimal::Parse(QStringLiteral("21474836.48"));
    EXPECT_EQ(Access<TSTCODES>().UpdateChanged(savedOnce), Level::Benign) << LastErrorDetail().toStdString();
    TST.ACTIVO = 1;
    // Update compares the whole row, so it goes through only if the two saves before it also
    // renewed what the file manager holds as the row last read.
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Benign) << LastErrorDetail().toStdString();
    EXPECT_EQ(RawValue(QStringLiteral("GRUPO"), QStringLiteral("EMP")).toInt(), 101);
    EXPECT_EQ(RawValue(QStringLiteral("ACTIVO"), QStringLiteral("EMP")).toInt(), 1);
    // Clears the buffer, so that the amount and the name checked below come from the table and not
    // from the edits above.
    TST = TSTCODES{};
    TST.CODIGO = "EMP";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(TST.MONTO.ToString(), QStringLiteral("21474836.48"));
    EXPECT_EQ(TST.NOMBRE, "Mi Empresa, C.A.");
}

TEST_P(FileManagerTest, AnEditedSaveOfAFieldAnotherConnectionAlsoChangedIsRefusedAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void()> elsewhere;   // the other terminal's change
        std::function<void()> here;        // this form's edit of the same field, and one more
    };
    // In each pair both sides change the same field to different values. The amounts differ from
    // the stored 999999999999999.99 in the last digit alone, and the second pair in letter case
    // alone.
    const std::vector<Case> cases = {
        {"text", [] { TST.NOMBRE = "Otra terminal"; }, [] { TST.NOMBRE = "Esta terminal"; }},
        {"letter case", [] { TST.NOMBRE = "ORIGINAL"; }, [] { TST.NOMBRE = "Esta terminal"; }},
        {"number", [] { TST.FECHA = 80000; }, [] { TST.FECHA = 80001; }},
        // Amounts of 17 digits that a comparison through a double takes for equal.
        {"amount", [] { TST.MONTO = *Decimal::Parse(QStringLiteral("999999999999999.98")); },
         [] { TST.MONTO = *Decimal::Parse(QStringLiteral("1.00")); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString code = QStringLiteral("C%1").arg(n++);
        TST = TSTCODES{};
        TST.CODIGO = code;
        TST.NOMBRE = "Original";
        TST.GRUPO = 4;
        TST.MONTO = *Decimal::Parse(QStringLiteral("999999999999999.99"));
        ASSERT_EQ(Access<TSTCODES>().Insert(), Level::Benign);
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
        const TSTCODES asRead = TST;

        ChangeElsewhere(code, c.elsewhere);
        // Reads the row as the other terminal left it, into a record of its own, as the yardstick
        // for what must still be stored after the refused save.
        TSTCODES elsewhere;
        elsewhere.CODIGO = code;
        ASSERT_EQ(Access<TSTCODES>(elsewhere).Fetch(TSTCODES::KEYTST01), Level::Benign);

        // Goes back to the row as first read and edits it, as a form that was open all the time
        // would have it.
        TST = asRead;
        c.here();
        // A second edit, of a field nobody else changed. It could be written by itself, but the
        // save is all or nothing: GRUPO must still be 4 at the end.
        TST.GRUPO = 5;
        EXPECT_EQ(Access<TSTCODES>().UpdateChanged(asRead), Level::Notify) << c.what;
        EXPECT_EQ(ErrorCode(), 89) << c.what;
        EXPECT_EQ(LastErrorText(), QStringLiteral("El registro fue modificado desde otra terminal"));
        EXPECT_EQ(Access<TSTCODES>().TryUpdateChanged(asRead), Level::Notify) << c.what;
        EXPECT_EQ(ErrorCode(), 89) << c.what;

        TSTCODES stored;
        stored.CODIGO = code;
        ASSERT_EQ(Access<TSTCODES>(stored).Fetch(TSTCODES::KEYTST01), Level::Benign);
        EXPECT_EQ(stored.NOMBRE, elsewhere.NOMBRE.Clipped()) << c.what;
        EXPECT_EQ(stored.FECHA, elsewhere.FECHA) << c.what;
        EXPECT_EQ(stored.MONTO.ToString(), elsewhere.MONTO.ToString()) << c.what;
        EXPECT_EQ(stored.GRUPO, 4) << c.what;
    }
}

TEST_P(FileManagerTest, AnEditedSaveWithNothingEditedWritesNothing) {
    ASSERT_EQ(Add(QStringLiteral("N1"), 1, QStringLiteral("Original")), Level::Benign);
    ASSERT_EQ(Add(QStringLiteral("N2"), 1, QStringLiteral("Original")), Level::Benign);
    // The loop leaves N2 in TST, which the second half of the case uses.
    for (const char* code : {"N1", "N2"}) {
        TST = TSTCODES{};
        TST.CODIGO = code;
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    }
    // N1 is changed elsewhere, N2 deleted: any write would be refused.
    TSTCODES n1;
    n1.CODIGO = "N1";
    ASSERT_EQ(Access<TSTCODES>(n1).Fetch(TSTCODES::KEYTST01), Level::Benign);
    const TSTCODES n1AsRead = n1;
    ChangeElsewhere(QStringLiteral("N1"), [] { TST.NOMBRE = "Otra terminal"; });
    // The record equals its copy, so there is nothing to write and the change made elsewhere is
    // not even noticed. The result is Benign with code 0.
    EXPECT_EQ(Access<TSTCODES>(n1).UpdateChanged(n1AsRead), Level::Benign);
    EXPECT_EQ(ErrorCode(), 0);
    EXPECT_EQ(RawValue(QStringLiteral("NOMBRE"), QStringLiteral("N1")).toString(), QStringLiteral("Otra terminal"));

    // TST still holds N2 from the loop above, since the thread in ChangeElsewhere worked on its
    // own buffer.
    const TSTCODES n2AsRead = TST;
    std::thread other([] {
        TST.CODIGO = "N2";
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
        ASSERT_EQ(Access<TSTCODES>().Delete(), Level::Benign);
    });
    other.join();
    EXPECT_EQ(Access<TSTCODES>().UpdateChanged(n2AsRead), Level::Benign);
    EXPECT_EQ(Access<TSTCODES>().Records(), 1);
}

TEST_P(FileManagerTest, AnEditedSaveMayChangeTheKeyOfTheRow) {
    ASSERT_EQ(Add(QStringLiteral("OLD"), 2, QStringLiteral("Nombre")), Level::Benign);
    TST.CODIGO = "OLD";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    const TSTCODES asRead = TST;
    // The buffer no longer holds the code under which the row is stored, so the row to change has
    // to be found by what was read and not by what the buffer says now.
    TST.CODIGO = "NEW";
    EXPECT_EQ(Access<TSTCODES>().UpdateChanged(asRead), Level::Benign) << LastErrorDetail().toStdString();
    EXPECT_EQ(RawValue(QStringLiteral("GRUPO"), QStringLiteral("NEW")).toInt(), 2);
    EXPECT_EQ(Access<TSTCODES>().Records(), 1);
    // A plain Update right after must find the row under its new key.
    TST.NOMBRE = "Otro";
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Benign);
}

TEST_P(FileManagerTest, UpdateToAnExistingKeyIsADuplicate) {
    ASSERT_EQ(Add(QStringLiteral("D1")), Level::Benign);
    ASSERT_EQ(Add(QStringLiteral("D2")), Level::Benign);
    TST.CODIGO = "D1";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    // Clashes with D2 although the letter case differs. The code is 40, as for an insert, and not
    // 89.
    TST.CODIGO = "d2";
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Notify);
    EXPECT_EQ(ErrorCode(), 40);
}

TEST_P(FileManagerTest, DeleteRemovesTheRowReadAndCountsFollow) {
    for (const char* c : {"X1", "X2", "X3"}) ASSERT_EQ(Add(QString::fromLatin1(c), 5), Level::Benign);
    ASSERT_EQ(Add(QStringLiteral("Y1"), 6), Level::Benign);
    EXPECT_EQ(Access<TSTCODES>().Records(), 4);
    EXPECT_EQ(Access<TSTCODES>().Records({{QStringLiteral("GRUPO"), Op::Equal, 5}}), 3);

    // Any other field of the buffer may be stale here; the fetch by code replaces it with the row
    // to delete.
    TST.CODIGO = "X2";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(Access<TSTCODES>().Delete(), Level::Benign);
    EXPECT_EQ(Access<TSTCODES>().Records(), 3);
    TST.CODIGO = "X2";
    EXPECT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Notify);
    EXPECT_EQ(ErrorCode(), 35);
    // Nothing read: nothing to delete.
    EXPECT_NE(Access<TSTCODES>().Delete(), Level::Benign);
}

// The rows of one value go in one statement, whatever their letter case;
// the others stay, and a filter that names no field deletes nothing.
TEST_P(FileManagerTest, DeleteRowsRemovesExactlyTheRowsThatPassTheFilter) {
    for (const char* c : {"A1", "A2", "a3"}) ASSERT_EQ(Add(QString::fromLatin1(c), 5, QStringLiteral("Caja")), Level::Benign);
    // The same word in small letters, in a group that passes: it must go with the others. B2 fails
    // both conditions below, and B3 passes the one on GRUPO but not the one on the name.
    ASSERT_EQ(Add(QStringLiteral("B1"), 5, QStringLiteral("caja")), Level::Benign);
    ASSERT_EQ(Add(QStringLiteral("B2"), 6, QStringLiteral("Caja2")), Level::Benign);
    ASSERT_EQ(Add(QStringLiteral("B3"), 4, QStringLiteral("Otra")), Level::Benign);

    // The field name is looked up among the table's fields, and one that is not there gives
    // Level::Program before a row is touched.
    EXPECT_EQ(Access<TSTCODES>().DeleteRows({{QStringLiteral("NOMBRE; DELETE FROM TSTCODES"), Op::Equal, "x"}}),
              Level::Program);
    EXPECT_EQ(Access<TSTCODES>().Records(), 6);

    ASSERT_TRUE(db_->Begin());
    EXPECT_EQ(Access<TSTCODES>().DeleteRows({{QStringLiteral("NOMBRE"), Op::Equal, "CAJA"},
                                             {QStringLiteral("GRUPO"), Op::LessOrEqual, 5}}),
              Level::Benign);
    ASSERT_TRUE(db_->Commit());
    EXPECT_EQ(ReadAll(TSTCODES::KEYTST01), (QStringList{"B2", "B3"}));

    // Nothing passes: nothing deleted, and no error.
    EXPECT_EQ(Access<TSTCODES>().DeleteRows({{QStringLiteral("GRUPO"), Op::Equal, 99}}), Level::Benign);
    EXPECT_EQ(Access<TSTCODES>().Records(), 2);
    // An empty filter sets no condition, so it empties the table. A caller who builds a filter
    // from parts must see to it that at least one part is there.
    EXPECT_EQ(Access<TSTCODES>().DeleteRows({}), Level::Benign);
    EXPECT_EQ(Access<TSTCODES>().Records(), 0);
}

// The same through a key whose first field the filter fixes, read by its
// index on the server; where another program made the table's indexes and
// the key's is missing, the server chooses how to read. The same rows go
// either way, and a key the table does not have deletes nothing.
TEST_P(FileManagerTest, DeleteRowsThroughAKeyRemovesTheRowsWithTheKeysIndexOrWithout) {
    QSqlQuery q(db_->Connection());
    const bool server = GetParam() == Backend::MariaDB;
    // Starts without the key's index. The first pass runs that way and creates the index at its
    // end, under the name the key expects, for the second pass.
    ASSERT_TRUE(q.exec(server ? QStringLiteral("ALTER TABLE TSTCODES DROP INDEX TSTCODES_KEYTST02")
                              : QStringLiteral("DROP INDEX TSTCODES_KEYTST02")))
        << q.lastError().text().toStdString();
    for (const bool indexPresent : {false, true}) {
        SCOPED_TRACE(indexPresent ? "with the key's index" : "with the key's index missing");
        // Odd numbers get group 1, so C1, C3 and C5 go and C0, C2 and C4 stay.
        for (int i = 0; i < 6; ++i) ASSERT_EQ(Add(QStringLiteral("C%1").arg(i), i % 2), Level::Benign);
        EXPECT_EQ(Access<TSTCODES>().DeleteRows(TSTCODES::KEYTST02, {{QStringLiteral("GRUPO"), Op::Equal, 1}}),
                  Level::Benign)
            << LastErrorAndReason().toStdString();
        EXPECT_EQ(ReadAll(TSTCODES::KEYTST01), (QStringList{"C0", "C2", "C4"}));
        // Empties the table so that the second pass can insert the same codes again.
        ASSERT_EQ(Access<TSTCODES>().DeleteRows({}), Level::Benign);
        if (!indexPresent) ASSERT_TRUE(q.exec(QStringLiteral("CREATE INDEX TSTCODES_KEYTST02 ON TSTCODES (GRUPO)")));
    }
    ASSERT_EQ(Add(QStringLiteral("C1"), 1), Level::Benign);
    // The filter is empty and would by itself take the whole table. The unknown key has to stop
    // the call first, with code 30 and the row still there.
    EXPECT_NE(Access<TSTCODES>().DeleteRows(KeyName{"KEYTST99"}, {}), Level::Benign);
    EXPECT_EQ(ErrorCode(), 30);
    EXPECT_EQ(Access<TSTCODES>().Records(), 1);
}

TEST_P(FileManagerTest, AccentedTextRoundTrips) {
    // Mixes letters that take two bytes in UTF-8, such as ñ, with signs that take three, such as €
    // and the long dash. A wrong character set or a cut in bytes would show.
    const QString name = QStringLiteral("Ñandú Pérez — Señal «€» ÁÉÍÓÚ üç");
    ASSERT_EQ(Add(QStringLiteral("ACC"), 0, name), Level::Benign);
    TST = TSTCODES{};
    TST.CODIGO = "acc";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(TST.NOMBRE.Str(), name);
}

TEST_P(FileManagerTest, TrailingBlanksAreNeverStored) {
    ASSERT_EQ(Add(QStringLiteral("TB"), 0, QStringLiteral("con blancos   ")), Level::Benign);
    // Reads the table directly, since the blanks could also be lost on the way back through the
    // record.
    EXPECT_EQ(RawValue(QStringLiteral("NOMBRE"), QStringLiteral("TB")).toString(), QStringLiteral("con blancos"));
}

TEST_P(FileManagerTest, DecimalsAreExactToTheLastDigit) {
    TST = TSTCODES{};
    TST.CODIGO = "BIG";
    TST.MONTO = *Decimal::Parse(QStringLiteral("999999999999999.99"));
    ASSERT_EQ(Access<TSTCODES>().Insert(), Level::Benign) << ErrorCode() << LastErrorDetail().toStdString();
    TST.CODIGO = "NEG";
    TST.MONTO = *Decimal::Parse(QStringLiteral("-999999999999999.99"));
    ASSERT_EQ(Access<TSTCODES>().Insert(), Level::Benign) << ErrorCode() << LastErrorDetail().toStdString();

    TST = TSTCODES{};
    TST.CODIGO = "BIG";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(TST.MONTO.ToString(), QStringLiteral("999999999999999.99"));
    TST.CODIGO = "NEG";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(TST.MONTO.ToString(), QStringLiteral("-999999999999999.99"));

    // A hundred additions of 0.01, each stored and read back, make 1.00.
    TST = TSTCODES{};
    TST.CODIGO = "SUM";
    ASSERT_EQ(Access<TSTCODES>().Insert(), Level::Benign);
    for (int i = 0; i < 100; ++i) {
        TST.CODIGO = "SUM";
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
        // FromUnits(1, 2) is one unit with two decimals, 0.01. Binary fractions would drift over a
        // hundred such steps.
        TST.MONTO = TST.MONTO.Value() + Decimal::FromUnits(1, 2);
        ASSERT_EQ(Access<TSTCODES>().Update(), Level::Benign);
    }
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    EXPECT_EQ(TST.MONTO.ToString(), QStringLiteral("1.00"));

    // Above 0.99 are BIG and the sum of 1.00; NEG is below. A sum that had stopped at 0.99 would
    // make it 1.
    auto over = Access<TSTCODES>().Records({{QStringLiteral("MONTO"), Op::Greater, Decimal::FromUnits(99, 2)}});
    EXPECT_EQ(over, 2);
}

// A value at the very edge of its column, and one past it, for every kind
// and width of column: the one is written and read back exactly, by an
// insert and both kinds of update; the other is refused by each of them
// with error 47, in a text that names the field, and nothing
// of it is stored, cut, wrapped or with another sign.
TEST_P(FileManagerTest, EveryWriteHoldsEachValueToItsColumnAndNamesTheFieldItRefuses) {
    // Opens a second table on the same database; TSTCODES stays open beside it.
    ASSERT_TRUE(db_->Open({&TSTANCHOS::Def()})) << LastErrorDetail().toStdString();
    struct Case {
        const char* field;
        QString value;   // as the field shows it
        bool fits;
    };
    const QString forty(40, QLatin1Char('x'));
    // The width of a text counts letters: "ñandú cien" has 10 letters and 12 bytes and fits a
    // column of 10, one letter more does not. Numbers are tried at both limits where the field
    // itself can hold a value beyond them.
    const std::vector<Case> cases = {
        {"TEXTO", forty, true},
        {"TEXTO10", QStringLiteral("ñandú cien"), true},
        {"TEXTO10", QStringLiteral("ñandú cient"), false},
        {"OCTETO", "255", true},                                  // TINYINT UNSIGNED
        {"OCTETO", "0", true},
        {"OCTETO1", "255", true},
        {"OCTETO1", "256", false},
        {"OCTETO1", "-1", false},
        {"CHICO1", "127", true},                                  // TINYINT
        {"CHICO1", "-128", true},
        {"CHICO1", "128", false},
        {"CHICO1", "-129", false},
        {"CORTO", "32767", true},                                 // SMALLINT
        {"CORTO", "-32768", true},
        {"CORTO2", "32767", true},
        {"CORTO2", "32768", false},
        {"CORTO2", "-32769", false},
        {"LARGO", "2147483647", true},                            // INT
        {"LARGO", "-2147483648", true},
        {"PORCENTAJE", "999.99", true},                           // DECIMAL(5,2)
        {"PORCENTAJE", "-999.99", true},
        {"PORCENTAJE", "1000.00", false},
        {"PORCENTAJE", "-1000.00", false},
        {"MONTO", "999999999999999.99", true},                    // DECIMAL(17,2)
        {"MONTO", "-999999999999999.99", true},
        {"MONTO", "1000000000000000.00", false},
        {"MONTO", "-1000000000000000.00", false},
        {"SALDO", "9999999999999999.99", true},                   // DECIMAL(18,2)
        {"SALDO", "-9999999999999999.99", true},
        {"SALDO", "10000000000000000.00", false},
        {"SALDO", "-10000000000000000.00", false},
        {"SALDO", "92233720368547758.08", false},                 // 2^63 cents
        {"SALDO", "-92233720368547758.09", false},
        {"ENTERO", "999999999999999999", true},                   // DECIMAL(18,0)
        {"ENTERO", "-999999999999999999", true},
        {"ENTERO", "1000000000000000000", false},
        {"ENTERO", "-1000000000000000000", false},
    };
    const TableDef& def = TSTANCHOS::Def();
    // The value as the field shows it, and put into it as a program's assignment does.
    const auto shown = [](const TSTANCHOS& row, const FieldDef& f) {
        switch (f.kind) {
        case FieldKind::Text: return f.text(&row);
        case FieldKind::Integer: return QString::number(f.units(&row));
        case FieldKind::Decimal: return f.decimal(&row).ToString();
        }
        return QString();
    };
    // Text and whole numbers go through the field's own setter, decimals straight into the member.
    // The last branch takes whatever decimal is left for ENTERO, so a case for another decimal
    // field needs a branch of its own here.
    const auto put = [](TSTANCHOS& row, const FieldDef& f, const QString& value) {
        if (f.kind == FieldKind::Text) return f.set(&row, value);
        if (f.kind == FieldKind::Integer) return f.set(&row, value.toLongLong());
        const Decimal exact = *Decimal::Parse(value);
        if (f.name == QLatin1String("PORCENTAJE")) row.PORCENTAJE = exact;
        else if (f.name == QLatin1String("MONTO")) row.MONTO = exact;
        else if (f.name == QLatin1String("SALDO")) row.SALDO = exact;
        else row.ENTERO = exact;
    };
    const auto stored = [](const QString& code) {
        TSTANCHOS row;
        row.CODIGO = code;
        EXPECT_EQ(Access(row).Fetch(TSTANCHOS::KEYANC01), Level::Benign) << code.toStdString();
        return row;
    };
    enum Write { Insert, Update, UpdateChanged };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const FieldDef& f = def.Fields()[def.FieldIndex(QLatin1String(c.field))];
        const std::string label = std::string(c.field) + " " + c.value.toStdString();
        for (Write write : {Insert, Update, UpdateChanged}) {
            TSTANCHOS row;
            // Case and kind of write make the code, so C6-1 is the seventh case written by Update.
            // The 3 rows of a case cannot meet.
            row.CODIGO = QStringLiteral("C%1-%2").arg(i).arg(int(write));
            TSTANCHOS asRead = row;
            // Both updates need a row that is already stored. `asRead` is taken again after the
            // insert and before the value goes in, so that UpdateChanged finds just the one field
            // edited.
            if (write != Insert) {
                ASSERT_EQ(Access(row).Insert(), Level::Benign) << label;
                asRead = row;
            }
            const QString before = shown(row, f);
            put(row, f, c.value);
            // The record must really hold the value, also one that is too large for the column.
            // Otherwise the refusal below would prove nothing about the write.
            ASSERT_EQ(shown(row, f), c.value) << label << ": the record holds the value";
            const Level level = write == Insert ? Access(row).Insert()
                                : write == Update ? Access(row).Update()
                                                  : Access(row).UpdateChanged(asRead);
            if (c.fits) {
                EXPECT_EQ(level, Level::Benign) << label << " " << int(write) << " " << LastErrorAndReason().toStdString();
                EXPECT_EQ(shown(stored(row.CODIGO), f), c.value) << label << " " << int(write);
                continue;
            }
            EXPECT_EQ(level, Level::Notify) << label << " " << int(write);
            EXPECT_EQ(ErrorCode(), 47) << label << " " << int(write) << " " << LastErrorAndReason().toStdString();
            const QString told = LastErrorText();
            EXPECT_TRUE(told.startsWith(QStringLiteral("El registro no coincide con su definicion|"))) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("ANC:") + QLatin1String(c.field))) << told.toStdString();
            // A refused insert must leave no row at all; a refused update must leave the field as
            // it was before the value was put in.
            if (write == Insert) {
                TSTANCHOS none;
                none.CODIGO = row.CODIGO;
                EXPECT_EQ(Access(none).TryFetch(TSTANCHOS::KEYANC01), Level::Notify) << label;
            } else {
                EXPECT_EQ(shown(stored(row.CODIGO), f), before) << label << " " << int(write);
            }
        }
    }
}

TEST_P(FileManagerTest, AmountsBeyond32BitsOfCentsAreExactAsKeysAndFilters) {
    ASSERT_TRUE(db_->Open({&TSTMONTOS::Def()})) << LastErrorDetail().toStdString();
    // 2^31 cents is 21,474,836.48; 2^32 is 42,949,672.96; the last two differ
    // only in the 17th digit, where a double no longer tells them apart.
    const QStringList amounts = {"-21474836.48",     "21474836.47",        "21474836.48",       "21474836.49",
                                 "42949672.96",      "999999999999999.98", "999999999999999.99"};
    // The amounts are listed in rising order, so the codes M0 to M6 follow the key as well.
    for (int i = 0; i < amounts.size(); ++i) {
        MON = TSTMONTOS{};
        MON.MONTO = *Decimal::Parse(amounts[i]);
        MON.CODIGO = QStringLiteral("M%1").arg(i);
        ASSERT_EQ(Access<TSTMONTOS>().Insert(), Level::Benign) << amounts[i].toStdString();
    }
    for (int i = 0; i < amounts.size(); ++i) {
        MON = TSTMONTOS{};
        MON.MONTO = *Decimal::Parse(amounts[i]);
        ASSERT_EQ(Access<TSTMONTOS>().Fetch(TSTMONTOS::KEYMON01), Level::Benign) << amounts[i].toStdString();
        EXPECT_EQ(MON.CODIGO, QStringLiteral("M%1").arg(i));
        EXPECT_EQ(MON.MONTO.ToString(), amounts[i]);
        // The filter gets the amount as text, and exactly one row must match. Through a double the
        // last two amounts would be equal and count as 2.
        EXPECT_EQ(Access<TSTMONTOS>().Records({{QStringLiteral("MONTO"), Op::Equal, amounts[i]}}), 1)
            << amounts[i].toStdString();
    }
    struct Case {
        Op op;
        const char* amount;
        long long count;
    };
    // Of the 7 amounts, M2 to M6 are above 21474836.47, which makes 5, and M0 and M1 are below
    // 21474836.48. NotEqual leaves 6, where a comparison through a double would leave 5.
    const std::vector<Case> cases = {
        {Op::Greater, "21474836.47", 5},        {Op::GreaterOrEqual, "21474836.48", 5},
        {Op::Less, "21474836.48", 2},           {Op::Greater, "999999999999999.98", 1},
        {Op::NotEqual, "999999999999999.99", 6}, {Op::LessOrEqual, "-21474836.48", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Access<TSTMONTOS>().Records({{QStringLiteral("MONTO"), c.op, QString::fromLatin1(c.amount)}}), c.count)
            << c.amount;

    // Read in key order from an amount, and a page continued after a row.
    MON.MONTO = *Decimal::Parse(QStringLiteral("999999999999999.98"));
    // The buffer holds the amount of M5, and Set starts there, so two rows come and the third Next
    // finds the end.
    auto files = Access<TSTMONTOS>();
    ASSERT_EQ(files.Set(TSTMONTOS::KEYMON01), Level::Benign);
    ASSERT_EQ(files.Next(), Level::Benign);
    EXPECT_EQ(MON.CODIGO, "M5");
    ASSERT_EQ(files.Next(), Level::Benign);
    EXPECT_EQ(MON.CODIGO, "M6");
    EXPECT_EQ(files.Next(), Level::Notify);
    auto first = files.ReadPage(TSTMONTOS::KEYMON01, Direction::Forward, KeyPosition::Start(), 3);
    ASSERT_TRUE(first && first->size() == 3u);
    EXPECT_EQ(first->back().MONTO.ToString(), QStringLiteral("21474836.48"));
    // The first page ended with M2, and the position taken from it must leave that row out: the
    // four amounts from index 3 on remain.
    auto rest = files.ReadPage(TSTMONTOS::KEYMON01, Direction::Forward, files.PositionOf(TSTMONTOS::KEYMON01, first->back()), 10);
    ASSERT_TRUE(rest.has_value());
    QStringList after;
    for (const TSTMONTOS& r : *rest) after << r.MONTO.ToString();
    EXPECT_EQ(after, amounts.mid(3));
}

TEST_P(FileManagerTest, SqlMetacharactersAreStoredAsData) {
    const QStringList codes = {QStringLiteral("O'Brien"), QStringLiteral("a;b"), QStringLiteral("x -- y"),
                               QStringLiteral("back\\slash"), QStringLiteral("\"q\""), QStringLiteral("50%"),
                               QStringLiteral("a_b"), QStringLiteral("'); DROP TABLE TSTCODES; --")};
    for (const QString& c : codes) ASSERT_EQ(Add(c, 0, c), Level::Benign) << c.toStdString();
    for (const QString& c : codes) {
        TST = TSTCODES{};
        TST.CODIGO = c;
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign) << c.toStdString();
        EXPECT_EQ(TST.NOMBRE.Str(), c);
    }
    EXPECT_EQ(Access<TSTCODES>().Records(), codes.size());
    // Wildcards in a filter value are plain characters.
    EXPECT_EQ(Access<TSTCODES>().Records({{QStringLiteral("CODIGO"), Op::Contains, "%"}}), 1);
    // Of the eight codes, a_b alone has the sign. As a wildcard for one letter it would match them
    // all.
    EXPECT_EQ(Access<TSTCODES>().Records({{QStringLiteral("CODIGO"), Op::Contains, "_"}}), 1);
    // The C++ text "back\\" ends in a single backslash. It must match itself and not take away the
    // meaning of what follows it in the pattern.
    EXPECT_EQ(Access<TSTCODES>().Records({{QStringLiteral("CODIGO"), Op::StartsWith, "back\\"}}), 1);
}

// A filter on the beginning or a part of a text compares letters as keys
// do on both databases: without regard to case, ñ and accented letters
// included, and with regard to accents; a wildcard stands for one letter,
// not for one byte of it.
TEST_P(FileManagerTest, TextFiltersIgnoreTheCaseOfEveryLetterAndKeepItsAccents) {
    for (const char* code : {"PEÑALOZAAB", "Peñalver", "pena", "MUÑOZ", "Ávila", "avila"})
        ASSERT_EQ(Add(QString::fromUtf8(code)), Level::Benign) << code;
    struct Case {
        Op op;
        const char* value;
        int expected;
    };
    // "PEÑ" finds PEÑALOZAAB and Peñalver, "pen" finds pena alone because ñ is not n, and "ñ" adds
    // MUÑOZ to the first two. "á" finds Ávila and not avila, "a" the other way round.
    const Case cases[] = {
        {Op::StartsWith, "peñaloza", 1}, {Op::StartsWith, "PEÑ", 2}, {Op::StartsWith, "peñ", 2},
        {Op::StartsWith, "pen", 1},      {Op::StartsWith, "á", 1},   {Op::StartsWith, "Á", 1},
        {Op::StartsWith, "a", 1},        {Op::Contains, "ñ", 3},     {Op::Contains, "Ñ", 3},
        {Op::Contains, "ÑAL", 2},        {Op::Contains, "uño", 1},   {Op::Contains, "_", 0},
        {Op::StartsWith, "mu", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Access<TSTCODES>().Records({{QStringLiteral("CODIGO"), c.op, QString::fromUtf8(c.value)}}),
                  c.expected)
            << c.value;
}

TEST_P(FileManagerTest, FiltersAreTypedAndRejectUnknownFields) {
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Add(QStringLiteral("F%1").arg(i), i % 3), Level::Benign);
    // The conditions of a filter must all hold: group 1 or 2 leaves F1, F2, F4, F5, F7 and F8, and
    // a code below F7 drops the last two.
    Filter filter = {{QStringLiteral("GRUPO"), Op::GreaterOrEqual, 1}, {QStringLiteral("CODIGO"), Op::Less, "F7"}};
    auto page = Access<TSTCODES>().ReadPage(TSTCODES::KEYTST01, Direction::Forward, KeyPosition::Start(), 50, filter);
    ASSERT_TRUE(page.has_value());
    QStringList codes;
    for (const TSTCODES& r : *page) codes << r.CODIGO.Clipped();
    EXPECT_EQ(codes, (QStringList{"F1", "F2", "F4", "F5"}));

    // A filter that cannot be used gives -1, which a caller must not take for a count; 0 would
    // mean that no row passed. The second filter names a real field, but its text is no number.
    EXPECT_EQ(Access<TSTCODES>().Records({{QStringLiteral("GRUPO; DROP TABLE TSTCODES"), Op::Equal, 1}}), -1);
    EXPECT_EQ(Access<TSTCODES>().Records({{QStringLiteral("MONTO"), Op::Equal, "doce"}}), -1);
    EXPECT_EQ(Access<TSTCODES>().Records(), 10);
}

// Alternatives pick rows by combinations of values: a walk, a count and
// pages (whose position binds after them) take exactly those rows.
TEST_P(FileManagerTest, AlternativesTakeExactlyTheRowsOfAnyOneOfThem) {
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Add(QStringLiteral("F%1").arg(i), i % 3), Level::Benign);
    const auto code = [](const char* c) { return Predicate(QStringLiteral("CODIGO"), Op::Equal, c); };
    const auto group = [](int g) { return Predicate(QStringLiteral("GRUPO"), Op::Equal, g); };
    struct Case {
        const char* what;
        Filter filter;
        QStringList codes;
    };
    // Conditions side by side must all hold, while one alternative is enough. In the second case
    // group 0 below F5 gives F0 and F3, and group 2 adds F2, F5 and F8. AnyOf with no alternative
    // passes no row, whereas one empty alternative sets no condition and passes them all: the two
    // must not be confused.
    const Case cases[] = {
        {"one of a list", {Predicate::OneOf(QStringLiteral("CODIGO"), {"F1", "F4", "F9", "X"})}, {"F1", "F4", "F9"}},
        {"groups of conditions",
         {Predicate::AnyOf({{group(0), Predicate(QStringLiteral("CODIGO"), Op::Less, "F5")}, {group(2)}})},
         {"F0", "F2", "F3", "F5", "F8"}},
        {"with a condition beside them and a group inside one",
         {group(1), Predicate::AnyOf({{code("F1")}, {Predicate::AnyOf({{code("F4")}, {code("F7")}})}})},
         {"F1", "F4", "F7"}},
        {"the same condition twice", {Predicate::AnyOf({{group(2)}, {group(2)}})}, {"F2", "F5", "F8"}},
        {"no alternative", {Predicate::AnyOf({})}, {}},
        {"one empty alternative", {group(0), Predicate::AnyOf({{}})}, {"F0", "F3", "F6", "F9"}},
        {"a value that spells SQL", {Predicate::OneOf(QStringLiteral("CODIGO"), {"F1' OR '1' = '1"})}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto files = Access<TSTCODES>();
        ASSERT_EQ(files.Set(TSTCODES::KEYTST01, From::Start, c.filter), Level::Benign);
        QStringList walked;
        while (files.Next() == Level::Benign) walked << TST.CODIGO.Clipped();
        EXPECT_EQ(walked, c.codes);
        EXPECT_EQ(files.Records(c.filter), c.codes.size());
        QStringList paged;
        KeyPosition from = KeyPosition::Start();
        for (;;) {
            auto page = files.ReadPage(TSTCODES::KEYTST01, Direction::Forward, from, 2, c.filter);
            ASSERT_TRUE(page.has_value());
            for (const TSTCODES& r : *page) paged << r.CODIGO.Clipped();
            // A short page is the last. Stopping here also keeps back() off an empty page; with
            // four matches the pages have 2, 2 and 0 rows.
            if (page->size() < 2) break;
            from = files.PositionOf(TSTCODES::KEYTST01, page->back());
        }
        EXPECT_EQ(paged, c.codes);
    }
    // One unknown field spoils the whole filter, even though the other alternative could be used
    // by itself.
    EXPECT_EQ(Access<TSTCODES>().Records({Predicate::AnyOf({{group(1)}, {Predicate(QStringLiteral("NINGUNO"), Op::Equal, 1)}})}),
              -1);
    // Takes groups 0 and 2 away and leaves group 1: F1, F4 and F7.
    EXPECT_EQ(Access<TSTCODES>().DeleteRows({Predicate::OneOf(QStringLiteral("GRUPO"), {0, 2})}), Level::Benign);
    EXPECT_EQ(ReadAll(TSTCODES::KEYTST01), (QStringList{"F1", "F4", "F7"}));
}

TEST_P(FileManagerTest, RegetReadsTheRowOfAPageForAChange) {
    ASSERT_EQ(Add(QStringLiteral("R1"), 1, QStringLiteral("uno")), Level::Benign);
    auto page = Access<TSTCODES>().ReadPage(TSTCODES::KEYTST01, Direction::Forward, KeyPosition::Start(), 10);
    ASSERT_TRUE(page && page->size() == 1);
    // The buffer is empty at this point. Reget finds the row by the one from the page and fills
    // TST, after which Update has a row that was read to compare with.
    TST = TSTCODES{};
    ASSERT_EQ(Access<TSTCODES>().Reget(page->front()), Level::Benign);
    TST.NOMBRE = "cambiado";
    EXPECT_EQ(Access<TSTCODES>().Update(), Level::Benign);
    EXPECT_EQ(RawValue(QStringLiteral("NOMBRE"), QStringLiteral("R1")).toString(), QStringLiteral("cambiado"));
}

TEST_P(FileManagerTest, ARolledBackTransactionLeavesNoRows) {
    ASSERT_TRUE(db_->Begin());
    // A second Begin is refused, but the first transaction stays open: the insert below still
    // belongs to it and goes with the rollback.
    EXPECT_FALSE(db_->Begin());
    EXPECT_EQ(ErrorCode(), 56);
    ASSERT_EQ(Add(QStringLiteral("T1")), Level::Benign);
    ASSERT_TRUE(db_->Rollback());
    EXPECT_EQ(Access<TSTCODES>().Records(), 0);
}

TEST_P(FileManagerTest, EachThreadHasItsOwnRecordBuffer) {
    ASSERT_EQ(Add(QStringLiteral("MAIN")), Level::Benign);
    ASSERT_EQ(Add(QStringLiteral("WORKER")), Level::Benign);
    TST.CODIGO = "MAIN";
    ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    QString seenByWorker;
    std::thread worker([&] {
        seenByWorker = TST.CODIGO.Clipped();   // a fresh buffer of its own
        TST.CODIGO = "WORKER";
        ASSERT_EQ(Access<TSTCODES>().Fetch(TSTCODES::KEYTST01), Level::Benign);
    });
    worker.join();
    // The main thread's buffer held MAIN when the worker started, and the worker saw an empty one.
    // Its fetch of WORKER has left the main thread's row alone.
    EXPECT_TRUE(seenByWorker.isEmpty());
    EXPECT_EQ(TST.CODIGO, "MAIN");
}

// Runs the cases once for each backend and names them after it. gtest accepts letters, digits and
// underscores in such a name. Without a test server the MariaDB half is skipped in SetUp.
INSTANTIATE_TEST_SUITE_P(Databases, FileManagerTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

}  // namespace
