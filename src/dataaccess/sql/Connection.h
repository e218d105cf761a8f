#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>

#include "dataaccess/sql/ConnectionSettings.h"
#include "dataaccess/sql/Reader.h"

struct st_mysql;

namespace ebrin::sql {

struct Command;
class Transaction;

struct Outcome {
    std::int32_t m_AffectedRows = 0;
    Reader m_Reader;
};

/// One link to a MySQL server, owned through std::shared_ptr. Calls from several threads take turns. A lost link is
/// never restored behind the caller's back, since the rest of a transaction would then run outside it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// Closed at first.
    explicit Connection(std::string_view connectionString);

    bool IsOpen() const;
    /// Fails when it is open already.
    void Open();
    /// The server rolls back a transaction that is still open.
    void Close();

    Command CreateCommand();

    /// Fails while another transaction is open, which the server would commit without a word.
    std::shared_ptr<Transaction> BeginTransaction();

private:
    friend Command;
    friend Transaction;

    Outcome Execute(const Command& command);
    void Commit(const Transaction& transaction);
    void Rollback(const Transaction& transaction);
    bool IsCurrent(const Transaction& transaction) const;

    st_mysql* OpenLink() const;
    bool HasServerFlag(unsigned flag) const;
    void Run(std::string_view statement);
    void RequireCurrent(const Transaction& transaction) const;
    void RequireNotAborted() const;
    void ForgetTransaction();

    ConnectionSettings m_Settings;
    mutable std::recursive_mutex m_Mutex;
    std::unique_ptr<st_mysql, void (*)(st_mysql*)> m_Link;
    const Transaction* m_Transaction = nullptr;
    /// The server has rolled the transaction back by itself, and would commit each further statement on its own.
    bool m_Aborted = false;
};

}  // namespace ebrin::sql
