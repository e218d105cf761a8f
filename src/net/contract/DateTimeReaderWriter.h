#pragma once

#include <chrono>

#include "engine/net/wire/NetCodec.h"

namespace ebrin {

/// Ticks of 100 ns since 1 January of the year 1, in no particular time zone.
using DateTime = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct DateTimeReaderWriter {
    static void WriteDateTime(NetworkWriter& writer, DateTime value);
    static DateTime ReadDateTime(NetworkReader& reader);
};

template <>
struct NetCodec::Codec<DateTime> {
    static constexpr auto Write = DateTimeReaderWriter::WriteDateTime;
    static constexpr auto Read = DateTimeReaderWriter::ReadDateTime;
};

}  // namespace ebrin
