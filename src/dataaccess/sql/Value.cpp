/*
 * Prints a stored value by visiting its variant with one overload for each way of printing.
 */
#include "dataaccess/sql/Value.h"

#include <fmt/core.h>

#include "dataaccess/sql/Calendar.h"

namespace ebrin::sql {
namespace {

struct ValuePrinter {
    std::string operator()(std::monostate) const { return {}; }
    // Integers, doubles and strings come here. For no value and for a DateTime the overloads that
    // are not templates win.
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }

    std::string operator()(DateTime value) const {
        const MYSQL_TIME time = ToCalendar(value);
        // Whole seconds print no fraction, while 1500 microseconds print as ".001500".
        const std::string fraction = time.second_part == 0 ? "" : fmt::format(".{:06}", time.second_part);
        return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}", time.year, time.month, time.day, time.hour,
                           time.minute, time.second, fraction);
    }
};

}  // namespace

std::string Value::ToString() const {
    return std::visit(ValuePrinter(), m_Storage);
}

}  // namespace ebrin::sql
