#include "dataaccess/UnitOfWork.h"

#include <stdexcept>
#include <utility>

namespace ebrin {

UnitOfWork::UnitOfWork(std::shared_ptr<sql::Connection> connection) : _connection(std::move(connection)) {}

std::future<sql::Reader> UnitOfWork::ExecuteReaderAsync(const sql::Command& command) {
    return command.ExecuteReaderAsync();
}

std::future<std::int32_t> UnitOfWork::ExecuteAsync(const sql::Command& command) {
    return command.ExecuteAsync();
}

void UnitOfWork::Begin() {
    _transaction = _connection->BeginTransaction();
}

void UnitOfWork::Commit() {
    RequireTransaction();
    _transaction->Commit();
}

void UnitOfWork::Rollback() {
    RequireTransaction();
    _transaction->Rollback();
    Dispose();
}

void UnitOfWork::Dispose() {
    if (_transaction) std::exchange(_transaction, nullptr)->Dispose();
}

void UnitOfWork::RequireTransaction() const {
    if (!_transaction) throw std::logic_error("The unit of work has no transaction");
}

}  // namespace ebrin
