#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/PackedAsset.h"

namespace ebrin::pack {

/// An asset between import and output.
struct ContentItem {
    PackedAsset m_Packed;
    /// The file it was made from.
    std::string m_Source;
    std::string m_Bundle;
    /// The paths of the assets that it needs.
    std::set<std::string> m_References;
    /// Its source is a part of another, so it is only packed when something refers to it.
    bool m_IsFragment = false;
};

/// By path.
using ContentSet = std::map<std::string, ContentItem, std::less<>>;

/// Ends a step that found mistakes, with all of them at once, one a line.
void ThrowIfAny(const std::vector<std::string>& errors);

/// Orders runs of digits by their value, so that "walk_2" comes before "walk_10".
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace ebrin::pack
