#pragma once

#include <mysql.h>

#include "dataaccess/sql/Value.h"

namespace ebrin::sql {

MYSQL_TIME ToCalendar(DateTime time);

/// No value for a day that no calendar has, such as the server's "0000-00-00".
Value FromCalendar(const MYSQL_TIME& time);

}  // namespace ebrin::sql
