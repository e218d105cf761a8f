#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <stdexcept>

#include "dataaccess/Uuid.h"
#include "dataaccess/sql/Command.h"
#include "dataaccess/sql/Connection.h"
#include "dataaccess/sql/Transaction.h"

namespace ebrin {

template <class T>
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual std::future<T> ExecuteAsync(std::shared_ptr<sql::Connection> connection) = 0;
};

template <class T>
class IQuery {
public:
    virtual ~IQuery() = default;
    virtual std::future<T> QueryAsync(std::shared_ptr<sql::Connection> connection) = 0;
};

class IUnitOfWork {
public:
    virtual ~IUnitOfWork() = default;

    virtual Uuid Id() const = 0;
    virtual std::shared_ptr<sql::Connection> Connection() const = 0;
    /// Null before Begin and after Rollback. A committed transaction stays here.
    virtual std::shared_ptr<sql::Transaction> Transaction() const = 0;

    /// These run the command as it is: the caller gives it its connection.
    [[nodiscard]] virtual std::future<sql::Reader> ExecuteReaderAsync(const sql::Command& command) = 0;
    [[nodiscard]] virtual std::future<std::int32_t> ExecuteAsync(const sql::Command& command) = 0;

    /// A unit does not run command objects: this throws at once.
    template <class T>
    std::future<T> ExecuteAsync(ICommand<T>&) {
        throw std::logic_error("Executing a command object is not implemented");
    }

    template <class T>
    std::future<T> QueryAsync(IQuery<T>& query) {
        return query.QueryAsync(Connection());
    }

    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

}  // namespace ebrin
