#pragma once

#include <memory>
#include <span>
#include <string_view>

#include <mysql.h>

#include "dataaccess/sql/Connection.h"
#include "dataaccess/sql/Parameter.h"

namespace ebrin::sql {

/// A statement with "?" marks, prepared on the server. Values travel apart from its text.
class PreparedStatement {
public:
    PreparedStatement(MYSQL* link, std::string_view text);

    Outcome Execute(std::span<const Parameter* const> parameters);

private:
    Reader ReadResult();
    std::string FetchText(unsigned column, unsigned long length);
    void Require(bool succeeded) const;

    std::unique_ptr<MYSQL_STMT, decltype(&mysql_stmt_close)> m_Handle;
};

}  // namespace ebrin::sql
