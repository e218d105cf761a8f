#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

struct ConfigString {
    std::string m_Key;
    std::string m_Value;
    FIELDS(ConfigString, m_Key, m_Value)
};

/// The process's configuration: the pairs of these assets, and over them those of the local file.
class ScriptableConfig : public Asset {
public:
    std::vector<ConfigString> m_ConfigString;
    FIELDS(ScriptableConfig, m_ConfigString)

    /// Reads the local file after the bundle, and only then takes the content root from "CDN".
    static Routine LoadScriptable(Ref<Component> host, ProgressAction progress, ErrorAction error);

    static bool HasKeyValueConfig(std::string_view key);
    static void InsertKeyValueConfig(std::string key, std::string value);

    /// A missing key is logged and reads as "".
    static std::string GetStringForKey(std::string_view key);

    // These throw std::invalid_argument where a number is wanted and there is none. Commas separate the numbers.
    static std::int32_t GetIntForKey(std::string_view key);
    static std::vector<std::int32_t> GetIntArrayForKey(std::string_view key);
    /// Zero with fewer than two parts.
    static Vec2 GetVectorForKey(std::string_view key);
    /// An id and a point. Zero with fewer than three parts.
    static std::pair<std::uint16_t, Vec2> GetPositionForKey(std::string_view key);

    static std::map<std::string, std::string, std::less<>> m_CacheConfig;
};

}  // namespace ebrin
