#include "dataaccess/sql/Calendar.h"

namespace ebrin::sql {

MYSQL_TIME ToCalendar(DateTime time) {
    using namespace std::chrono;
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return {
        .year = static_cast<unsigned>(static_cast<int>(date.year())),
        .month = static_cast<unsigned>(date.month()),
        .day = static_cast<unsigned>(date.day()),
        .hour = static_cast<unsigned>(clock.hours().count()),
        .minute = static_cast<unsigned>(clock.minutes().count()),
        .second = static_cast<unsigned>(clock.seconds().count()),
        .second_part = static_cast<unsigned long>(clock.subseconds().count()),
        .time_type = MYSQL_TIMESTAMP_DATETIME,
    };
}

Value FromCalendar(const MYSQL_TIME& time) {
    using namespace std::chrono;
    const year_month_day date = year(static_cast<int>(time.year)) / month(time.month) / day(time.day);
    if (!date.ok()) return {};
    return sys_days(date) + hours(time.hour) + minutes(time.minute) + seconds(time.second) +
           microseconds(time.second_part);
}

}  // namespace ebrin::sql
