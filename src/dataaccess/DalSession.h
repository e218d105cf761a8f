#pragma once

#include <memory>
#include <string_view>

#include "dataaccess/UnitOfWork.h"

namespace ebrin {

/// One open connection and its single unit of work.
class DalSession {
public:
    explicit DalSession(std::string_view connectionString);
    /// Opens the connection if it is closed, and closes it at the end either way.
    explicit DalSession(std::shared_ptr<sql::Connection> connection);
    ~DalSession() { Dispose(); }

    ebrin::UnitOfWork& UnitOfWork() { return _unitOfWork; }

    void Dispose();

private:
    std::shared_ptr<sql::Connection> _connection;
    ebrin::UnitOfWork _unitOfWork;
};

}  // namespace ebrin
