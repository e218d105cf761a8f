#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dataaccess/IMySqlExecutable.h"
#include "dataaccess/sql/Command.h"
#include "foundation/log/TovraLog.h"

namespace ebrin {

enum class eTransactionStatus : std::int32_t { Deadlock, Success, Rollback, Waiting, Running, ErrorOnRollback };

/// A batch of statements that takes effect whole or not at all. It runs on the caller's thread, and can be run again.
class Transaction final : public IMySqlExecutable {
public:
    /// Keyed by position, from 0 and without gaps.
    using Batch = std::map<std::int32_t, sql::Command>;
    using StatusCallback = std::function<void(eTransactionStatus)>;

    /// The connection must be open, and is left so. Nothing can be added to a batch that is given here.
    explicit Transaction(std::shared_ptr<sql::Connection> connection, Batch batch = {});

    bool IsQuery() const override { return false; }
    bool IsTransaction() const override { return true; }

    void SetCallback(StatusCallback callback);
    void Callback() const;

    /// Appends a copy of `pattern` whose parameters take the arguments in order. Those left over stay NULL.
    void Add(const sql::Command& pattern, const std::vector<sql::Value>& arguments);

    /// The text and the parameters of `pattern`, without their values and on no connection.
    static sql::Command CreateNewCommand(const sql::Command& pattern);

    /// Gives Success, Rollback or Deadlock, and never retries. Throws when the transaction cannot begin, and when it
    /// cannot be rolled back; if the link broke during the commit, nobody can tell whether the batch took effect.
    eTransactionStatus Execute();

    /// Writes the batch into the log record, values included.
    void DebugTransaction();

    Batch m_ToExecute;
    std::shared_ptr<sql::Connection> m_Connection;
    eTransactionStatus m_Status = eTransactionStatus::Waiting;
    std::int32_t m_TryCount = 0;
    StatusCallback m_Callback;
    std::shared_ptr<sql::Transaction> m_Transaction;
    sql::Command m_TransactionCommand;
    std::int32_t m_CurrentIndex = 0;
    bool m_Debug = false;
    /// Collects the lines of every run.
    TovraLog m_Log{eTovraLogSection::TRANSACTION, eTovraLogLevel::INFO};

private:
    void RunAndCommit();
    void RollBackAfter(const std::exception& failure);
    void LogStatus();
};

}  // namespace ebrin
