#include "dataaccess/sql/Command.h"

#include <stdexcept>

namespace ebrin::sql {

std::int32_t Command::Execute() const {
    return Run().m_AffectedRows;
}

Reader Command::ExecuteReader() const {
    return Run().m_Reader;
}

std::future<std::int32_t> Command::ExecuteAsync() const {
    return std::async(std::launch::async, &Command::Execute, *this);
}

std::future<Reader> Command::ExecuteReaderAsync() const {
    return std::async(std::launch::async, &Command::ExecuteReader, *this);
}

Outcome Command::Run() const {
    if (!m_Connection) throw std::logic_error("The command has no connection");
    return m_Connection->Execute(*this);
}

}  // namespace ebrin::sql
