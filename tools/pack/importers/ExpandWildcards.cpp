/*
 * Expands wildcard texts in the arrays of packed data assets into the paths they match. Matches
 * come from the content set itself, so it has to be filled before this runs.
 */
#include "pack/importers/ExpandWildcards.h"

#include <algorithm>

#include "pack/importers/Json.h"

namespace ebrin::pack {
namespace {

std::vector<std::string> PathsMatching(const Json& element, const ContentSet& content) {
    if (!element.is_string()) return {};
    const std::string_view pattern = element.get_ref<const std::string&>();
    // The slash keeps plain texts that happen to end in a star, such as "2*", as they are.
    if (!pattern.ends_with('*') || pattern.find('/') == std::string_view::npos) return {};

    const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
    std::vector<std::string> paths;
    // The set is ordered by path, so those that share a prefix lie side by side from lower_bound
    // on.
    for (auto item = content.lower_bound(prefix); item != content.end() && item->first.starts_with(prefix); ++item) {
        if (!item->second.m_IsFragment) paths.push_back(item->first);
    }
    std::ranges::sort(paths, NaturalLess);
    return paths;
}

void ExpandWildcardsIn(Json& value, const ContentSet& content) {
    if (!value.is_structured()) return;
    for (Json& child : value) ExpandWildcardsIn(child, content);
    if (!value.is_array()) return;

    auto expanded = Json::array();
    for (Json& element : value) {
        const std::vector<std::string> paths = PathsMatching(element, content);
        // Without a match the text stays, star included.
        if (paths.empty()) expanded.push_back(std::move(element));
        for (const std::string& path : paths) expanded.push_back(path);
    }
    value = std::move(expanded);
}

}  // namespace

void ExpandWildcards(ContentSet& content) {
    for (auto& [path, item] : content) {
        PackedAsset& asset = item.m_Packed;
        // Spares parsing where no text ends in a star.
        if (asset.m_Kind != AssetKind::kData || asset.m_Bytes.find("*\"") == std::string::npos) continue;
        auto data = Json::parse(asset.m_Bytes);
        ExpandWildcardsIn(data, content);
        asset.m_Bytes = data.dump();
    }
}

}  // namespace ebrin::pack
