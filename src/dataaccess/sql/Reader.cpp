/*
 * Walks a result held in memory by counting steps, so that step n stands on row n - 1.
 */
#include "dataaccess/sql/Reader.h"

#include <stdexcept>

namespace ebrin::sql {

Reader::Reader(std::vector<std::string> columnNames, std::vector<Row> rows)
    : m_ColumnNames(std::move(columnNames)), m_Rows(std::move(rows)) {}

bool Reader::NextRow() {
    if (m_Closed) throw std::logic_error("The reader is closed");
    // With two rows the third call returns false, and ColumnValue then throws.
    return ++m_Steps <= m_Rows.size();
}

void Reader::Close() {
    m_Rows.clear();
    m_Closed = true;
}

}  // namespace ebrin::sql
