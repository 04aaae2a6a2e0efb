// The paths the windows, lists, books and exports take through the data
// layer, each beside the plainest fast code on the same C library and the
// same table: SQLite's C API always, libmariadb's prepared statements when a
// MariaDB server's socket is given (as the tests take it). Before timing,
// each pair is run once and must give the same rows. Ours and raw take
// turns run by run (bench/PairedRuns.h); the median of the pairs' ratios is
// printed at the end with its target.
//   MERIDAN_BENCH_ROWS=1000000 build/bench/data_bench
//   MERIDAN_TEST_MARIADB_SOCKET=/path/mysql.sock MERIDAN_BENCH_ROWS=1000000 build/bench/data_bench
#include "bench/PairedRuns.h"
#include "common/data/FileManager.h"
#include "common/data/TextCollation.h"
#include "common/ui/BrowseSource.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <mysql.h>
#include <random>
#include <sqlite3.h>
#include <string>
#include <cstring>

namespace {

struct BENCHROWS {
    using Record = BENCHROWS;
    CString<21> CODIGO;
    CString<41> NOMBRE;
    Long GRUPO = 0;
    Dec<17, 2> MONTO;

    static inline const KeyName KEYBEN01{"KEYBEN01"};

    static const TableDef& Def() {
        static const TableDef def = Describe("BENCHROWS");
        return def;
    }
    static TableDef Describe(const char* name) {
        return TableDef::Of<BENCHROWS>(QString::fromLatin1(name), "BEN")
            .Field("CODIGO", &BENCHROWS::CODIGO)
            .Field("NOMBRE", &BENCHROWS::NOMBRE)
            .Field("GRUPO", &BENCHROWS::GRUPO)
            .Field("MONTO", &BENCHROWS::MONTO)
            .Key("KEYBEN01", {"CODIGO"}, KeyKind::Unique);
    }
    static BENCHROWS& Buffer();
};
thread_local BENCHROWS BEN;
BENCHROWS& BENCHROWS::Buffer() { return BEN; }

// The table the inserts go to: the same fields, empty at the start.
struct BENCHINS : BENCHROWS {
    using Record = BENCHINS;
    static const TableDef& Def() {
        static const TableDef def = Describe("BENCHINS");
        return def;
    }
    static BENCHINS& Buffer();
};
thread_local BENCHINS INS;
BENCHINS& BENCHINS::Buffer() { return INS; }

// A row as the raw code reads it: what a record holds.
struct Row {
    QString code, name;
    qlonglong group = 0;
    qlonglong cents = 0;
    bool operator==(const Row&) const = default;
};

Row RowOf(const BENCHROWS& r) { return {r.CODIGO.Clipped(), r.NOMBRE.Clipped(), r.GRUPO, qlonglong(r.MONTO.Value().UnitsAt(2))}; }

int RowCount() { return bench::RowCount(1000000); }

QString CodeOf(int i) { return QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')); }
QString NameOf(int i) { return QStringLiteral("Producto de prueba %1").arg(i); }
constexpr int kInserts = 1000;
constexpr int kUpdates = 200;

// "-123.45" to cents, as plain code reads a DECIMAL(17,2) the server gives as text.
qlonglong Cents(const char* text, unsigned long length) {
    qlonglong v = 0;
    bool negative = false;
    for (unsigned long i = 0; i < length; ++i) {
        if (text[i] == '-') negative = true;
        else if (text[i] != '.') v = v * 10 + (text[i] - '0');
    }
    return negative ? -v : v;
}

// The raw code of one engine: the same operations straight on its C library.
class Raw {
public:
    virtual ~Raw() = default;
    virtual Row Fetch(const QString& code) = 0;
    virtual std::vector<Row> Page(const QString& after, int limit) = 0;
    // Every row in key order, each handed to `row` when given (the check):
    // the number of rows.
    virtual long long Walk(const std::function<void(const Row&)>& row) = 0;
    virtual bool Begin() = 0;
    virtual bool Commit() = 0;
    virtual bool Insert(const Row& row) = 0;   // into BENCHINSRAW
    // Reads the row, renames it, writes it back unless it changed meanwhile.
    virtual bool CheckedUpdate(const QString& code, const QString& name) = 0;
    virtual std::vector<Row> Inserted(const char* table) = 0;
    // Before each timed run: what the previous run left for later is done
    // now, so that it weighs on neither side.
    virtual bool Settle() { return true; }
};

class RawSqlite final : public Raw {
public:
    // Opened as the data layer opens its own connection: one thread uses
    // it, so SQLite takes no lock of its own around each call.
    explicit RawSqlite(const QString& file) {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
                SQLITE_OK ||
            !RegisterTextCollation(db_))
            std::abort();
        sqlite3_busy_timeout(db_, 5000);
        fetch_ = Prepare("SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHROWS WHERE CODIGO = ? LIMIT 1");
        page_ = Prepare("SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHROWS WHERE CODIGO > ? ORDER BY CODIGO LIMIT ?");
        walk_ = Prepare("SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHROWS ORDER BY CODIGO");
        insert_ = Prepare("INSERT INTO BENCHINSRAW (CODIGO, NOMBRE, GRUPO, MONTO) VALUES (?, ?, ?, ?)");
        update_ = Prepare("UPDATE BENCHROWS SET NOMBRE = ? WHERE CODIGO = ? AND CODIGO IS ? COLLATE BINARY AND "
                          "NOMBRE IS ? COLLATE BINARY AND GRUPO IS ? AND MONTO IS ?");
    }
    ~RawSqlite() override {
        for (sqlite3_stmt* s : {fetch_, page_, walk_, insert_, update_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    // The log the previous run's writes grew is copied into the file, so
    // that no run's commit pays the checkpoint of another run's pages.
    bool Settle() override {
        return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
    }

    Row Fetch(const QString& code) override {
        BindText(fetch_, 1, code);
        Row row;
        if (sqlite3_step(fetch_) == SQLITE_ROW) row = Read(fetch_);
        sqlite3_reset(fetch_);
        return row;
    }
    std::vector<Row> Page(const QString& after, int limit) override {
        BindText(page_, 1, after);
        sqlite3_bind_int(page_, 2, limit);
        std::vector<Row> rows;
        while (sqlite3_step(page_) == SQLITE_ROW) rows.push_back(Read(page_));
        sqlite3_reset(page_);
        return rows;
    }
    long long Walk(const std::function<void(const Row&)>& row) override {
        long long count = 0;
        while (sqlite3_step(walk_) == SQLITE_ROW) {
            const Row read = Read(walk_);
            if (row) row(read);
            ++count;
        }
        sqlite3_reset(walk_);
        return count;
    }
    bool Begin() override { return sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool Commit() override { return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool Insert(const Row& row) override {
        BindText(insert_, 1, row.code);
        BindText(insert_, 2, row.name);
        sqlite3_bind_int64(insert_, 3, row.group);
        sqlite3_bind_int64(insert_, 4, row.cents);
        const bool ok = sqlite3_step(insert_) == SQLITE_DONE;
        sqlite3_reset(insert_);
        return ok;
    }
    bool CheckedUpdate(const QString& code, const QString& name) override {
        const Row read = Fetch(code);
        BindText(update_, 1, name);
        BindText(update_, 2, read.code);
        BindText(update_, 3, read.code);
        BindText(update_, 4, read.name);
        sqlite3_bind_int64(update_, 5, read.group);
        sqlite3_bind_int64(update_, 6, read.cents);
        const bool ok = sqlite3_step(update_) == SQLITE_DONE && sqlite3_changes(db_) == 1;
        sqlite3_reset(update_);
        return ok;
    }
    std::vector<Row> Inserted(const char* table) override {
        sqlite3_stmt* s = Prepare(QByteArray("SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM ") + table + " ORDER BY CODIGO");
        std::vector<Row> rows;
        while (sqlite3_step(s) == SQLITE_ROW) rows.push_back(Read(s));
        sqlite3_finalize(s);
        return rows;
    }

private:
    sqlite3_stmt* Prepare(const QByteArray& text) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, text.constData(), -1, &s, nullptr) != SQLITE_OK) std::abort();
        return s;
    }
    static void BindText(sqlite3_stmt* s, int index, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(s, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    static QString Text(sqlite3_stmt* s, int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                 sqlite3_column_bytes(s, column));
    }
    static Row Read(sqlite3_stmt* s) {
        return {Text(s, 0), Text(s, 1), sqlite3_column_int64(s, 2), sqlite3_column_int64(s, 3)};
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt *fetch_ = nullptr, *page_ = nullptr, *walk_ = nullptr, *insert_ = nullptr, *update_ = nullptr;
};

// A prepared statement with its bound parameters and result buffers.
class MyStatement {
public:
    MyStatement(MYSQL* mysql, const char* text, int parameters) : statement_(mysql_stmt_init(mysql)) {
        if (mysql_stmt_prepare(statement_, text, strlen(text)) != 0) std::abort();
        params_.resize(parameters);
        texts_.resize(parameters);
        ints_.resize(parameters);
        MYSQL_RES* meta = mysql_stmt_result_metadata(statement_);
        if (!meta) return;
        mysql_free_result(meta);
        results_.resize(4);
        for (int i : {0, 1, 3}) {
            results_[i].buffer_type = MYSQL_TYPE_STRING;
            results_[i].buffer = buffers_[i];
            results_[i].buffer_length = sizeof buffers_[i];
            results_[i].length = &lengths_[i];
        }
        results_[2].buffer_type = MYSQL_TYPE_LONGLONG;
        results_[2].buffer = &group_;
        mysql_stmt_bind_result(statement_, results_.data());
    }
    ~MyStatement() { mysql_stmt_close(statement_); }

    void Text(int i, const QString& text) {
        texts_[i] = text.toUtf8();
        params_[i] = MYSQL_BIND{};
        params_[i].buffer_type = MYSQL_TYPE_STRING;
        params_[i].buffer = texts_[i].data();
        params_[i].buffer_length = texts_[i].size();
    }
    void Int(int i, qlonglong value) {
        ints_[i] = value;
        params_[i] = MYSQL_BIND{};
        params_[i].buffer_type = MYSQL_TYPE_LONGLONG;
        params_[i].buffer = &ints_[i];
    }
    bool Execute(bool stored = true) {
        if (!params_.empty()) mysql_stmt_bind_param(statement_, params_.data());
        if (mysql_stmt_execute(statement_) != 0) return false;
        return !stored || results_.empty() || mysql_stmt_store_result(statement_) == 0;
    }
    bool Fetch() { return mysql_stmt_fetch(statement_) == 0; }
    void Free() { mysql_stmt_free_result(statement_); }
    Row Read() const {
        return {QString::fromUtf8(buffers_[0], lengths_[0]), QString::fromUtf8(buffers_[1], lengths_[1]), group_,
                Cents(buffers_[3], lengths_[3])};
    }
    long long Affected() const { return (long long)mysql_stmt_affected_rows(statement_); }

private:
    MYSQL_STMT* statement_;
    std::vector<MYSQL_BIND> params_, results_;
    std::vector<QByteArray> texts_;
    std::vector<long long> ints_;
    char buffers_[4][256] = {};
    unsigned long lengths_[4] = {};
    long long group_ = 0;
};

class RawMariaDb final : public Raw {
public:
    RawMariaDb(const QString& socket, const QString& database) : mysql_(mysql_init(nullptr)) {
        mysql_optionsv(mysql_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (!mysql_real_connect(mysql_, nullptr, "root", "", database.toUtf8().constData(), 0,
                                socket.toUtf8().constData(), CLIENT_FOUND_ROWS))
            std::abort();
        fetch_ = std::make_unique<MyStatement>(
            mysql_, "SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHROWS WHERE CODIGO = ? LIMIT 1", 1);
        page_ = std::make_unique<MyStatement>(
            mysql_, "SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHROWS WHERE CODIGO > ? ORDER BY CODIGO LIMIT ?", 2);
        walk_ = std::make_unique<MyStatement>(mysql_, "SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHROWS ORDER BY CODIGO", 0);
        insert_ = std::make_unique<MyStatement>(
            mysql_, "INSERT INTO BENCHINSRAW (CODIGO, NOMBRE, GRUPO, MONTO) VALUES (?, ?, ?, ?)", 4);
        update_ = std::make_unique<MyStatement>(
            mysql_,
            "UPDATE BENCHROWS SET NOMBRE = ? WHERE CODIGO = ? AND CODIGO COLLATE utf8mb4_bin <=> ? AND NOMBRE "
            "COLLATE utf8mb4_bin <=> ? AND GRUPO <=> ? AND MONTO <=> CAST(? AS DECIMAL(17,2))",
            6);
    }
    ~RawMariaDb() override {
        fetch_.reset(), page_.reset(), walk_.reset(), insert_.reset(), update_.reset();
        mysql_close(mysql_);
    }

    Row Fetch(const QString& code) override {
        fetch_->Text(0, code);
        Row row;
        if (fetch_->Execute() && fetch_->Fetch()) row = fetch_->Read();
        fetch_->Free();
        return row;
    }
    std::vector<Row> Page(const QString& after, int limit) override {
        page_->Text(0, after);
        page_->Int(1, limit);
        std::vector<Row> rows;
        if (page_->Execute())
            while (page_->Fetch()) rows.push_back(page_->Read());
        page_->Free();
        return rows;
    }
    long long Walk(const std::function<void(const Row&)>& row) override {
        long long count = 0;
        // One statement, its rows streamed as they come.
        if (walk_->Execute(false))
            while (walk_->Fetch()) {
                const Row read = walk_->Read();
                if (row) row(read);
                ++count;
            }
        walk_->Free();
        return count;
    }
    bool Begin() override { return mysql_query(mysql_, "START TRANSACTION") == 0; }
    bool Commit() override { return mysql_commit(mysql_) == 0; }
    bool Insert(const Row& row) override {
        insert_->Text(0, row.code);
        insert_->Text(1, row.name);
        insert_->Int(2, row.group);
        insert_->Text(3, Decimal::FromUnits(row.cents, 2).ToString());
        return insert_->Execute();
    }
    bool CheckedUpdate(const QString& code, const QString& name) override {
        const Row read = Fetch(code);
        update_->Text(0, name);
        update_->Text(1, read.code);
        update_->Text(2, read.code);
        update_->Text(3, read.name);
        update_->Int(4, read.group);
        update_->Text(5, Decimal::FromUnits(read.cents, 2).ToString());
        return update_->Execute() && update_->Affected() == 1;
    }
    std::vector<Row> Inserted(const char* table) override {
        const QByteArray text = QByteArray("SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM ") + table + " ORDER BY CODIGO";
        MyStatement all(mysql_, text.constData(), 0);
        std::vector<Row> rows;
        if (all.Execute())
            while (all.Fetch()) rows.push_back(all.Read());
        return rows;
    }

private:
    MYSQL* mysql_;
    std::unique_ptr<MyStatement> fetch_, page_, walk_, insert_, update_;
};

// One engine's database, built once per process: the schema through the
// data layer, the rows through the raw connection in one transaction.
struct Engine {
    QString name;
    std::unique_ptr<Database> db;
    std::unique_ptr<Raw> raw;
    int rows = RowCount();
    int round = 0;   // tells apart the codes of each round of inserts
};

const TableDef& RawInsertTable() {
    static const TableDef def = BENCHROWS::Describe("BENCHINSRAW");
    return def;
}

void Fill(Engine& e) {
    if (!e.db->Open({&BENCHROWS::Def(), &BENCHINS::Def(), &RawInsertTable()})) std::abort();
    e.raw->Begin();
    for (int i = 0; i < e.rows; ++i)
        if (!e.raw->Insert({CodeOf(i), NameOf(i), i % 100, 12345 + i})) std::abort();
    e.raw->Commit();
    QSqlQuery move(e.db->Connection());
    if (!move.exec(QStringLiteral("INSERT INTO BENCHROWS (CODIGO, NOMBRE, GRUPO, MONTO) "
                                  "SELECT CODIGO, NOMBRE, GRUPO, MONTO FROM BENCHINSRAW")) ||
        !move.exec(QStringLiteral("DELETE FROM BENCHINSRAW")))
        std::abort();
}

std::unique_ptr<Engine> SqliteEngine(const QString& folder) {
    auto e = std::make_unique<Engine>();
    e->name = QStringLiteral("SQLite");
    ConnectionSettings settings;
    settings.folder = folder;
    e->db = std::make_unique<Database>(settings);
    if (!e->db->Open({&BENCHROWS::Def(), &BENCHINS::Def(), &RawInsertTable()})) std::abort();
    e->raw = std::make_unique<RawSqlite>(folder + QStringLiteral("/Meridan.db"));
    Fill(*e);
    return e;
}

// A database of its own on the server, dropped at the end.
class ServerDatabase {
public:
    explicit ServerDatabase(QString socket) : socket_(std::move(socket)) {
        name_ = QStringLiteral("meridan_bench_%1").arg(QCoreApplication::applicationPid());
        Admin("CREATE DATABASE " + name_.toUtf8() + " CHARACTER SET utf8mb4");
    }
    ~ServerDatabase() { Admin("DROP DATABASE IF EXISTS " + name_.toUtf8()); }
    const QString& Name() const { return name_; }

private:
    void Admin(const QByteArray& statement) {
        MYSQL* mysql = mysql_init(nullptr);
        if (!mysql_real_connect(mysql, nullptr, "root", "", nullptr, 0, socket_.toUtf8().constData(), 0) ||
            mysql_query(mysql, statement.constData()) != 0)
            std::abort();
        mysql_close(mysql);
    }
    QString socket_, name_;
};

std::unique_ptr<Engine> MariaDbEngine(const QString& socket, const QString& database) {
    auto e = std::make_unique<Engine>();
    e->name = QStringLiteral("MariaDB");
    ConnectionSettings settings;
    settings.driver = QStringLiteral("MariaDB");
    settings.socket = socket;
    settings.user = QStringLiteral("root");
    settings.database = database;
    e->db = std::make_unique<Database>(settings);
    if (!e->db->Open({&BENCHROWS::Def(), &BENCHINS::Def(), &RawInsertTable()})) std::abort();
    e->raw = std::make_unique<RawMariaDb>(socket, database);
    Fill(*e);
    return e;
}

// The operations through the data layer, as the program calls them.
namespace ours {
Row Fetch(const QString& code) {
    BEN.CODIGO = code;
    if (Access<BENCHROWS>().Fetch(BENCHROWS::KEYBEN01) != Level::Benign) return {};
    return RowOf(BEN);
}

// A window's page: the records, as the window keeps them.
std::vector<BENCHROWS> Page(const QString& after, int limit) {
    BENCHROWS at;
    at.CODIGO = after;
    auto files = Access<BENCHROWS>();
    return files.ReadPage(BENCHROWS::KEYBEN01, Direction::Forward, files.PositionOf(BENCHROWS::KEYBEN01, at), limit)
        .value_or(std::vector<BENCHROWS>{});
}

// A list's page: the rows as the list model keeps them.
std::vector<BrowseSource::Row> BrowsePage(BrowseSource& source, const QString& after, int limit) {
    BrowseSource::Row at = source.Table().Blank();
    at[0] = after;
    return source.Read(source.After(at), true, limit).value_or(std::vector<BrowseSource::Row>{});
}

// What each side keeps of a row, as the raw code's rows, to compare them.
std::vector<Row> RowsOf(const std::vector<BENCHROWS>& records) {
    std::vector<Row> rows;
    for (const BENCHROWS& r : records) rows.push_back(RowOf(r));
    return rows;
}
std::vector<Row> RowsOf(const std::vector<BrowseSource::Row>& values) {
    std::vector<Row> rows;
    for (const BrowseSource::Row& r : values)
        rows.push_back({r[0].toString(), r[1].toString(), r[2].toLongLong(), r[3].toLongLong()});
    return rows;
}

// Every row in key order, into the thread's record, each handed to `row`
// as the raw code reads it when given (the check): the number of rows.
long long Walk(const std::function<void(const Row&)>& row) {
    auto files = Access<BENCHROWS>();
    long long count = 0;
    files.Set(BENCHROWS::KEYBEN01, From::Start);
    while (files.Next() == Level::Benign) {
        if (row) row(RowOf(BEN));
        ++count;
    }
    return count;
}

bool Insert(const Row& row) {
    INS.CODIGO = row.code;
    INS.NOMBRE = row.name;
    INS.GRUPO = Long(row.group);
    INS.MONTO = Decimal::FromUnits(row.cents, 2);
    return Access<BENCHINS>().Insert() == Level::Benign;
}

bool CheckedUpdate(const QString& code, const QString& name) {
    BEN.CODIGO = code;
    if (Access<BENCHROWS>().Fetch(BENCHROWS::KEYBEN01) != Level::Benign) return false;
    BEN.NOMBRE = name;
    return Access<BENCHROWS>().Update() == Level::Benign;
}
}  // namespace ours

// One run of each path: enough operations to time a pair well.
constexpr int kFetches = 2000;
constexpr int kPages = 200;

// The operations of one run, ours or raw, on one engine.
struct Runs {
    Engine* e;
    bool raw;

    bool Fetches() const {
        std::mt19937 random(1);
        for (int i = 0; i < kFetches; ++i) {
            const QString code = CodeOf(int(random() % e->rows));
            if ((raw ? e->raw->Fetch(code) : ours::Fetch(code)).code != code) return false;
        }
        return true;
    }
    // Each side keeps its page as it reads it: ours as records or as the
    // list's values, raw as its own rows (CheckSameOutputs compares them).
    bool Pages(int first) const {
        const QString after = CodeOf(first);
        for (int i = 0; i < kPages; ++i)
            if ((raw ? e->raw->Page(after, 50).size() : ours::Page(after, 50).size()) != 50) return false;
        return true;
    }
    bool BrowsePages(BrowseSource& source, int first) const {
        const QString after = CodeOf(first);
        for (int i = 0; i < kPages; ++i)
            if ((raw ? e->raw->Page(after, 50).size() : ours::BrowsePage(source, after, 50).size()) != 50) return false;
        return true;
    }
    bool Walk() const { return (raw ? e->raw->Walk({}) : ours::Walk({})) == e->rows; }
    bool Inserts() const {
        const int round = e->round++;
        bool ok = raw ? e->raw->Begin() : e->db->Begin();
        for (int i = 0; i < kInserts && ok; ++i) {
            const Row row{QStringLiteral("R%1-%2").arg(round).arg(i, 4, 10, QLatin1Char('0')), NameOf(i), i % 7, i * 101};
            ok = raw ? e->raw->Insert(row) : ours::Insert(row);
        }
        return ok && (raw ? e->raw->Commit() : e->db->Commit());
    }
    bool Updates() const {
        std::mt19937 random(e->round++);
        bool ok = raw ? e->raw->Begin() : e->db->Begin();
        for (int i = 0; i < kUpdates && ok; ++i) {
            const QString code = CodeOf(int(random() % e->rows));
            const QString name = QStringLiteral("Renombrado %1").arg(e->round * kUpdates + i);
            ok = raw ? e->raw->CheckedUpdate(code, name) : ours::CheckedUpdate(code, name);
        }
        return ok && (raw ? e->raw->Commit() : e->db->Commit());
    }
};

// Each pair must give the same rows before it is timed.
void CheckSameOutputs(Engine& e) {
    e.db->MakeCurrent();
    auto require = [&e](bool same, const char* what) {
        if (same) return;
        std::fprintf(stderr, "%s: ours and raw differ on %s\n", qPrintable(e.name), what);
        std::exit(1);
    };
    require(ours::Fetch(CodeOf(7)) == e.raw->Fetch(CodeOf(7)), "fetch");
    BrowseSource source{RecordHandle(BEN)};
    source.SetOrder({QStringLiteral("KEYBEN01"), -1, false, {}});
    for (const QString& after : {CodeOf(10), CodeOf(e.rows - 60)}) {
        const std::vector<Row> page = e.raw->Page(after, 50);
        require(ours::RowsOf(ours::Page(after, 50)) == page, "page");
        require(ours::RowsOf(ours::BrowsePage(source, after, 50)) == page, "list page");
    }
    // Every row of the walk, field by field, against the raw code's.
    std::vector<Row> rawRows;
    e.raw->Walk([&rawRows](const Row& row) { rawRows.push_back(row); });
    size_t walked = 0;
    bool sameRows = true;
    ours::Walk([&](const Row& row) { sameRows = sameRows && walked < rawRows.size() && rawRows[walked++] == row; });
    require(sameRows && walked == rawRows.size() && walked == size_t(e.rows), "walk");
    rawRows = {};
    // One transaction after the other: on SQLite the two connections share one writer.
    bool ok = e.db->Begin();
    for (int i = 0; i < 20 && ok; ++i) ok = ours::Insert({QStringLiteral("C%1").arg(i), NameOf(i), i, -i * 1000003});
    ok = ok && e.db->Commit() && e.raw->Begin();
    for (int i = 0; i < 20 && ok; ++i) ok = e.raw->Insert({QStringLiteral("C%1").arg(i), NameOf(i), i, -i * 1000003});
    require(ok && e.raw->Commit(), "inserts");
    require(e.raw->Inserted("BENCHINS") == e.raw->Inserted("BENCHINSRAW"), "inserted rows");
    require(ours::CheckedUpdate(CodeOf(3), QStringLiteral("Primero")) && e.raw->Fetch(CodeOf(3)).name == "Primero",
            "checked update");
    require(e.raw->CheckedUpdate(CodeOf(3), QStringLiteral("Segundo")) && ours::Fetch(CodeOf(3)).name == "Segundo",
            "raw checked update");
}

// A list's page read through the list model's source, as the list reads it.
struct ListSource {
    ListSource() { source.SetOrder({QStringLiteral("KEYBEN01"), -1, false, {}}); }
    BrowseSource source{RecordHandle(BEN)};
};

// Every path of one engine as pairs of ours and raw, with the figure each
// must reach: `label`, benchmark name and target.
struct Target {
    std::string label, name;
    double target;
};

std::vector<Target> RegisterPaths(Engine& e, ListSource& list) {
    const std::string engine = e.name.toStdString();
    const bool server = e.db->IsServer();
    const double target = server ? 1.5 : 1.3;
    std::vector<Target> targets;
    const auto add = [&](const std::string& path, double goal, std::function<bool(const Runs&)> run) {
        const std::string name = engine + "/" + path;
        Engine* engineOf = &e;
        bench::RegisterPairs(
            name,
            [engineOf, run] {
                engineOf->db->MakeCurrent();
                return run(Runs{engineOf, false});
            },
            [engineOf, run] { return run(Runs{engineOf, true}); }, [engineOf] { return engineOf->raw->Settle(); });
        targets.push_back({engine + " " + path, name, goal});
    };
    const int nearEnd = e.rows - 60;
    add("fetch by key", target, [](const Runs& r) { return r.Fetches(); });
    add("page of 50 (start)", target, [](const Runs& r) { return r.Pages(10); });
    add("page of 50 (end)", target, [nearEnd](const Runs& r) { return r.Pages(nearEnd); });
    add("list page of 50 (start)", target, [&list](const Runs& r) { return r.BrowsePages(list.source, 10); });
    add("list page of 50 (end)", target, [&list, nearEnd](const Runs& r) { return r.BrowsePages(list.source, nearEnd); });
    add("sequential walk", target, [](const Runs& r) { return r.Walk(); });
    add("inserts in one transaction", target, [](const Runs& r) { return r.Inserts(); });
    add("checked updates in one transaction", target, [](const Runs& r) { return r.Updates(); });
    return targets;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    std::vector<std::unique_ptr<Engine>> engines;
    engines.push_back(SqliteEngine(folder.path()));
    std::unique_ptr<ServerDatabase> server;
    const QString socket = qEnvironmentVariable("MERIDAN_TEST_MARIADB_SOCKET");
    if (!socket.isEmpty()) {
        server = std::make_unique<ServerDatabase>(socket);
        engines.push_back(MariaDbEngine(socket, server->Name()));
    }
    std::vector<Target> targets;
    std::vector<std::unique_ptr<ListSource>> lists;
    for (const auto& e : engines) {
        CheckSameOutputs(*e);
        e->db->MakeCurrent();
        lists.push_back(std::make_unique<ListSource>());
        for (Target& t : RegisterPaths(*e, *lists.back())) targets.push_back(std::move(t));
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nMedians of the pairs' ratios (ours / raw C library), %d rows:\n", RowCount());
    for (const Target& t : targets) reporter.PrintRatio(t.label.c_str(), t.name, t.target);
    benchmark::Shutdown();
    lists.clear();
    engines.clear();
    return 0;
}
