#pragma once

#include "pack/ContentSet.h"

namespace ebrin::pack {

/// In the arrays of data assets, replaces a text that ends in "*" by the paths that begin so, in natural order.
void ExpandWildcards(ContentSet& content);

}  // namespace ebrin::pack
