#pragma once

#include <map>
#include <string>
#include <vector>

#include "dataaccess/sql/Reader.h"

namespace ebrin::DbHelper {

using Row = std::map<std::string, sql::Value>;

/// Reads the remaining rows and closes the reader. Of two columns with one name the later wins.
std::vector<Row> TableToDictionary(sql::Reader& reader);

}  // namespace ebrin::DbHelper
