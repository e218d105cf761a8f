#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dataaccess/sql/Value.h"

namespace ebrin::sql {

/// Steps through the rows of a result. It holds them all, so its connection is free for other commands meanwhile.
class Reader {
public:
    using Row = std::vector<Value>;

    Reader() = default;
    Reader(std::vector<std::string> columnNames, std::vector<Row> rows);

    bool HasRows() const { return !m_Rows.empty(); }
    /// Moves to the next row, starting with the first. False when none is left.
    bool NextRow();

    std::size_t ColumnCount() const { return m_ColumnNames.size(); }
    const std::string& ColumnName(std::size_t column) const { return m_ColumnNames.at(column); }
    /// Throws std::out_of_range when the reader does not stand on a row.
    const Value& ColumnValue(std::size_t column) const { return m_Rows.at(m_Steps - 1).at(column); }

    void Close();
    bool IsClosed() const { return m_Closed; }

private:
    std::vector<std::string> m_ColumnNames;
    std::vector<Row> m_Rows;
    std::size_t m_Steps = 0;
    bool m_Closed = false;
};

}  // namespace ebrin::sql
