#include "dataaccess/sql/ConnectionSettings.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace ebrin::sql {
namespace {

/// Removes the text up to the separator, and the separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::optional<std::string> TakeSettingValue(std::string_view& text) {
    text = Trim(text);
    if (!text.starts_with('\'') && !text.starts_with('"')) return std::string(Trim(TakeUntil(text, ';')));

    const char quote = text.front();
    std::string value;
    while (text.starts_with(quote)) {
        text.remove_prefix(1);
        if (text.find(quote) == std::string_view::npos) return std::nullopt;
        value += TakeUntil(text, quote);
        if (text.starts_with(quote)) value += quote;
    }
    if (!Trim(TakeUntil(text, ';')).empty()) return std::nullopt;
    return value;
}

bool ApplySetting(ConnectionSettings& settings, std::string_view key, const std::string& value) {
    static constexpr std::pair<std::string_view, std::string ConnectionSettings::*> kTexts[] = {
        {"Server", &ConnectionSettings::m_Server},     {"Socket", &ConnectionSettings::m_Socket},
        {"User", &ConnectionSettings::m_User},         {"Password", &ConnectionSettings::m_Password},
        {"Database", &ConnectionSettings::m_Database},
    };
    for (const auto& [name, field] : kTexts) {
        if (!EqualsIgnoringCase(key, name)) continue;
        settings.*field = value;
        return true;
    }
    if (EqualsIgnoringCase(key, "Port")) {
        const auto port = ParseNumber<std::uint16_t>(value);
        settings.m_Port = port.value_or(0);
        return port.has_value();
    }
    if (EqualsIgnoringCase(key, "Tls")) {
        settings.m_Tls = EqualsIgnoringCase(value, "true");
        return settings.m_Tls || EqualsIgnoringCase(value, "false");
    }
    return false;
}

}  // namespace

ConnectionSettings ConnectionSettings::Parse(std::string_view text) {
    ConnectionSettings settings;
    for (int entry = 1; !Trim(text).empty(); ++entry) {
        const std::string_view key = Trim(TakeUntil(text, '='));
        const auto value = TakeSettingValue(text);
        if (!value || !ApplySetting(settings, key, *value)) {
            throw std::invalid_argument(fmt::format("Entry {} of the connection string is not valid", entry));
        }
    }
    return settings;
}

}  // namespace ebrin::sql
