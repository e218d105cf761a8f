#pragma once

#include <vector>

#include "foundation/content/CatalogueLoader.h"

namespace ebrin {

/// In the order that start-up runs them. Those after the configuration use the content root that it names.
std::vector<CatalogueLoader> CatalogueLoaders();

}  // namespace ebrin
