#pragma once

#include <vector>

#include "foundation/records/BoutiqueItem.h"

namespace ebrin::sandbox {

/// The boutique's layout names it too.
inline constexpr std::uint32_t kStarterPackId = 100;

/// Their pictures are in content/catalogues/scriptableboutiqueitem, by id.
const std::vector<BoutiqueItem>& BoutiqueEntries();

}  // namespace ebrin::sandbox
