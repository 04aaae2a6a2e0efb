// A company database on a MariaDB/MySQL server through libmariadb, with
// server-side prepared statements kept open: one round trip per execution.
#include "common/data/Connection.h"
#include "common/data/Database.h"
#include "common/data/Errors.h"
#include "common/data/MariaDbClient.h"
#include "common/data/SqlSupport.h"
#include "common/data/TextCollation.h"
#include "common/data/WaitPointer.h"

#include <cerrno>
#include <errmsg.h>
#include <poll.h>

namespace sql {
namespace {

// Every call reaches the library after OpenMariaDb loaded it.
const MariaDbClient& Client() { return *InstalledMariaDbClient(); }

// The client's errors for a connection that is gone or never answered.
bool IsLost(unsigned code) {
    return code == CR_SERVER_GONE_ERROR || code == CR_SERVER_LOST || code == 2055 /* lost at a system call */ ||
           code == 1927 /* connection killed */ || code == 4031 /* disconnected for inactivity */;
}

// The client's words for a wait that ran out (110 is the system's number
// for it).
bool SaysTimedOut(const QString& text) {
    return text.contains(QLatin1String("timed out"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("system error: 110"));
}

bool IsTimeout(unsigned code, const QString& text) {
    return code == CR_SERVER_LOST || code == CR_SERVER_GONE_ERROR || SaysTimedOut(text);
}

// The client library's reason in the suite's words: its own are English.
QString ClientReason(unsigned code, const QString& text) {
    if (SaysTimedOut(text)) return QStringLiteral("se agotó el tiempo de espera");
    switch (code) {
    case CR_CONNECTION_ERROR:
    case CR_CONN_HOST_ERROR: return QStringLiteral("ningún servidor acepta conexiones donde se indicó");
    case CR_UNKNOWN_HOST: return QStringLiteral("no se encontró un servidor con ese nombre");
    case 1927: return QStringLiteral("el servidor cerró la conexión");
    case 4031: return QStringLiteral("el servidor cerró la conexión por inactividad");
    case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST:
    case 2055: return QStringLiteral("se perdió la conexión con el servidor");
    default: return QStringLiteral("el programa no pudo comunicarse con el servidor (error %1)").arg(code);
    }
}

// A server out of reach, in the same words at the start and during an
// action: one that stopped answering, or one that cannot be reached at all.
void SetOutOfReach(unsigned code, const QString& text) {
    const QString reason = ClientReason(code, text);
    if (IsTimeout(code, text)) SetUnreachable(QStringLiteral("El servidor de base de datos no respondió (%1)").arg(reason));
    else SetUnreachable(UnreachableText(reason));
}

// The server's refusals of the connection itself, said before the session
// could ask for its messages in Spanish.
QString RefusalReason(unsigned code, const QString& text) {
    switch (code) {
    case 1040: return QStringLiteral("El servidor de base de datos no acepta más conexiones");
    case 1044: return QStringLiteral("El usuario no tiene acceso a esa base de datos");
    case 1045: return QStringLiteral("El servidor de base de datos rechazó el usuario o la clave");
    case 1049: return QStringLiteral("La base de datos no existe en el servidor");
    default: return text;
    }
}

// Waits for the socket as the client library does; a wait that runs out
// is told as the system's timeout, which the client reports as such.
int Poll(pollfd& watched, int timeout) {
    int ready;
    do ready = ::poll(&watched, 1, timeout);
    while (ready < 0 && errno == EINTR);
    if (ready == 0) errno = ETIMEDOUT;
    return ready;
}

// Where the client library waits whenever the server has not answered yet
// (or cannot take more yet): for a row another station keeps locked, for
// the server's work, for a server that stopped answering; `timeout` is what
// is left of the connection's read, write or connect timeout. A wait a
// person notices shows the busy pointer until the server answers or the
// time is up.
int WaitForServer(my_socket socket, my_bool reading, int timeout) {
    pollfd watched{int(socket), short(reading ? POLLIN : POLLOUT), 0};
    const int noticed = int(kNoticedWait.count());
    if (timeout >= 0 && timeout <= noticed) return Poll(watched, timeout);
    if (const int ready = Poll(watched, noticed); ready != 0) return ready;
    const WaitPointer pointer;
    return Poll(watched, timeout < 0 ? -1 : timeout - noticed);
}

class MariaDbConnection;

// Reading and dropping this many rows of a stream costs a local server
// about what closing the connection and opening it again costs.
constexpr int kDroppedAtMost = 4096;

class MariaDbStatement final : public Statement {
public:
    MariaDbStatement(MariaDbConnection& connection, QString text) : connection_(connection), text_(std::move(text)) {}
    ~MariaDbStatement() override { Close(); }

    bool Prepare();
    bool Run(const DbRow& values) override { return Start(values, true); }
    bool Stream(const DbRow& values) override { return Start(values, false); }
    Step Next() override;
    void Finish() override;
    // Reads and drops what is left of its stream, `atMost` rows at most;
    // true when nothing is left (its last row read, or the connection lost).
    bool DropRest(int atMost);

    Cell At(int column) const override {
        const Column& c = columns_[column];
        if (c.isNull) return {};
        return {c.type, c.integer, c.type == ColumnType::Text ? Utf8(column) : QByteArrayView()};
    }
    ColumnType Type(int column) const override {
        const Column& c = columns_[column];
        return c.isNull ? ColumnType::Null : c.type;
    }
    qlonglong Integer(int column) const override { return columns_[column].integer; }
    double Real(int column) const override { return columns_[column].real; }
    QByteArrayView Utf8(int column) const override {
        const Column& c = columns_[column];
        return QByteArrayView(c.text.data(), qsizetype(c.length));
    }
    QByteArray Blob(int column) const override { return Utf8(column).toByteArray(); }
    long long RowsFound() const override { return found_; }
    long long InsertedId() const override { return insertedId_; }

private:
    struct Column {
        ColumnType type = ColumnType::Text;
        qlonglong integer = 0;
        double real = 0;
        std::vector<char> text;
        unsigned long length = 0;
        my_bool isNull = 0;
        my_bool error = 0;
    };

    void Close() {
        if (statement_) Client().mysql_stmt_close(statement_);
        statement_ = nullptr;
    }
    quint64 Generation() const;
    bool BindResult();
    bool Start(const DbRow& values, bool gathered);
    bool Execute(const DbRow& values, bool gathered);
    void BindParameter(size_t index, const DbValue& value);
    bool FetchTruncated();

    MariaDbConnection& connection_;
    QString text_;
    MYSQL_STMT* statement_ = nullptr;
    quint64 generation_ = 0;
    std::vector<Column> columns_;
    std::vector<MYSQL_BIND> results_;
    std::vector<MYSQL_BIND> parameters_;
    std::vector<QByteArray> parameterTexts_;
    std::vector<long long> parameterIntegers_;
    std::vector<double> parameterReals_;
    bool hasResult_ = false;
    long long found_ = 0;
    long long insertedId_ = 0;
};

class MariaDbConnection final : public Connection {
public:
    explicit MariaDbConnection(const ConnectionSettings& settings) : settings_(settings) {}
    ~MariaDbConnection() override {
        if (mysql_) Client().mysql_close(mysql_);
    }

    // Connects; false, with the error status set and the server's words
    // as its reason, when the server cannot be reached.
    bool Connect() {
        mysql_ = Client().mysql_init(nullptr);
        const unsigned timeout = unsigned(std::max(settings_.timeout, 1));
        for (const mysql_option wait : {MYSQL_OPT_CONNECT_TIMEOUT, MYSQL_OPT_READ_TIMEOUT, MYSQL_OPT_WRITE_TIMEOUT})
            Client().mysql_optionsv(mysql_, wait, &timeout);
        Client().mysql_optionsv(mysql_, MARIADB_OPT_IO_WAIT, &WaitForServer);
        // Another station's lock is waited for at most half as long as an
        // answer: the server then says that the record is held, before the
        // client stops waiting and takes the server for silent.
        const QByteArray lockWait = QByteArray::number(std::max(timeout / 2, 1u));
        // The server's own messages in Spanish, in the same first statement.
        const QByteArray session = "SET SESSION innodb_lock_wait_timeout = " + lockWait +
                                   ", lock_wait_timeout = " + lockWait + ", lc_messages = 'es_ES'";
        Client().mysql_optionsv(mysql_, MYSQL_INIT_COMMAND, session.constData());
        Client().mysql_optionsv(mysql_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        const QByteArray host = settings_.server.toUtf8(), user = settings_.user.toUtf8(),
                         password = settings_.password.toUtf8(), database = settings_.database.toUtf8(),
                         socket = settings_.socket.toUtf8();
        // Found rows, not changed rows: a checked update that writes the
        // values already stored has still found its row.
        if (!Client().mysql_real_connect(mysql_, host.isEmpty() ? nullptr : host.constData(), user.constData(),
                                password.constData(), database.isEmpty() ? nullptr : database.constData(),
                                unsigned(std::max(settings_.port, 0)), socket.isEmpty() ? nullptr : socket.constData(),
                                CLIENT_FOUND_ROWS)) {
            SetConnectFailure();
            Client().mysql_close(mysql_);
            mysql_ = nullptr;
            return false;
        }
        ++generation_;
        streaming_ = nullptr;
        return true;
    }

    MYSQL* Handle() const { return mysql_; }
    quint64 Generation() const { return generation_; }
    bool IsServer() const override { return true; }

    // The read whose rows the connection is receiving, if any: until its
    // last row, the connection can take no other statement, and the
    // client library would hand its rows to the next statement that frees
    // a result. So it ends before any other statement touches the
    // connection, and reads on later from where it stood. The rows it has
    // still to send are read and dropped, a few thousand at most: a longer
    // rest is cut by closing the connection, which the next statement opens
    // again as after an idle timeout, so that a walk left early never costs
    // the rest of its range. A transaction's connection is never closed:
    // there the rest is read whole.
    MariaDbStatement* Streaming() const { return streaming_; }
    void SetStreaming(MariaDbStatement* statement) { streaming_ = statement; }
    void EndStream();
    // A stream the server cut (a restart): read on from where it stood.
    void StreamLost(Statement* statement) {
        streaming_ = nullptr;
        Interrupt(statement);
    }

    // Whether the connection can take a statement: a connection the server
    // closed between actions (a restart, an idle timeout) is opened again,
    // once, outside a transaction; the statement has not been sent, so it
    // cannot run twice. Inside a transaction the loss is reported, since
    // the server has undone what the transaction wrote; there the statement
    // itself finds the loss, and no probe of the socket precedes each one.
    bool Ready() {
        EndStream();
        if (mysql_ && (inTransaction_ || !Closed())) return true;
        if (inTransaction_) {
            SetUnreachable(LostInTransactionText());
            return false;
        }
        InterruptHeld(QString());
        if (mysql_) Client().mysql_close(mysql_);
        mysql_ = nullptr;
        return Connect();
    }

    // After a failed call: the error status from the server's answer.
    void SetFailure(unsigned code, const char* text) {
        if (IsLost(code) && inTransaction_) SetUnreachable(LostInTransactionText());
        else if (IsLost(code)) SetOutOfReach(code, QString::fromUtf8(text));
        else SetServerError(code, QString::fromUtf8(text));
    }

    bool Execute(const QString& text) override {
        if (!Ready()) return false;
        const QByteArray utf8 = text.toUtf8();
        if (Client().mysql_real_query(mysql_, utf8.constData(), utf8.size()) != 0) {
            SetFailure(Client().mysql_errno(mysql_), Client().mysql_error(mysql_));
            return false;
        }
        // Statements run this way have no rows, or rows nobody reads.
        if (MYSQL_RES* rows = Client().mysql_store_result(mysql_)) Client().mysql_free_result(rows);
        return true;
    }

    // A read in progress on the server is either gathered whole into the
    // client before its rows are stepped (Run), or a stream that every
    // other statement ends first (Ready): nothing more to end.
    void BeforeStatement(const QString&, bool) override {}

    bool Begin() override {
        if (!Execute(QStringLiteral("START TRANSACTION"))) return false;
        inTransaction_ = true;
        return true;
    }
    // A connection the server ended meanwhile (a restart) took the
    // transaction with it: nothing is sent. A COMMIT sent and never
    // answered leaves the outcome unknown, since the server may have kept
    // the transaction before it went silent or the connection broke: the
    // user is told that, not that it failed.
    bool Commit() override {
        EndStream();
        inTransaction_ = false;
        if (!mysql_ || Closed()) {
            SetUnreachable(LostInTransactionText());
            return false;
        }
        if (Client().mysql_commit(mysql_) == 0) return true;
        const unsigned code = Client().mysql_errno(mysql_);
        if (IsLost(code)) {
            SetUnreachable(UnconfirmedText(ClientReason(code, QString::fromUtf8(Client().mysql_error(mysql_)))));
            return false;
        }
        SetServerError(code, QString::fromUtf8(Client().mysql_error(mysql_)));
        Client().mysql_rollback(mysql_);
        return false;
    }
    bool Rollback() override {
        EndStream();
        inTransaction_ = false;
        if (!mysql_ || Closed()) return true;   // the server undoes a transaction whose connection ended
        if (Client().mysql_rollback(mysql_) == 0) return true;
        if (IsLost(Client().mysql_errno(mysql_))) return true;
        SetFailure(Client().mysql_errno(mysql_), Client().mysql_error(mysql_));
        return false;
    }

    // The case-insensitive, accent-sensitive collation the server offers.
    QString ChooseCollation() {
        for (const char* candidate : kServerTextCollations) {
            const QByteArray probe = QByteArray("SELECT _utf8mb4'a' COLLATE ") + candidate;
            if (Client().mysql_real_query(mysql_, probe.constData(), probe.size()) == 0) {
                if (MYSQL_RES* rows = Client().mysql_store_result(mysql_)) Client().mysql_free_result(rows);
                return QString::fromLatin1(candidate);
            }
        }
        SetError(FileError::Unsupported, QStringLiteral("the server offers no case-insensitive, accent-sensitive collation"));
        return {};
    }

    // A write outside the caller's transaction runs in one of its own, so
    // that the server keeps it only once the COMMIT reaches it. A write
    // the client stopped waiting for (the server went silent with the
    // write on its way) must never be kept behind the back of the user,
    // who was told it failed: the client closes the connection when it
    // gives up, and the server undoes the open transaction when it finds
    // the client gone, whenever it runs again.
    template <class Write>
    bool WriteAlone(const Write& write) {
        if (!Execute(QStringLiteral("START TRANSACTION"))) return false;
        if (write()) return Commit();
        // A write the server refused leaves its transaction open.
        if (!Closed()) Client().mysql_rollback(mysql_);
        return false;
    }

protected:
    std::unique_ptr<Statement> Prepare(const QString& text) override {
        if (!Ready()) return nullptr;
        auto statement = std::make_unique<MariaDbStatement>(*this, text);
        if (!statement->Prepare()) return nullptr;
        return statement;
    }

private:
    static QString LostInTransactionText() {
        return UnreachableText(QStringLiteral("la conexión se perdió durante la transacción"));
    }
    static QString UnconfirmedText(const QString& reason) {
        return QStringLiteral("El servidor de base de datos no respondió al confirmar la grabación (%1): puede que "
                              "se haya hecho; compruébelo cuando el servidor vuelva a responder")
            .arg(reason);
    }

    // A closed socket reads as ready (end of file), and nothing else is
    // ever waiting on it between statements.
    bool Closed() const {
        const my_socket socket = Client().mysql_get_socket(mysql_);
        if (socket == MARIADB_INVALID_SOCKET) return true;
        pollfd watched{int(socket), POLLIN, 0};
        return ::poll(&watched, 1, 0) != 0;
    }

    void SetConnectFailure() {
        const unsigned code = Client().mysql_errno(mysql_);
        const QString text = QString::fromUtf8(Client().mysql_error(mysql_));
        if (code >= CR_MIN_ERROR) SetOutOfReach(code, text);
        else SetServerError(code, RefusalReason(code, text));
    }

    ConnectionSettings settings_;
    MYSQL* mysql_ = nullptr;
    quint64 generation_ = 0;
    MariaDbStatement* streaming_ = nullptr;
};

quint64 MariaDbStatement::Generation() const { return connection_.Generation(); }

void MariaDbConnection::EndStream() {
    MariaDbStatement* stream = streaming_;
    if (!stream) return;
    streaming_ = nullptr;
    if (inTransaction_ || stream->DropRest(kDroppedAtMost)) {
        Interrupt(stream);
        return;
    }
    // The server stops sending once the connection is closed; every read
    // held on it reads on from where it stood, on the connection Ready
    // opens again.
    Client().mysql_close(mysql_);
    mysql_ = nullptr;
    ++generation_;
    InterruptHeld(QString());
}

// Prepares the statement on the connection as it is now (Ready() first).
bool MariaDbStatement::Prepare() {
    Close();
    statement_ = Client().mysql_stmt_init(connection_.Handle());
    if (!statement_) {
        connection_.SetFailure(Client().mysql_errno(connection_.Handle()), Client().mysql_error(connection_.Handle()));
        return false;
    }
    const QByteArray utf8 = text_.toUtf8();
    if (Client().mysql_stmt_prepare(statement_, utf8.constData(), utf8.size()) != 0) {
        connection_.SetFailure(Client().mysql_stmt_errno(statement_), Client().mysql_stmt_error(statement_));
        Close();
        return false;
    }
    generation_ = connection_.Generation();
    parameters_.assign(Client().mysql_stmt_param_count(statement_), MYSQL_BIND{});
    parameterTexts_.assign(parameters_.size(), QByteArray());
    parameterIntegers_.assign(parameters_.size(), 0);
    parameterReals_.assign(parameters_.size(), 0);
    return BindResult();
}

// Whole numbers arrive as 64-bit integers, fractions as doubles, and
// everything else as text: DECIMAL as its exact digits.
bool MariaDbStatement::BindResult() {
    MYSQL_RES* metadata = Client().mysql_stmt_result_metadata(statement_);
    hasResult_ = metadata != nullptr;
    columns_.clear();
    results_.clear();
    if (!metadata) return true;
    const unsigned count = Client().mysql_num_fields(metadata);
    const MYSQL_FIELD* fields = Client().mysql_fetch_fields(metadata);
    columns_.resize(count);
    results_.assign(count, MYSQL_BIND{});
    for (unsigned i = 0; i < count; ++i) {
        Column& c = columns_[i];
        MYSQL_BIND& b = results_[i];
        switch (fields[i].type) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_YEAR:
            c.type = ColumnType::Integer;
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &c.integer;
            b.is_unsigned = (fields[i].flags & UNSIGNED_FLAG) != 0;
            break;
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE:
            c.type = ColumnType::Real;
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &c.real;
            break;
        default:
            c.type = fields[i].charsetnr == 63 && fields[i].type != MYSQL_TYPE_NEWDECIMAL &&
                             fields[i].type != MYSQL_TYPE_DECIMAL
                         ? ColumnType::Blob
                         : ColumnType::Text;
            c.text.resize(std::clamp<size_t>(fields[i].length, 32, 1024));
            b.buffer_type = MYSQL_TYPE_STRING;
            b.buffer = c.text.data();
            b.buffer_length = c.text.size();
            break;
        }
        b.length = &c.length;
        b.is_null = &c.isNull;
        b.error = &c.error;
    }
    Client().mysql_free_result(metadata);
    if (Client().mysql_stmt_bind_result(statement_, results_.data()) != 0) {
        connection_.SetFailure(Client().mysql_stmt_errno(statement_), Client().mysql_stmt_error(statement_));
        return false;
    }
    return true;
}

void MariaDbStatement::BindParameter(size_t index, const DbValue& value) {
    MYSQL_BIND& b = parameters_[index];
    b = MYSQL_BIND{};
    if (const auto* number = std::get_if<qlonglong>(&value)) {
        parameterIntegers_[index] = *number;
        b.buffer_type = MYSQL_TYPE_LONGLONG;
        b.buffer = &parameterIntegers_[index];
    } else if (const auto* text = std::get_if<QString>(&value); text && !text->isNull()) {
        parameterTexts_[index] = text->toUtf8();
        b.buffer_type = MYSQL_TYPE_STRING;
        b.buffer = parameterTexts_[index].data();
        b.buffer_length = parameterTexts_[index].size();
    } else if (const auto* real = std::get_if<double>(&value)) {
        parameterReals_[index] = *real;
        b.buffer_type = MYSQL_TYPE_DOUBLE;
        b.buffer = &parameterReals_[index];
    } else if (const auto* bytes = std::get_if<QByteArray>(&value); bytes && !bytes->isNull()) {
        parameterTexts_[index] = *bytes;
        b.buffer_type = MYSQL_TYPE_BLOB;
        b.buffer = parameterTexts_[index].data();
        b.buffer_length = parameterTexts_[index].size();
    } else {
        b.buffer_type = MYSQL_TYPE_NULL;
    }
}

bool MariaDbStatement::Execute(const DbRow& values, bool gathered) {
    for (size_t i = 0; i < parameters_.size(); ++i) BindParameter(i, i < values.size() ? values[i] : DbValue{});
    if ((!parameters_.empty() && Client().mysql_stmt_bind_param(statement_, parameters_.data()) != 0) ||
        Client().mysql_stmt_execute(statement_) != 0 ||
        (hasResult_ && gathered && Client().mysql_stmt_store_result(statement_) != 0)) {
        connection_.SetFailure(Client().mysql_stmt_errno(statement_), Client().mysql_stmt_error(statement_));
        return false;
    }
    found_ = (long long)Client().mysql_stmt_affected_rows(statement_);
    insertedId_ = (long long)Client().mysql_stmt_insert_id(statement_);
    if (hasResult_ && !gathered) connection_.SetStreaming(this);
    return true;
}

// Runs the statement, its rows gathered into the client first or streamed.
bool MariaDbStatement::Start(const DbRow& values, bool gathered) {
    Finish();
    // A renewed connection (or one about to be renewed) needs the statement
    // prepared again on it.
    if (!connection_.Ready()) return false;
    if ((!statement_ || generation_ != connection_.Generation()) && !Prepare()) return false;
    if (hasResult_ || connection_.InTransaction()) return Execute(values, gathered);
    return connection_.WriteAlone([&] { return Execute(values, gathered); });
}

void MariaDbStatement::Finish() {
    if (!statement_ || generation_ != Generation()) return;
    // Freeing a result would read and drop whatever rows the connection is
    // still receiving, whichever statement they belong to: a stream, this
    // one's or another's, ends first.
    connection_.EndStream();
    if (generation_ == Generation()) Client().mysql_stmt_free_result(statement_);
}

bool MariaDbStatement::DropRest(int atMost) {
    for (int i = 0; i < atMost; ++i) {
        const int result = Client().mysql_stmt_fetch(statement_);
        if (result != 0 && result != MYSQL_DATA_TRUNCATED) return true;
    }
    return false;
}

bool MariaDbStatement::FetchTruncated() {
    for (size_t i = 0; i < columns_.size(); ++i) {
        Column& c = columns_[i];
        if (!c.error || c.isNull || c.type == ColumnType::Integer || c.type == ColumnType::Real) continue;
        c.text.resize(c.length);
        MYSQL_BIND& b = results_[i];
        b.buffer = c.text.data();
        b.buffer_length = c.text.size();
        if (Client().mysql_stmt_fetch_column(statement_, &b, unsigned(i), 0) != 0) return false;
    }
    // The wider buffers serve the rows still to come.
    return Client().mysql_stmt_bind_result(statement_, results_.data()) == 0;
}

Step MariaDbStatement::Next() {
    const int result = Client().mysql_stmt_fetch(statement_);
    if (result == 0) return Step::Row;
    if (result == MYSQL_DATA_TRUNCATED && FetchTruncated()) return Step::Row;
    const bool streamed = connection_.Streaming() == this;
    if (result == MYSQL_NO_DATA) {
        if (streamed) connection_.SetStreaming(nullptr);
        return Step::Done;
    }
    // A stream that broke between its rows (the server restarted, or ended
    // the connection) leaves the error on the connection, not on the
    // statement.
    unsigned code = Client().mysql_stmt_errno(statement_);
    const char* text = Client().mysql_stmt_error(statement_);
    if (code == 0) {
        code = Client().mysql_errno(connection_.Handle());
        text = Client().mysql_error(connection_.Handle());
    }
    connection_.SetFailure(code, text);
    if (streamed && IsLost(code)) connection_.StreamLost(this);
    else if (streamed) connection_.SetStreaming(nullptr);
    return Step::Failed;
}
}  // namespace

std::unique_ptr<Connection> OpenMariaDb(const ConnectionSettings& settings, QString* collation) {
    if (!InstalledMariaDbClient()) return nullptr;
    auto connection = std::make_unique<MariaDbConnection>(settings);
    if (!connection->Connect()) return nullptr;
    *collation = connection->ChooseCollation();
    if (collation->isEmpty()) return nullptr;
    return connection;
}

}  // namespace sql
