#pragma once

#include <functional>
#include <string_view>

#include "foundation/log/TovraLog.h"

namespace ebrin {

enum class eTovraLogType : std::int8_t { None, Error, Warning, Success, Player, Server };
enum class eTovraLogOuput : std::int8_t { Console, File, DB };

/// Where records go. A client keeps none; a server sets a sink. Usable from any thread.
namespace TovraConsole {

using Sink = std::function<void(const TovraLog&)>;

/// The sink is called on the thread that logs, for one record at a time.
void SetSink(Sink sink);

/// Records below this level do not reach the sink.
void SetLogLevel(int level);

void Log(const TovraLog& record);
void Log(eTovraLogSection section, eTovraLogLevel level, std::string message, std::vector<LogValue> context = {});
void Log(eTovraLogSection section, eTovraLogLevel level, std::string message, std::optional<PlayerLogContext> player,
         std::vector<LogValue> context);

/// A plain line, which always goes to the engine console as information.
void Log(std::string_view message, eTovraLogType type = eTovraLogType::None,
         eTovraLogOuput output = eTovraLogOuput::Console);

}  // namespace TovraConsole

}  // namespace ebrin
