#include "pack/importers/Json.h"

#include "engine/core/Strings.h"
#include "pack/SourceError.h"

namespace ebrin::pack {

Json ParseJson(const std::string& text, std::string_view file) {
    try {
        return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        const auto lines = Split(std::string_view(text).substr(0, error.byte), '\n');
        throw SourceError(file, static_cast<int>(lines.size()), error.what());
    }
}

}  // namespace ebrin::pack
