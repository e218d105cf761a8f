#pragma once

#include <memory>

namespace ebrin::sql {

class Connection;

/// Begun by Connection::BeginTransaction. Every command of that connection is part of it until it ends.
class Transaction {
public:
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() { Dispose(); }

    /// After a failure it is still open, to be rolled back.
    void Commit();
    /// A failure closes the connection.
    void Rollback();
    /// Rolls back, unless it has ended.
    void Dispose() noexcept;

private:
    friend Connection;

    explicit Transaction(std::shared_ptr<Connection> connection) : m_Connection(std::move(connection)) {}

    std::shared_ptr<Connection> m_Connection;
};

}  // namespace ebrin::sql
