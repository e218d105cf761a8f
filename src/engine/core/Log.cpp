#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <string>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace ebrin::Log {
namespace {

struct Console {
    std::recursive_mutex m_Mutex;
    Sink m_Sink;
    spdlog::logger m_Stream{"ebrin", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Console& TheConsole() {
    // Never destroyed, so that the destructors of other statics can still log.
    static Console& console = *new Console;
    return console;
}

spdlog::level::level_enum StreamLevel(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

/// A tab and a line break are the only controls that a line may hold as they are.
bool IsUnprintable(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return (code < ' ' && byte != '\t' && byte != '\n') || code == 0x7F;
}

/// A name or text from a peer may hold a NUL that cuts the line short, or codes that rewrite what a terminal shows.
std::string Printable(std::string_view line) {
    std::string printable;
    for (const char byte : line) {
        if (IsUnprintable(byte)) {
            printable += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else {
            printable += byte;
        }
    }
    return printable;
}

}  // namespace

void Write(Level level, std::string_view line) {
    std::string printable;
    if (std::ranges::any_of(line, IsUnprintable)) line = printable = Printable(line);

    Console& console = TheConsole();
    const std::scoped_lock lock(console.m_Mutex);
    if (console.m_Sink) {
        console.m_Sink(level, line);
    } else {
        console.m_Stream.log(StreamLevel(level), line);
    }
}

void SetSink(Sink sink) {
    Console& console = TheConsole();
    const std::scoped_lock lock(console.m_Mutex);
    console.m_Sink = std::move(sink);
}

}  // namespace ebrin::Log
