/*
 * Hands structured records to one shared sink, and plain lines straight to the engine log. The
 * overloads that take a section wrap their message in a TovraLog, build its text and pass it to
 * Log(record), which checks the level. One mutex guards both the sink and the level.
 */
#include "foundation/log/TovraConsole.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace ebrin::TovraConsole {

namespace {

std::mutex sinkMutex;
Sink recordSink;
int lowestLevel = 0;
ON_PROCESS_RESET(SetSink({}), SetLogLevel(0));

}  // namespace

void SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    recordSink = std::move(sink);
}

void SetLogLevel(int level) {
    const std::lock_guard lock(sinkMutex);
    lowestLevel = level;
}

void Log(const TovraLog& record) {
    const std::lock_guard lock(sinkMutex);
    // The sink runs with sinkMutex held, so it must not log a record or call the setters itself.
    // Levels compare by number: a lowest level of 2 drops WARNING (1) and passes ERROR (3).
    if (recordSink && ToUnderlying(record.m_Level) >= lowestLevel) recordSink(record);
}

void Log(eTovraLogSection section, eTovraLogLevel level, std::string message, std::vector<LogValue> context) {
    Log(section, level, std::move(message), std::nullopt, std::move(context));
}

void Log(eTovraLogSection section, eTovraLogLevel level, std::string message, std::optional<PlayerLogContext> player,
         std::vector<LogValue> context) {
    TovraLog record(section, level, std::move(player));
    record.AddLog(std::move(message), std::move(context));
    record.BuildLog();
    Log(record);
}

void Log(std::string_view message, eTovraLogType, eTovraLogOuput) {
    ebrin::Log::Write(ebrin::Log::Level::Info, message);
}

}  // namespace ebrin::TovraConsole
