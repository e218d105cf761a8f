#include "dataaccess/DalSession.h"

#include <utility>

namespace ebrin {

DalSession::DalSession(std::string_view connectionString)
    : DalSession(std::make_shared<sql::Connection>(connectionString)) {}

DalSession::DalSession(std::shared_ptr<sql::Connection> connection)
    : _connection(std::move(connection)), _unitOfWork(_connection) {
    if (!_connection->IsOpen()) _connection->Open();
}

void DalSession::Dispose() {
    _unitOfWork.Dispose();
    // Once only: by the time the destructor comes here, the connection may serve another session.
    if (_connection) std::exchange(_connection, nullptr)->Close();
}

}  // namespace ebrin
