#include "pack/importers/Json.h"

#include "pack/SourceError.h"

namespace ebrin::pack {

Json ParseJson(const std::string& text, std::string_view file) {
    try {
        return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        throw SourceError(file, LineAt(text, error.byte), error.what());
    }
}

}  // namespace ebrin::pack
