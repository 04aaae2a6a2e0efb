#pragma once
// The plain SQL the book benchmarks compare with, on either engine through
// its own C library: SQLite's C API on the company's file, or libmariadb's
// prepared statements on the test server. Decimals travel as units of
// their places: SQLite keeps them so, the server as DECIMAL text.
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mysql.h>
#include <sqlite3.h>
#include <unistd.h>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// One prepared statement. Parameters count from 1, columns from 0. Step()
// runs it (the first call after binding) and moves to the next row; at the
// end it answers false and the statement is ready to be bound again.
class RawStatement {
public:
    virtual ~RawStatement() = default;
    virtual void Int(int parameter, long long value) = 0;
    virtual void Text(int parameter, std::string_view text) = 0;
    virtual void Units(int parameter, long long units, int places) = 0;
    virtual bool Step() = 0;
    virtual long long IntAt(int column) const = 0;
    virtual std::string_view TextAt(int column) const = 0;
    virtual long long UnitsAt(int column, int places) const = 0;
    virtual bool NullAt(int column) const = 0;
    // A statement that returns no rows, run to its end; aborts on failure.
    void Run() {
        while (Step()) {}
    }
    std::string String(int column) const { return std::string(TextAt(column)); }
};

// How a query's rows reach the client on the server: streamed as they are
// read, or stored first, so that other statements may run while they are
// read (SQLite needs neither).
enum class Rows { Streamed, Stored };

class RawDb {
public:
    virtual ~RawDb() = default;
    virtual std::unique_ptr<RawStatement> Prepare(const std::string& sql, Rows rows = Rows::Streamed) = 0;
    virtual void Exec(const char* sql) = 0;
    // What makes a text comparison exact (letter case counts).
    virtual const char* Binary() const = 0;
};

// ------------------------------------------------------------------ SQLite

class SqliteStatement final : public RawStatement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &s_, nullptr) != SQLITE_OK) Fail(sql.c_str());
    }
    ~SqliteStatement() override { sqlite3_finalize(s_); }
    void Int(int p, long long value) override { sqlite3_bind_int64(s_, p, value); }
    void Text(int p, std::string_view text) override {
        sqlite3_bind_text(s_, p, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    void Units(int p, long long units, int) override { sqlite3_bind_int64(s_, p, units); }
    bool Step() override {
        const int step = sqlite3_step(s_);
        if (step == SQLITE_ROW) return true;
        if (step != SQLITE_DONE) Fail("step");
        sqlite3_reset(s_);
        return false;
    }
    long long IntAt(int c) const override { return sqlite3_column_int64(s_, c); }
    std::string_view TextAt(int c) const override {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, c));
        return text ? std::string_view(text, size_t(sqlite3_column_bytes(s_, c))) : std::string_view();
    }
    long long UnitsAt(int c, int) const override { return sqlite3_column_int64(s_, c); }
    bool NullAt(int c) const override { return sqlite3_column_type(s_, c) == SQLITE_NULL; }

private:
    [[noreturn]] void Fail(const char* what) const {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db_));
        std::abort();
    }
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

class SqliteDb final : public RawDb {
public:
    explicit SqliteDb(sqlite3* db) : db_(db) {}
    std::unique_ptr<RawStatement> Prepare(const std::string& sql, Rows) override {
        return std::make_unique<SqliteStatement>(db_, sql);
    }
    void Exec(const char* sql) override {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db_));
            std::abort();
        }
    }
    const char* Binary() const override { return "COLLATE BINARY"; }

private:
    sqlite3* db_;
};

// ------------------------------------------------------------------ MariaDB

// The decimal text of `units` of `places` places ("-12.34").
inline std::string DecimalText(long long units, int places) {
    std::string digits = std::to_string(units < 0 ? -units : units);
    if (places > 0) {
        if (int(digits.size()) <= places) digits.insert(0, size_t(places + 1 - int(digits.size())), '0');
        digits.insert(digits.size() - size_t(places), 1, '.');
    }
    return units < 0 ? "-" + digits : digits;
}

// Units of `places` places of a decimal text ("-12.3" with 2 places: -1230).
inline long long DecimalUnits(std::string_view text, int places) {
    long long units = 0;
    int decimals = -1;
    bool negative = false;
    for (char c : text) {
        if (c == '-') negative = true;
        else if (c == '.') decimals = 0;
        else if (c >= '0' && c <= '9' && decimals < places) {
            units = units * 10 + (c - '0');
            if (decimals >= 0) ++decimals;
        }
    }
    for (int d = std::max(decimals, 0); d < places; ++d) units *= 10;
    return negative ? -units : units;
}

