/*
 * Loads the content of the test scene in two stages: the manifest is downloaded and stored, and
 * only if that worked are the catalogues loaded. A download hands its bundle to a callback, and
 * each stage waits for the one before with co_await. DownloadAndCacheAssetBundle stands apart from
 * this path.
 */
#include "devtools/testscene/LoaderAndUpdaterTesting.h"

#include <array>

#include "engine/content/BundleCache.h"
#include "engine/content/BundleManifest.h"
#include "engine/content/BundleRequest.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/catalogues/ClientScriptableIncantation.h"
#include "foundation/catalogues/ClientScriptableItem.h"
#include "foundation/catalogues/ScriptableSkillsTree.h"
#include "foundation/catalogues/ScriptableSummonList.h"
#include "foundation/config/ScriptableConfig.h"
#include "foundation/content/ContentPaths.h"
#include "foundation/content/LoaderAndUpdater.h"
#include "foundation/look/BodyPartTemplate.h"
#include "foundation/look/CompressedSwapColors.h"
#include "net/map/NetworkManagerMMO.h"
#include "world/spells/SpellVisual.h"

namespace ebrin {
namespace {

constexpr std::array<CatalogueLoader, 8> kTestCatalogueLoaders{
    BodyPartTemplate::LoadScriptable,     ClientScriptableIncantation::LoadScriptable,
    ClientScriptableItem::LoadScriptable, CompressedSwapColors::LoadScriptable,
    ScriptableConfig::LoadScriptable,     SpellVisual::LoadScriptableSpell,
    ScriptableSkillsTree::LoadScriptable, ScriptableSummonList::LoadScriptable,
};

}  // namespace

REGISTER_COMPONENT(LoaderAndUpdaterTesting);

Routine LoaderAndUpdaterTesting::StartLoadAssets() {
    // The callback writes this local by reference. That holds because the routine waits for the
    // download to end before it goes on.
    bool hasManifest = false;
    const BundleAction takeManifest = [&](const BundleRef& bundle) {
        try {
            LoaderAndUpdater::StoreManifest(bundle);
            // Set after the call, so a manifest that throws leaves it false and no catalogue is
            // loaded.
            hasManifest = true;
        } catch (const BundleError& fault) {
            Log::Error("{}", fault.what());
        }
    };
    const std::string address = Utils::ManifestAddress();
    // No error action is needed, since DownloadAssetBundle logs the failure itself.
    co_await DownloadAssetBundle(address, takeManifest, nullptr);
    if (hasManifest) co_await LoadAssets();
}

Routine LoaderAndUpdaterTesting::LoadAssets() {
    // One loader ends before the next begins, in the order of the array.
    for (const CatalogueLoader loader : kTestCatalogueLoaders) co_await loader(this, nullptr, nullptr);
    if (const auto manager = FindFirst<NetworkManagerMMO>()) manager->FillSpawnableList();
}

// The parameters are values because the routine goes on after the call that made it; a reference
// to a temporary would dangle after the first wait.
Routine LoaderAndUpdaterTesting::DownloadAssetBundle(std::string url, BundleAction result, ErrorAction error) {
    BundleRequest request = BundleRequest::Uncached(url);
    co_await LoaderScriptable::WaitFor(request);
    if (request.Error().empty()) {
        // Called without a test, so a result action must be given, while the error action may be
        // null.
        result(request.Open());
    } else {
        Log::Error("{}", request.Error());
        if (error) error(request.Error());
    }
}

Routine LoaderAndUpdaterTesting::DownloadAndCacheAssetBundle(std::string baseUrl, BundleRef manifestBundle) {
    const auto manifest = std::dynamic_pointer_cast<BundleManifest>(manifestBundle->Load(BundleManifest::kAssetPath));
    // The cast gives null for an asset of another type as well as for a null one.
    if (!manifest) throw BundleError(manifestBundle->Name() + " holds no manifest");

    const std::vector<std::string> names = manifest->BundleNames();
    Log::Info("GetAll AssetBundle = {}", names.size());
    for (const std::string& name : names) {
        Log::Info("-> {} {} {}", name, BundleCache::Folder().string(), Folders::Temporary().string());
    }
    for (const std::string& name : names) {
        // The parts are joined as they are, so baseUrl has to end with its own separator:
        // "content/" and "spells" give "content/spells".
        BundleRequest request = BundleRequest::Cached(baseUrl + name, name, manifest->HashOf(name));
        co_await LoaderScriptable::WaitFor(request);
        if (request.Error().empty()) {
            Log::Info("----> LOADED {}", name);
        } else {
            // A bundle that fails does not stop the loop, and the next one is still fetched.
            Log::Error("{}", request.Error());
        }
    }
}

}  // namespace ebrin
