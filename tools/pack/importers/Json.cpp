/*
 * Parses JSON for the importers and turns an object of translations into a list in the fixed order
 * of kLanguages.
 */
#include "pack/importers/Json.h"

#include "pack/SourceError.h"

namespace ebrin::pack {

Json ParseJson(const std::string& text, std::string_view file) {
    try {
        return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        // The parser reports a byte offset, which LineAt turns into a line.
        throw SourceError(file, LineAt(text, error.byte), error.what());
    }
}

Json TextsByLanguage(const Json& translations) {
    constexpr std::pair<const char*, const char*> kLanguages[] = {
        {"fr", "FR"}, {"en", "EN"}, {"es", "ES"}, {"pt", "PT"}};
    Json texts;
    for (const auto& [key, language] : kLanguages) {
        // The message lacks a subject, so that a caller can put the entry's name before it.
        if (!translations.contains(key)) throw std::invalid_argument(std::string("has no \"") + key + '"');
        texts.push_back({{"m_Language", language}, {"m_Text", translations[key]}});
    }
    return texts;
}

}  // namespace ebrin::pack
