#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ebrin::pack {

using Json = nlohmann::ordered_json;

/// Allows comments. Throws SourceError.
Json ParseJson(const std::string& text, std::string_view file);

}  // namespace ebrin::pack
