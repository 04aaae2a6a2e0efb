// Reads on SQLite skip Qt SQL and go straight through SQLite's C API: they
// must give the values Qt SQL gives, whatever another program stored, and
// report a refused read with the same error numbers.
#include "common/data/FileManager.h"
#include "common/data/SqlSupport.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/data/TestTables.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class SqliteReadTest : public ::testing::Test {
protected:
    void OpenWith(const TableDef& def) {
        db_ = files_.Make();
        ASSERT_TRUE(db_->Open({&def})) << LastErrorDetail().toStdString();
        db_->MakeCurrent();
    }
    void TearDown() override { db_.reset(); }

    void Run(const QString& statement) {
        QSqlQuery q(db_->Connection());
        ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
    }

    // The rows of a statement as Qt SQL returns them (decimals at high precision).
    std::vector<sql::Values> ThroughQt(const QString& statement, int columns) {
        QSqlQuery q(db_->Connection());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        EXPECT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        std::vector<sql::Values> rows;
        while (q.next()) {
            sql::Values row;
            for (int i = 0; i < columns; ++i) row.push_back(q.value(i));
            rows.push_back(row);
        }
        return rows;
    }

    // The same value, of the same type (QVariant equality alone lets a
    // number equal its text).
    static void ExpectSame(const QVariant& direct, const QVariant& qt, size_t row, int column) {
        EXPECT_EQ(QByteArray(direct.typeName()).toStdString(), QByteArray(qt.typeName()).toStdString())
            << "row " << row << ", column " << column;
        EXPECT_EQ(direct.isNull(), qt.isNull()) << "row " << row << ", column " << column;
        EXPECT_EQ(direct, qt) << "row " << row << ", column " << column;
    }

    TestDatabase files_{Backend::SQLite};
    std::unique_ptr<Database> db_;
};

TEST_F(SqliteReadTest, ValuesAndFieldValuesAreWhatQtSqlGivesForAnythingStored) {
    OpenWith(TSTCODES::Def());
    // What our programs write, and what another program may have left:
    // blanks at the end, empty texts, bytes, text and fractions in number columns.
    Run(QStringLiteral("INSERT INTO TSTCODES (CODIGO, NOMBRE, GRUPO, MONTO, FECHA, ACTIVO) VALUES "
                       "('A1', 'Añejo ÁÉÍ', 3, 123456789012345678, 80000, 1), "
                       "('B2', '', -7, 0, 0, 0), "
                       "('C3', 'con blancos   ', '12abc', 1.5, ' 44', 255), "
                       "('D4', X'41FF42', 9223372036854775807, -12345, 2.0, -1)"));
    const TableDef& def = TSTCODES::Def();
    const int columns = int(def.Fields().size());
    const QString statement = QStringLiteral("SELECT %1 FROM TSTCODES ORDER BY CODIGO").arg(sql::ColumnList(*db_, def));

    const auto direct = sql::SelectRows(*db_, statement, {}, columns);
    ASSERT_TRUE(direct.has_value());
    const auto expected = ThroughQt(statement, columns);
    ASSERT_EQ(direct->size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r)
        for (int c = 0; c < columns; ++c)
            ExpectSame((*direct)[r][c], expected[r][c], r, c);

    size_t r = 0;
    ASSERT_TRUE(sql::Select(*db_, statement, {}, [&](const sql::RowReader& row) {
        for (int c = 0; c < columns; ++c)
            EXPECT_EQ(row.Field(def.Fields()[c], c), sql::FromDb(*db_, def.Fields()[c], expected[r][c]))
                << "row " << r << ", column " << c;
        ++r;
    }));
    EXPECT_EQ(r, expected.size());
}

TEST_F(SqliteReadTest, NullsFractionsAndBytesOfAnyStatementMatchQtSql) {
    OpenWith(TSTCODES::Def());
    const QString statement = QStringLiteral("SELECT NULL, 2.25, X'00FF', '', 'ñ', -1");
    const auto direct = sql::SelectRows(*db_, statement, {}, 6);
    ASSERT_TRUE(direct.has_value());
    const auto expected = ThroughQt(statement, 6);
    ASSERT_EQ(direct->size(), 1u);
    ASSERT_EQ(expected.size(), 1u);
    for (int c = 0; c < 6; ++c) ExpectSame((*direct)[0][c], expected[0][c], 0, c);

    Run(QStringLiteral("CREATE TABLE NUMEROS (N INTEGER, D DECIMAL(17,2))"));
    Run(QStringLiteral("INSERT INTO NUMEROS VALUES (NULL, NULL)"));
    const QString declared = QStringLiteral("SELECT N, D FROM NUMEROS");
    const auto nulls = sql::SelectRows(*db_, declared, {}, 2);
    ASSERT_TRUE(nulls.has_value());
    ASSERT_EQ(nulls->size(), 1u);
    const auto expectedNulls = ThroughQt(declared, 2);
    for (int c = 0; c < 2; ++c) ExpectSame((*nulls)[0][c], expectedNulls[0][c], 0, c);
}

TEST_F(SqliteReadTest, BoundValuesAreDataAndNullTextBindsAsNull) {
    OpenWith(TSTCODES::Def());
    Run(QStringLiteral("INSERT INTO TSTCODES (CODIGO, NOMBRE) VALUES ('x''; DROP TABLE TSTCODES; --', 'raro')"));
    const auto found = sql::SelectRows(*db_, QStringLiteral("SELECT NOMBRE FROM TSTCODES WHERE CODIGO = ? AND ? IS NULL"),
                                       {QStringLiteral("X'; drop table tstcodes; --"), QString()}, 1);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front()[0].toString(), QStringLiteral("raro"));
}

TEST_F(SqliteReadTest, AReadTheDatabaseRefusesSetsTheDriverErrorAndNothingIsRead) {
    // A file without the table: the statement cannot even be prepared.
    OpenWith(TSTCODESOLD::Def());
    Run(QStringLiteral("DROP TABLE TSTCODES"));

    auto page = Access<TSTCODES>().ReadPage(TSTCODES::KEYTST01, Direction::Forward, KeyPosition::Start(), 10);
    EXPECT_FALSE(page.has_value());
    EXPECT_EQ(ErrorCode(), 90);
    EXPECT_EQ(LastErrorText(), QStringLiteral("FileDriver: Error"));
    EXPECT_EQ(LastErrorDetail(), "No existe la tabla TSTCODES");

    TST.CODIGO = QStringLiteral("A1");
    EXPECT_EQ(Access<TSTCODES>().TryFetch(TSTCODES::KEYTST01), Level::Fatal);
    EXPECT_EQ(ErrorCode(), 90);
}

}  // namespace
