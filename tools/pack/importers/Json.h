#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ebrin::pack {

using Json = nlohmann::ordered_json;

/// Allows comments. Throws SourceError.
Json ParseJson(const std::string& text, std::string_view file);

/// Turns `{"fr": ..., "en": ...}` into a list of GossipTextStruct. There is no fallback language, so it throws
/// std::invalid_argument unless all are there.
Json TextsByLanguage(const Json& translations);

}  // namespace ebrin::pack
