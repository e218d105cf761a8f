/*
 * Runs a batch of SQL commands as one database transaction and reports how it ended. Add fills the
 * batch at rising positions; Execute begins the transaction, has RunAndCommit run the commands,
 * and on a failure has RollBackAfter undo them and choose the status. These steps share one
 * command object and one log. Execute does not call Callback, which reports the status held when
 * it is called.
 */
#include "dataaccess/Transaction.h"

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/core.h>

#include "dataaccess/sql/Error.h"
#include "dataaccess/sql/Transaction.h"
#include "engine/core/Enum.h"
#include "foundation/log/TovraConsole.h"

namespace ebrin {
namespace {

std::string DescribeFailure(const std::exception& failure) {
    const char* mangled = typeid(failure).name();
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. It returns null
    // on failure, and then the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return fmt::format("{} with message : {}", name ? name.get() : mangled, failure.what());
}

bool IsDeadlock(const std::exception& failure) {
    // The pointer form of dynamic_cast gives null for other exception types, which therefore never
    // count as a deadlock.
    const auto* error = dynamic_cast<const sql::Error*>(&failure);
    return error && error->Number() == sql::Error::kDeadlock;
}

}  // namespace

Transaction::Transaction(std::shared_ptr<sql::Connection> connection, Batch batch)
    : m_ToExecute(std::move(batch)), m_Connection(std::move(connection)) {}

void Transaction::SetCallback(StatusCallback callback) {
    m_Callback = std::move(callback);
}

void Transaction::Callback() const {
    if (m_Callback) m_Callback(m_Status);
}

void Transaction::Add(const sql::Command& pattern, const std::vector<sql::Value>& arguments) {
    sql::Command command = CreateNewCommand(pattern);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (m_Debug) m_Log.AddLog(fmt::format("Param n°{} : {} \n", i, arguments[i].ToString()));
        // Fewer arguments than parameters are accepted: with three parameters and two arguments
        // the third keeps the empty value from CreateNewCommand.
        if (i >= command.m_Parameters.size()) throw std::invalid_argument("There are more arguments than parameters");
        command.m_Parameters[i].m_Value = arguments[i];
    }
    // A batch given to the constructor may already hold this position. try_emplace then keeps the
    // existing command, and the throw leaves the index as it was.
    if (!m_ToExecute.try_emplace(m_CurrentIndex, std::move(command)).second) {
        throw std::logic_error(fmt::format("The batch already has a command at position {}", m_CurrentIndex));
    }
    ++m_CurrentIndex;
}

sql::Command Transaction::CreateNewCommand(const sql::Command& pattern) {
    sql::Command command{.m_Text = pattern.m_Text, .m_Parameters = pattern.m_Parameters};
    // Values left in the pattern must not pass for arguments, so each parameter keeps its name but
    // starts empty.
    for (sql::Parameter& parameter : command.m_Parameters) parameter.m_Value = {};
    return command;
}

eTransactionStatus Transaction::Execute() {
    // These calls stand before the try block: if the transaction cannot begin, the exception goes
    // straight to the caller, with status and try count unchanged.
    m_TransactionCommand = m_Connection->CreateCommand();
    m_Transaction = m_Connection->BeginTransaction();
    m_TransactionCommand.m_Transaction = m_Transaction;
    m_Status = eTransactionStatus::Running;
    ++m_TryCount;
    if (m_Debug) {
        m_Log.AddLog("Starting execution of transaction.");
        DebugTransaction();
    }

    try {
        RunAndCommit();
        m_Status = eTransactionStatus::Success;
    } catch (const std::exception& failure) {
        try {
            // Throws when the rollback itself fails. The log is written out first, and the caller
            // then gets an exception instead of a status.
            RollBackAfter(failure);
        } catch (...) {
            TovraConsole::Log(m_Log);
            throw;
        }
        // Failures are logged even when m_Debug is off.
        TovraConsole::Log(m_Log);
    }

    if (m_Debug) {
        LogStatus();
        TovraConsole::Log(m_Log);
    }
    return m_Status;
}

void Transaction::DebugTransaction() {
    m_Log.AddLog("Transaction with following request : ");
    for (const auto& [position, command] : m_ToExecute) {
        m_Log.AddLog(fmt::format("N°{} : {} with parameters : \n", position + 1, command.m_Text));
        m_Log.AddLog(fmt::format("Parameters count : {}", command.m_Parameters.size()));
        for (const sql::Parameter& parameter : command.m_Parameters) {
            m_Log.AddLog(fmt::format("    {} : {} \n", parameter.m_Name, parameter.m_Value.ToString()));
        }
    }
}

void Transaction::RunAndCommit() {
    // Positions must run from 0 without gaps. With commands at 0 and 2 the size is 2, so at(1)
    // throws and Execute rolls back.
    for (std::int32_t position = 0; position < std::ssize(m_ToExecute); ++position) {
        const sql::Command& command = m_ToExecute.at(position);
        // Only text and parameters are replaced; the shared command keeps the transaction that
        // Execute gave it.
        m_TransactionCommand.m_Text = command.m_Text;
        m_TransactionCommand.m_Parameters = command.m_Parameters;
        m_TransactionCommand.Execute();
    }
    // Still inside the try block of Execute, so a commit that fails leads to a rollback as well.
    m_Transaction->Commit();
    if (m_Debug) m_Log.AddLog("Transaction was successfully commited.");
}

void Transaction::RollBackAfter(const std::exception& failure) {
    try {
        m_Transaction->Rollback();
    } catch (const sql::Error& error) {
        m_Status = eTransactionStatus::ErrorOnRollback;
        if (m_Debug) {
            m_Log.AddLog("Error while rollback on transaction : " + DescribeFailure(error));
            LogStatus();
            TovraConsole::Log(m_Log);
        }
        // Passes on the rollback's own error, not the failure that led to it.
        throw;
    }
    // Set only once the rollback has succeeded. A deadlock gets its own status so that a caller
    // can tell it from other failures; Execute does not retry by itself.
    m_Status = IsDeadlock(failure) ? eTransactionStatus::Deadlock : eTransactionStatus::Rollback;
    m_Log.AddLog("Error on transaction : " + DescribeFailure(failure));
    m_Log.AddLog("Stack trace : ");  // Our exceptions carry none, but readers of the log expect the line.
    LogStatus();
}

void Transaction::LogStatus() {
    m_Log.AddLog(fmt::format("Returning with code : {}", EnumName(m_Status)));
}

}  // namespace ebrin
