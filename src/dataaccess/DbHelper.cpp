/*
 * Copies what is left of a query result into one map per row, keyed by column name.
 */
#include "dataaccess/DbHelper.h"

namespace ebrin {

std::vector<DbHelper::Row> DbHelper::TableToDictionary(sql::Reader& reader) {
    std::vector<Row> rows;
    while (reader.HasRows() && reader.NextRow()) {
        Row& row = rows.emplace_back();
        for (std::size_t i = 0; i < reader.ColumnCount(); ++i) row[reader.ColumnName(i)] = reader.ColumnValue(i);
    }
    // Reached for an empty result too, which gives an empty vector.
    reader.Close();
    return rows;
}

}  // namespace ebrin
