#include "engine/core/Log.h"

#include <mutex>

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

}  // namespace

void Write(Level level, std::string_view line) {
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
