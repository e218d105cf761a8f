#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "dataaccess/sql/Connection.h"
#include "dataaccess/sql/Parameter.h"
#include "dataaccess/sql/Reader.h"

namespace ebrin::sql {

/// One statement and the values of its "@name" placeholders, which never become part of its text.
struct Command {
    /// Gives the number of affected rows.
    std::int32_t Execute() const;
    Reader ExecuteReader() const;

    /// These run a copy of the command on a thread of their own. Wait for one before whatever must follow it.
    [[nodiscard]] std::future<std::int32_t> ExecuteAsync() const;
    [[nodiscard]] std::future<Reader> ExecuteReaderAsync() const;

    std::string m_Text;
    std::vector<Parameter> m_Parameters;
    std::shared_ptr<Connection> m_Connection;
    /// When set, the command fails once that transaction has ended.
    std::shared_ptr<Transaction> m_Transaction;

private:
    Outcome Run() const;
};

}  // namespace ebrin::sql
