#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "foundation/records/Combat.h"

namespace ebrin {

enum class eTovraLogSection : std::int8_t {
    DAILY_QUEST,
    SPELL,
    MONSTER,
    PLAYER,
    SCREEN,
    CHAT,
    CRYSTAL,
    TRANSACTION,
    INVENTORY
};
enum class eTovraLogLevel : std::int8_t { INFO, WARNING, ERROR = 3, EXCEPTION, FATAL };

/// A named value beside a message: `{"Amount", 12}`.
struct LogValue {
    std::string m_Name;
    std::string m_Text;

    template <class Value>
    LogValue(std::string name, const Value& value) : m_Name(std::move(name)), m_Text(TextOf(value)) {}

    /// An enumerator gives its name, or its number when it has none; an absent value gives "".
    template <class Value>
    static std::string TextOf(const Value& value) {
        if constexpr (std::is_null_pointer_v<Value>) {
            return {};
        } else if constexpr (std::is_convertible_v<Value, std::string>) {
            return value;
        } else if constexpr (requires { value.has_value(); }) {
            return value ? TextOf(*value) : std::string();
        } else if constexpr (Enum<Value>) {
            const std::string_view name = EnumName(value);
            return name.empty() ? std::to_string(ToUnderlying(value)) : std::string(name);
        } else {
            return fmt::format("{}", value);
        }
    }
};

/// What a record keeps of a player. A copy, so that the record may outlive the player or go to another thread.
struct PlayerLogContext {
    std::int64_t m_AccountId = 0;
    std::uint32_t m_CharacterId = 0;
    std::int32_t m_MapId = 0;
    Vec2 m_Position;
    EntityState m_State = EntityState::Idle;
    std::uint32_t m_Health = 0;
    std::int32_t m_Mana = 0;
};

/// A structured log record: filled by AddLog, rendered by BuildLog.
class TovraLog {
public:
    TovraLog(eTovraLogSection section, eTovraLogLevel level, std::optional<PlayerLogContext> player = std::nullopt)
        : m_Section(section), m_Level(level), m_Player(std::move(player)) {}

    void AddLog(std::string message, std::vector<LogValue> context = {});

    /// Keeps the values either way, and the message only when the condition holds.
    void AddLog(std::string message, bool condition, std::vector<LogValue> context);

    void BuildLog();
    void LogToConsole() const;

    eTovraLogSection m_Section;
    eTovraLogLevel m_Level;
    std::vector<std::string> m_Message;
    /// The values of each message.
    std::vector<std::vector<LogValue>> m_Context;
    std::optional<PlayerLogContext> m_Player;
    std::string m_BuildLog;
};

}  // namespace ebrin
