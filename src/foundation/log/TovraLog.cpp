/*
 * Collects messages with their named values and renders them, with the time and an optional
 * player, into one framed block of text. AddLog only stores; BuildLog turns what is stored into
 * m_BuildLog, and LogToConsole writes that string as it stands. BuildLog therefore has to run
 * after the last AddLog and before the text is used.
 */
#include "foundation/log/TovraLog.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace ebrin {

namespace {

constexpr std::size_t kRuleAbove = 146;
constexpr std::size_t kRuleBelow = 147;

std::string LocalTimeStamp() {
    using namespace std::chrono;
    const auto now = floor<seconds>(WallClock::LocalNow());
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));
    // Splits the offset into a sign and magnitudes, so the sign is printed apart from the digits:
    // -210 minutes comes out as "-03:30".
    const hh_mm_ss offset(WallClock::LocalOffset());
    return fmt::format("0:{:02}/{:02}/{:02} {}:{:02}:{:02} {}{:02}:{:02}", unsigned{date.month()}, unsigned{date.day()},
                       int{date.year()} % 100, time.hours().count(), time.minutes().count(), time.seconds().count(),
                       offset.is_negative() ? '-' : '+', offset.hours().count(), offset.minutes().count());
}

std::string DescribeValues(const std::vector<LogValue>& values) {
    if (values.empty()) return {};
    std::string text = "Vars Context :\r\n";
    for (const LogValue& value : values) text += fmt::format("\r\n* {} : {}", value.m_Name, value.m_Text);
    return text + ' ';
}

std::string DescribePlayer(const PlayerLogContext& player) {
    return fmt::format(
        "Player context : \n* AccountID : {} \n* CharacterID : {} \n* MapID : {} \n* (X,Y) : ({}, {}) \n"
        "* State : {} \n* Health : {} \n* Mana : {}",
        player.m_AccountId, player.m_CharacterId, player.m_MapId, player.m_Position.x, player.m_Position.y,
        LogValue::TextOf(player.m_State), player.m_Health, player.m_Mana);
}

}  // namespace

void TovraLog::AddLog(std::string message, std::vector<LogValue> context) {
    // Both vectors grow together, also when the context is empty, because BuildLog pairs message i
    // with context i.
    m_Message.push_back(std::move(message));
    m_Context.push_back(std::move(context));
}

void TovraLog::AddLog(std::string message, bool condition, std::vector<LogValue> context) {
    // Only the text is replaced, so the record still gets an entry and its values are still
    // printed.
    if (!condition) message = "Condition wasn't satisfied, discard message, vars context still visible tho.";
    AddLog(std::move(message), std::move(context));
}

void TovraLog::BuildLog() {
    std::string messages;
    for (std::size_t i = 0; i < m_Message.size(); ++i) messages += m_Message[i] + DescribeValues(m_Context.at(i));

    // Assigns rather than appends, so building again after another AddLog renders the whole record
    // anew. The time is that of the build, not of the AddLog calls.
    m_BuildLog = fmt::format("        \r\n{}\r\n[{}] ({}) Log occured at {}\r\n\r\n{}\r\n\r\n{}\r\n{}",
                             std::string(kRuleAbove, '='), LogValue::TextOf(m_Section), LogValue::TextOf(m_Level),
                             LocalTimeStamp(), messages, m_Player ? DescribePlayer(*m_Player) : "",
                             std::string(kRuleBelow, '='));
}

void TovraLog::LogToConsole() const {
    // The three levels from ERROR upwards share the engine's Error level; the section line inside
    // the text still tells them apart.
    switch (m_Level) {
        case eTovraLogLevel::INFO: return Log::Write(Log::Level::Info, m_BuildLog);
        case eTovraLogLevel::WARNING: return Log::Write(Log::Level::Warning, m_BuildLog);
        case eTovraLogLevel::ERROR:
        case eTovraLogLevel::EXCEPTION:
        case eTovraLogLevel::FATAL: return Log::Write(Log::Level::Error, m_BuildLog);
    }
}

}  // namespace ebrin
