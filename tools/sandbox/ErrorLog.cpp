/*
 * Takes over the log's sink, prints its lines and keeps the errors until they are taken. The mutex
 * lets lines arrive from other threads.
 */
#include "sandbox/ErrorLog.h"

#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace ebrin::sandbox {

ErrorLog::ErrorLog(std::string label) {
    Log::SetSink([this, label = std::move(label)](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(m_Mutex);
        std::fputs(fmt::format("[{} {}] {}\n", label, EnumName(level), line).c_str(), stderr);
        if (level == Log::Level::Error) m_Errors.emplace_back(line);
    });
}

ErrorLog::~ErrorLog() {
    // The sink holds a pointer to this object, so it must not outlive it.
    Log::SetSink({});
}

std::vector<std::string> ErrorLog::Take() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Errors, {});
}

}  // namespace ebrin::sandbox
