#pragma once
// The MariaDB client library, loaded the first time the program connects to
// a server: libmariadb brings the TLS and crypto libraries with it, and a
// program on the embedded database never needs any of them at start.
// Used only inside common/data.
#include <QString>
#include <mysql.h>
#include <optional>

namespace sql {

// The client functions the server connection calls.
#define MERIDAN_MARIADB_FUNCTIONS(F)                                                                              \
    F(mysql_init) F(mysql_optionsv) F(mysql_real_connect) F(mysql_close) F(mysql_errno) F(mysql_error)            \
    F(mysql_get_socket) F(mysql_real_query) F(mysql_store_result) F(mysql_free_result) F(mysql_num_fields)        \
    F(mysql_fetch_fields) F(mysql_commit) F(mysql_rollback) F(mysql_stmt_init) F(mysql_stmt_prepare)              \
    F(mysql_stmt_close) F(mysql_stmt_errno) F(mysql_stmt_error) F(mysql_stmt_param_count)                         \
    F(mysql_stmt_result_metadata) F(mysql_stmt_bind_param) F(mysql_stmt_bind_result) F(mysql_stmt_execute)        \
    F(mysql_stmt_store_result) F(mysql_stmt_affected_rows) F(mysql_stmt_insert_id) F(mysql_stmt_fetch)            \
    F(mysql_stmt_fetch_column) F(mysql_stmt_free_result)

struct MariaDbClient {
#define MERIDAN_MARIADB_MEMBER(name) decltype(&::name) name = nullptr;
    MERIDAN_MARIADB_FUNCTIONS(MERIDAN_MARIADB_MEMBER)
#undef MERIDAN_MARIADB_MEMBER
};

// The client of the library `name`, of ABI `version`, or nothing, with
// `failure` set to what a user is told, when the library cannot be loaded
// or lacks one of the functions.
std::optional<MariaDbClient> LoadMariaDbClient(const QString& name, int version, QString* failure);

// The installed client, loaded once for the rest of the run; null, with the
// error status set, when it cannot be loaded.
const MariaDbClient* InstalledMariaDbClient();

}  // namespace sql
