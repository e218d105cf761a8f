#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

/// The start-up of the offline test scene: the manifest and eight catalogues, with nothing shown.
class LoaderAndUpdaterTesting : public Component {
public:
    COMPONENT(LoaderAndUpdaterTesting, Component)

    /// Without a manifest it ends after the logged error, and loads nothing.
    Routine StartLoadAssets();
    /// A catalogue that fails is passed over.
    Routine LoadAssets();

    /// Fetches an address without the cache.
    static Routine DownloadAssetBundle(std::string url, BundleAction result, ErrorAction error);

    // For looking into a content host by hand.

    /// Brings every bundle of a manifest into the cache, and logs each step.
    static Routine DownloadAndCacheAssetBundle(std::string baseUrl, BundleRef manifestBundle);
    static bool AssetBundleContainsAssetIWantToLoad(const Bundle& bundle) { return bundle.Contains("MyAsset"); }
};

}  // namespace ebrin
