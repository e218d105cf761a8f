/*
 * Sends a date as a fixed 64-bit tick count, and on reading throws for a count outside the years 1
 * to 9999.
 */
#include "net/contract/DateTimeReaderWriter.h"

#include "engine/net/wire/WireError.h"

namespace ebrin {

void DateTimeReaderWriter::WriteDateTime(NetworkWriter& writer, DateTime value) {
    writer.WriteFixed(value.count());
}

DateTime DateTimeReaderWriter::ReadDateTime(NetworkReader& reader) {
    // The last tick of the year 9999, itself still accepted.
    constexpr DateTime kEndOfYear9999{3'155'378'975'999'999'999};
    const DateTime value{reader.ReadFixed<std::int64_t>()};
    if (value < DateTime::zero() || value > kEndOfYear9999) throw WireError("a date lies outside the calendar");
    return value;
}

}  // namespace ebrin
