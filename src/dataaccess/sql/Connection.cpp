#include "dataaccess/sql/Connection.h"

#include <new>
#include <stdexcept>

#include <mysql.h>

#include "dataaccess/sql/Command.h"
#include "dataaccess/sql/Error.h"
#include "dataaccess/sql/Placeholders.h"
#include "dataaccess/sql/PreparedStatement.h"
#include "dataaccess/sql/Transaction.h"

namespace ebrin::sql {
namespace {

constexpr unsigned kConnectTimeoutSeconds = 30;

Error LastError(MYSQL* link) {
    return {mysql_errno(link), mysql_error(link)};
}

const char* NullIfEmpty(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

void SetLinkOptions(MYSQL* link, const ConnectionSettings& settings) {
    const unsigned protocol = settings.m_Socket.empty() ? MYSQL_PROTOCOL_TCP : MYSQL_PROTOCOL_SOCKET;
    const unsigned serverMayReadOurFiles = 0;
    const auto tls = static_cast<my_bool>(settings.m_Tls);
    mysql_options(link, MYSQL_OPT_PROTOCOL, &protocol);
    mysql_options(link, MYSQL_OPT_CONNECT_TIMEOUT, &kConnectTimeoutSeconds);
    mysql_options(link, MYSQL_OPT_LOCAL_INFILE, &serverMayReadOurFiles);
    mysql_options(link, MYSQL_OPT_SSL_ENFORCE, &tls);
    mysql_options(link, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &tls);
    mysql_options(link, MYSQL_SET_CHARSET_NAME, "utf8mb4");
}

}  // namespace

Connection::Connection(std::string_view connectionString)
    : m_Settings(ConnectionSettings::Parse(connectionString)), m_Link(nullptr, mysql_close) {}

bool Connection::IsOpen() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Link != nullptr;
}

void Connection::Open() {
    const std::scoped_lock lock(m_Mutex);
    if (m_Link) throw std::logic_error("The connection is already open");
    decltype(m_Link) link(mysql_init(nullptr), mysql_close);
    if (!link) throw std::bad_alloc();
    SetLinkOptions(link.get(), m_Settings);
    if (!mysql_real_connect(link.get(), m_Settings.m_Server.c_str(), m_Settings.m_User.c_str(),
                            m_Settings.m_Password.c_str(), NullIfEmpty(m_Settings.m_Database), m_Settings.m_Port,
                            NullIfEmpty(m_Settings.m_Socket), 0)) {
        throw LastError(link.get());
    }
    m_Link = std::move(link);
}

void Connection::Close() {
    const std::scoped_lock lock(m_Mutex);
    m_Link.reset();
    ForgetTransaction();
}

Command Connection::CreateCommand() {
    return {.m_Connection = shared_from_this()};
}

std::shared_ptr<Transaction> Connection::BeginTransaction() {
    const std::scoped_lock lock(m_Mutex);
    if (m_Transaction || HasServerFlag(SERVER_STATUS_IN_TRANS))
        throw std::logic_error("The connection already has an open transaction");
    std::shared_ptr<Transaction> transaction(new Transaction(shared_from_this()));
    Run("START TRANSACTION");
    m_Transaction = transaction.get();
    return transaction;
}

Outcome Connection::Execute(const Command& command) {
    const std::scoped_lock lock(m_Mutex);
    if (command.m_Transaction) RequireCurrent(*command.m_Transaction);
    RequireNotAborted();
    const bool backslashEscapes = !HasServerFlag(SERVER_STATUS_NO_BACKSLASH_ESCAPES);
    const PositionalStatement statement = ResolvePlaceholders(command.m_Text, command.m_Parameters, backslashEscapes);
    try {
        return PreparedStatement(OpenLink(), statement.m_Text).Execute(statement.m_Parameters);
    } catch (const Error&) {
        // An error carries no server status, so an empty statement has to fetch it.
        m_Aborted = m_Transaction && (mysql_query(OpenLink(), "DO 0") != 0 || !HasServerFlag(SERVER_STATUS_IN_TRANS));
        throw;
    }
}

void Connection::Commit(const Transaction& transaction) {
    const std::scoped_lock lock(m_Mutex);
    RequireCurrent(transaction);
    RequireNotAborted();
    Run("COMMIT");
    ForgetTransaction();
}

void Connection::Rollback(const Transaction& transaction) {
    const std::scoped_lock lock(m_Mutex);
    RequireCurrent(transaction);
    try {
        Run("ROLLBACK");
    } catch (const Error&) {
        // Hanging up is the one way left to be sure that nothing of it is ever committed.
        Close();
        throw;
    }
    ForgetTransaction();
}

bool Connection::IsCurrent(const Transaction& transaction) const {
    const std::scoped_lock lock(m_Mutex);
    return m_Transaction == &transaction;
}

MYSQL* Connection::OpenLink() const {
    if (!m_Link) throw std::logic_error("The connection is not open");
    return m_Link.get();
}

bool Connection::HasServerFlag(unsigned flag) const {
    unsigned status = 0;
    mariadb_get_info(OpenLink(), MARIADB_CONNECTION_SERVER_STATUS, &status);
    return (status & flag) != 0;
}

void Connection::Run(std::string_view statement) {
    if (mysql_real_query(OpenLink(), statement.data(), statement.size()) != 0) throw LastError(OpenLink());
}

void Connection::RequireCurrent(const Transaction& transaction) const {
    if (!IsCurrent(transaction)) throw std::logic_error("The transaction is not open on this connection");
}

void Connection::RequireNotAborted() const {
    if (m_Aborted) throw std::logic_error("The server has aborted the transaction: it can only be rolled back");
}

void Connection::ForgetTransaction() {
    m_Transaction = nullptr;
    m_Aborted = false;
}

}  // namespace ebrin::sql
