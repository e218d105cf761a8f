/*
 * Keeps one process-wide map of text pairs, and parses a value anew each time a number or point is
 * asked for. Loading fills the map from the bundle first and from the local file second, so the
 * local value wins where both have a key. The typed getters all read through GetStringForKey, so
 * they share its handling of a missing key.
 */
#include "foundation/config/ScriptableConfig.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Strings.h"
#include "engine/scene/format/AssetType.h"
#include "foundation/config/Config.h"
#include "foundation/config/ContentRoot.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

namespace {

template <class Number>
Number ConfiguredNumber(std::string_view key, std::string_view text) {
    if (const auto number = ParseNumber<Number>(text)) return *number;
    throw std::invalid_argument(fmt::format("[Config] {} wants a number, not \"{}\"", key, text));
}

Vec2 ConfiguredPoint(std::string_view key, std::string_view x, std::string_view y) {
    return {ConfiguredNumber<float>(key, x), ConfiguredNumber<float>(key, y)};
}

}  // namespace

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, std::string, std::less<>> ScriptableConfig::m_CacheConfig;
ON_PROCESS_RESET(ScriptableConfig::m_CacheConfig.clear());

REGISTER_ASSET(ScriptableConfig);

Routine ScriptableConfig::LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error) {
    const auto store = [](const AssetRef<ScriptableConfig>& config) {
        for (const ConfigString& pair : config->m_ConfigString) InsertKeyValueConfig(pair.m_Key, pair.m_Value);
    };
    // The local file must wait for this to end, or the bundle's pairs would overwrite it. Both
    // actions are passed as copies, because `progress` is called again below.
    co_await LoaderScriptable::LoadCatalogue<ScriptableConfig>(host, "scriptableconfig", store, progress, error);

    // Without a local file the content root stays as it is, even if the bundle brought a "CDN"
    // pair. With one, the pair may have come from either source.
    if (!Config::ParseConfigFile()) co_return;
    if (HasKeyValueConfig("CDN")) Utils::m_CDNPath = GetStringForKey("CDN");
    if (progress) progress(1);
}

bool ScriptableConfig::HasKeyValueConfig(std::string_view key) {
    return m_CacheConfig.contains(key);
}

void ScriptableConfig::InsertKeyValueConfig(std::string key, std::string value) {
    // Overwrites an existing entry, so the last insertion of a key counts.
    m_CacheConfig[std::move(key)] = std::move(value);
}

std::string ScriptableConfig::GetStringForKey(std::string_view key) {
    if (const auto found = m_CacheConfig.find(key); found != m_CacheConfig.end()) return found->second;
    Log::Info("[Config] Error to get the config parameter : {}", key);
    return {};
}

std::int32_t ScriptableConfig::GetIntForKey(std::string_view key) {
    return ConfiguredNumber<std::int32_t>(key, GetStringForKey(key));
}

std::vector<std::int32_t> ScriptableConfig::GetIntArrayForKey(std::string_view key) {
    const std::string value = GetStringForKey(key);
    std::vector<std::int32_t> numbers;
    // One part that is no number throws, and the numbers already read are lost with it: "4,x"
    // gives no list at all.
    for (const std::string_view part : Split(value, ',')) numbers.push_back(ConfiguredNumber<std::int32_t>(key, part));
    return numbers;
}

Vec2 ScriptableConfig::GetVectorForKey(std::string_view key) {
    // Kept in a local, because the parts are views into it. Parts after the second are ignored:
    // "3,4,5" gives (3, 4).
    const std::string value = GetStringForKey(key);
    const auto parts = Split(value, ',');
    return parts.size() < 2 ? Vec2() : ConfiguredPoint(key, parts[0], parts[1]);
}

std::pair<std::uint16_t, Vec2> ScriptableConfig::GetPositionForKey(std::string_view key) {
    const std::string value = GetStringForKey(key);
    const auto parts = Split(value, ',');
    if (parts.size() < 3) return {};
    // "7,1.5,2" gives the id 7 and the point (1.5, 2). The id is read as 32 bits and then cut to
    // 16, so 65537 would become 1.
    return {static_cast<std::uint16_t>(ConfiguredNumber<std::int32_t>(key, parts[0])),
            ConfiguredPoint(key, parts[1], parts[2])};
}

}  // namespace ebrin