// Every column arrives as text in a buffer of its own.
class MariaDbStatement final : public RawStatement {
public:
    MariaDbStatement(MYSQL* mysql, const std::string& sql, Rows rows) : s_(mysql_stmt_init(mysql)), rows_(rows) {
        if (mysql_stmt_prepare(s_, sql.c_str(), sql.size()) != 0) Fail(sql.c_str());
        const unsigned long count = mysql_stmt_param_count(s_);
        params_.resize(count);
        values_.resize(count);
        ints_.resize(count);
        if (MYSQL_RES* meta = mysql_stmt_result_metadata(s_)) {
            const unsigned columns = mysql_num_fields(meta);
            mysql_free_result(meta);
            results_.resize(columns);
            buffers_.resize(columns, std::vector<char>(512));
            lengths_.resize(columns);
            nulls_.resize(columns);
            for (unsigned c = 0; c < columns; ++c) {
                results_[c].buffer_type = MYSQL_TYPE_STRING;
                results_[c].buffer = buffers_[c].data();
                results_[c].buffer_length = buffers_[c].size();
                results_[c].length = &lengths_[c];
                results_[c].is_null = &nulls_[c];
            }
            if (mysql_stmt_bind_result(s_, results_.data()) != 0) Fail("bind result");
        }
    }
    ~MariaDbStatement() override { mysql_stmt_close(s_); }

    void Int(int p, long long value) override {
        ints_[p - 1] = value;
        params_[p - 1] = MYSQL_BIND{};
        params_[p - 1].buffer_type = MYSQL_TYPE_LONGLONG;
        params_[p - 1].buffer = &ints_[p - 1];
    }
    void Text(int p, std::string_view text) override { Bind(p, std::string(text), MYSQL_TYPE_STRING); }
    void Units(int p, long long units, int places) override {
        Bind(p, DecimalText(units, places), MYSQL_TYPE_STRING);
    }
    bool Step() override {
        if (!running_) {
            if (!params_.empty() && mysql_stmt_bind_param(s_, params_.data()) != 0) Fail("bind");
            if (mysql_stmt_execute(s_) != 0) Fail("execute");
            if (results_.empty()) return false;
            if (rows_ == Rows::Stored && mysql_stmt_store_result(s_) != 0) Fail("store");
            running_ = true;
        }
        const int fetched = mysql_stmt_fetch(s_);
        if (fetched == 0) return true;
        if (fetched != MYSQL_NO_DATA) Fail("fetch");
        mysql_stmt_free_result(s_);
        running_ = false;
        return false;
    }
    long long IntAt(int c) const override { return nulls_[c] ? 0 : std::atoll(std::string(TextAt(c)).c_str()); }
    std::string_view TextAt(int c) const override {
        return nulls_[c] ? std::string_view() : std::string_view(buffers_[c].data(), lengths_[c]);
    }
    long long UnitsAt(int c, int places) const override { return DecimalUnits(TextAt(c), places); }
    bool NullAt(int c) const override { return nulls_[c]; }

private:
    void Bind(int p, std::string value, enum_field_types type) {
        values_[p - 1] = std::move(value);
        params_[p - 1] = MYSQL_BIND{};
        params_[p - 1].buffer_type = type;
        params_[p - 1].buffer = values_[p - 1].data();
        params_[p - 1].buffer_length = values_[p - 1].size();
    }
    [[noreturn]] void Fail(const char* what) const {
        std::fprintf(stderr, "%s: %s\n", what, mysql_stmt_error(s_));
        std::abort();
    }
    MYSQL_STMT* s_;
    Rows rows_;
    bool running_ = false;
    std::vector<MYSQL_BIND> params_, results_;
    std::vector<std::string> values_;
    std::vector<long long> ints_;
    std::vector<std::vector<char>> buffers_;
    std::vector<unsigned long> lengths_;
    std::vector<my_bool> nulls_;
};

// A database of its own on the test server for the run, dropped at its end.
class MariaDbDb final : public RawDb {
public:
    explicit MariaDbDb(const QString& socket) : socket_(socket.toStdString()), name_(NewName()) {
        Admin("CREATE DATABASE " + name_ + " CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
    }
    ~MariaDbDb() override {
        if (mysql_) mysql_close(mysql_);
        Admin("DROP DATABASE IF EXISTS " + name_);
    }
    // Connects once the data layer has made the tables.
    void Connect() {
        mysql_ = mysql_init(nullptr);
        mysql_optionsv(mysql_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (!mysql_real_connect(mysql_, nullptr, "root", "", name_.c_str(), 0, socket_.c_str(), 0)) std::abort();
    }
    QString Name() const { return QString::fromStdString(name_); }
    QString Socket() const { return QString::fromStdString(socket_); }

    std::unique_ptr<RawStatement> Prepare(const std::string& sql, Rows rows) override {
        return std::make_unique<MariaDbStatement>(mysql_, sql, rows);
    }
    void Exec(const char* sql) override {
        if (mysql_query(mysql_, sql) != 0) {
            std::fprintf(stderr, "%s: %s\n", sql, mysql_error(mysql_));
            std::abort();
        }
    }
    const char* Binary() const override { return "COLLATE utf8mb4_bin"; }

private:
    // A name of this process's own, one for each database it makes.
    static std::string NewName() {
        static int made = 0;
        return "meridan_books_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
    }
    void Admin(const std::string& statement) const {
        MYSQL* mysql = mysql_init(nullptr);
        if (!mysql_real_connect(mysql, nullptr, "root", "", nullptr, 0, socket_.c_str(), 0) ||
            mysql_query(mysql, statement.c_str()) != 0) {
            std::fprintf(stderr, "%s: %s\n", statement.c_str(), mysql_error(mysql));
            std::abort();
        }
        mysql_close(mysql);
    }
    std::string socket_, name_;
    MYSQL* mysql_ = nullptr;
};

}  // namespace bench
