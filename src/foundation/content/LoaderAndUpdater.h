#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/content/LoaderScriptable.h"

namespace ebrin {

class BundleManifest;
class Image;
class InterfaceLoader;
class Text;

/// Drives start-up from the loader scene: the manifest, the catalogues, the scene bundles, and then the interface.
class LoaderAndUpdater : public Component {
public:
    COMPONENT(LoaderAndUpdater, Component, m_TextLoadingText, m_PercentAmount, m_ErrorText, m_PercentImage,
              m_ProgressBar, m_InterfaceLoader)

    static AssetRef<BundleManifest> m_AssetManifest;
    /// The bundle that DownloadAssetBundleSync opened last.
    static BundleRef m_BundleSync;
    /// In the order they run. Most catalogues belong to higher layers, so the application fills this.
    static std::vector<CatalogueLoader> m_CatalogueLoaders;

    /// Fetches an address without the cache.
    static Routine DownloadAssetBundle(std::string url, BundleAction result, ErrorAction error);
    static void DownloadAssetBundleSync(const std::string& url, const BundleAction& result);

    /// Takes the manifest out of its bundle. Throws BundleError when there is none or it is unsound.
    static void StoreManifest(const BundleRef& bundle);

    /// Blocks until the manifest is in, or has failed.
    static void StartLoadAssetsSync();

    Routine TextAnimation();
    Routine StartLoadAssets();
    /// For a test of the interface alone no scene bundle is fetched.
    Routine LoadAssets(bool isInterfaceMapTesting);

    /// One dot, then two, three and none.
    std::string NextPointString();

    void OnStart() override;

    Ref<Text> m_TextLoadingText;
    Ref<Text> m_PercentAmount;
    Ref<Text> m_ErrorText;
    Ref<Image> m_PercentImage;
    Ref<SceneObject> m_ProgressBar;
    Ref<InterfaceLoader> m_InterfaceLoader;

private:
    void ShowProgress(float fill);
    void ShowError(const std::string& error);

    std::int32_t l_NbPoint = 0;
};

}  // namespace ebrin
