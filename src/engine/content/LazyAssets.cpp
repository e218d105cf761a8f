/*
 * Tells LazyAssets whether it may wait: an expired pointer from LastingSource makes Bind resolve
 * at once, a live one lets it keep paths.
 */
#include "engine/content/LazyAssets.h"

#include "engine/content/Bundle.h"
#include "engine/content/Content.h"

namespace ebrin::detail {

std::weak_ptr<AssetSource> LastingSource(AssetSource& assets) {
    auto* const bundle = dynamic_cast<Bundle*>(&assets);
    return bundle ? bundle->weak_from_this() : std::weak_ptr<Bundle>();
}

AssetSource& SourceOrOpenBundles(const std::shared_ptr<AssetSource>& source) {
    return source ? *source : Content::Assets();
}

}  // namespace ebrin::detail
