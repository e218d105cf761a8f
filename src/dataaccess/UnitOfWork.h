#pragma once

#include "dataaccess/IUnitOfWork.h"

namespace ebrin {

/// Owns its transaction, but never opens or closes its connection.
class UnitOfWork final : public IUnitOfWork {
public:
    explicit UnitOfWork(std::shared_ptr<sql::Connection> connection);
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;
    ~UnitOfWork() override { Dispose(); }

    Uuid Id() const override { return _id; }
    std::shared_ptr<sql::Connection> Connection() const override { return _connection; }
    std::shared_ptr<sql::Transaction> Transaction() const override { return _transaction; }

    using IUnitOfWork::ExecuteAsync;
    std::future<sql::Reader> ExecuteReaderAsync(const sql::Command& command) override;
    std::future<std::int32_t> ExecuteAsync(const sql::Command& command) override;

    void Begin() override;
    void Commit() override;
    void Rollback() override;

    /// Rolls back what was not committed.
    void Dispose();

private:
    void RequireTransaction() const;

    Uuid _id = Uuid::Generate();
    std::shared_ptr<sql::Connection> _connection;
    std::shared_ptr<sql::Transaction> _transaction;
};

}  // namespace ebrin
